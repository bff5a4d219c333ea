#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

namespace Vek {

// Parameters: input, frame, AnimationStatus.
class tr40Response_GetAnimationStatus : public tr40Telegram
{
    Q_GADGET
public:
    tr40Response_GetAnimationStatus();
    ~tr40Response_GetAnimationStatus() override;
};

} // namespace Vek
