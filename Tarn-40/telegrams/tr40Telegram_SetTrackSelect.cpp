/*
 * Starts by selecting the end rectangle of input 1, frame A. The accessors read and write the
 * parameters themselves, so there is no second state to keep in step with the list.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetTrackSelect.h"

namespace Vek {

tr40Telegram_SetTrackSelect::tr40Telegram_SetTrackSelect()
{
    setUp(staticMetaObject, Command_SetTrackSelect, {InputIndex_1, FrameIndex_A, FrameType_End});
}

tr40Telegram_SetTrackSelect::~tr40Telegram_SetTrackSelect() = default;

void tr40Telegram_SetTrackSelect::setType(int iType)
{
    setParameter2(iType);
}

int tr40Telegram_SetTrackSelect::type() const
{
    return parameter2();
}

int tr40Telegram_SetTrackSelect::input() const
{
    return parameter0();
}

} // namespace Vek
