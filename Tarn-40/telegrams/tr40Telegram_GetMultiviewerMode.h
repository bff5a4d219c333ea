#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: multiviewer, MultiviewerCommand (which value to read).
class tr40Telegram_GetMultiviewerMode : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_GetMultiviewerMode();
    ~tr40Telegram_GetMultiviewerMode() override;
};

} // namespace Vek
