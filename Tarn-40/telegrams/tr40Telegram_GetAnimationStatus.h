/*
 * Declares the request for one frame's animation status; the base class encodes it.
 */
#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, frame.
class tr40Telegram_GetAnimationStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_GetAnimationStatus();
    ~tr40Telegram_GetAnimationStatus() override;
};

} // namespace Vek
