#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// The polled change flags; no parameters.
class tr40Telegram_GetDeviceStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_GetDeviceStatus();
    ~tr40Telegram_GetDeviceStatus() override;
};

} // namespace Vek
