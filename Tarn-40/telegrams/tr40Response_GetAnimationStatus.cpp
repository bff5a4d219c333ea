/*
 * Sets up the animation status answer with input 1, frame A and stopped as its starting values.
 */
#include "Tarn-40/telegrams/tr40Response_GetAnimationStatus.h"

namespace Vek {

tr40Response_GetAnimationStatus::tr40Response_GetAnimationStatus()
{
    setUp(staticMetaObject, Command_GetAnimationStatus, {InputIndex_1, FrameIndex_A, AnimationStatus_Stop});
}

tr40Response_GetAnimationStatus::~tr40Response_GetAnimationStatus() = default;

} // namespace Vek
