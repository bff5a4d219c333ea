#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, frame, AnimationStatus.
class tr40Telegram_SetAnimationStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_SetAnimationStatus();
    ~tr40Telegram_SetAnimationStatus() override;
};

} // namespace Vek
