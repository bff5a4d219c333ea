/*
 * Declares a request without parameters; Q_GADGET gives it a staticMetaObject without making it a
 * QObject.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// No parameters.
class tr40Telegram_GetTemperatureAndFanStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_GetTemperatureAndFanStatus();
    ~tr40Telegram_GetTemperatureAndFanStatus() override;
};

} // namespace Vek
