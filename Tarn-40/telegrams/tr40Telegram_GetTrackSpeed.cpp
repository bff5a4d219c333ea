/*
 * Builds a read request that names only input and frame; the speeds belong to the setting
 * telegram.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetTrackSpeed.h"

namespace Vek {

tr40Telegram_GetTrackSpeed::tr40Telegram_GetTrackSpeed()
{
    setUp(staticMetaObject, Command_GetTrackSpeed, {InputIndex_1, FrameIndex_A});
}

tr40Telegram_GetTrackSpeed::~tr40Telegram_GetTrackSpeed() = default;

} // namespace Vek
