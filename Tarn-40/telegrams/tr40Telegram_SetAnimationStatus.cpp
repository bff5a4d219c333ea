/*
 * A new telegram stops the animation of input 1, frame A; playing or pausing needs parameter 2
 * changed.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetAnimationStatus.h"

namespace Vek {

tr40Telegram_SetAnimationStatus::tr40Telegram_SetAnimationStatus()
{
    setUp(staticMetaObject, Command_SetAnimationStatus, {InputIndex_1, FrameIndex_A, AnimationStatus_Stop});
}

tr40Telegram_SetAnimationStatus::~tr40Telegram_SetAnimationStatus() = default;

} // namespace Vek
