/*
 * Builds the snapshot request and converts its picture size to and from four parameter bytes.
 */
#include "Tarn-40/telegrams/tr40Telegram_DumpInput.h"

namespace Vek {

tr40Telegram_DumpInput::tr40Telegram_DumpInput()
{
    // Input, size (set below), quality 74, chunk 25.
    setUp(staticMetaObject, Command_DumpInput, {InputIndex_1, 0, 0, 0, 0, 74, 25});
    // Has to follow setUp, because setParameter writes only to entries that already exist.
    setSize(QSize(960, 540));
}

tr40Telegram_DumpInput::~tr40Telegram_DumpInput() = default;

void tr40Telegram_DumpInput::setSize(const QSize& rSize)
{
    // A width of 960 is stored as 3 and 192.
    setParameter(1, (rSize.width() >> 8) & 0xFF);
    setParameter(2, rSize.width() & 0xFF);
    setParameter(3, (rSize.height() >> 8) & 0xFF);
    setParameter(4, rSize.height() & 0xFF);
}

QSize tr40Telegram_DumpInput::size() const
{
    return QSize(parameter(1) * 256 + parameter(2), parameter(3) * 256 + parameter(4));
}

} // namespace Vek
