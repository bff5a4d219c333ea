/*
 * Starts as a reset of the end rectangle of input 1, frame A. The accessors work on the parameters
 * directly and keep no copy, so type() reflects a parameter 2 set by other means too.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetTrackReset.h"

namespace Vek {

tr40Telegram_SetTrackReset::tr40Telegram_SetTrackReset()
{
    setUp(staticMetaObject, Command_SetTrackReset, {InputIndex_1, FrameIndex_A, FrameType_End});
}

tr40Telegram_SetTrackReset::~tr40Telegram_SetTrackReset() = default;

void tr40Telegram_SetTrackReset::setType(int iType)
{
    setParameter2(iType);
}

int tr40Telegram_SetTrackReset::type() const
{
    return parameter2();
}

int tr40Telegram_SetTrackReset::input() const
{
    return parameter0();
}

} // namespace Vek
