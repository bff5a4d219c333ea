/*
 * Presets the animation status request to input 1 and frame A: AA 04 AF 01 01 B1.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetAnimationStatus.h"

namespace Vek {

tr40Telegram_GetAnimationStatus::tr40Telegram_GetAnimationStatus()
{
    setUp(staticMetaObject, Command_GetAnimationStatus, {InputIndex_1, FrameIndex_A});
}

tr40Telegram_GetAnimationStatus::~tr40Telegram_GetAnimationStatus() = default;

} // namespace Vek
