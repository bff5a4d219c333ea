/*
 * A new request addresses input 1 and frame A until its parameters are changed.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetTrackRectangle.h"

namespace Vek {

tr40Telegram_GetTrackRectangle::tr40Telegram_GetTrackRectangle()
{
    setUp(staticMetaObject, Command_GetTrackRectangle, {InputIndex_1, FrameIndex_A});
}

tr40Telegram_GetTrackRectangle::~tr40Telegram_GetTrackRectangle() = default;

} // namespace Vek
