/*
 * Builds a request that carries only its command, since its parameter list is empty.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetTrackSelect.h"

namespace Vek {

tr40Telegram_GetTrackSelect::tr40Telegram_GetTrackSelect()
{
    setUp(staticMetaObject, Command_GetTrackSelect, {});
}

tr40Telegram_GetTrackSelect::~tr40Telegram_GetTrackSelect() = default;

} // namespace Vek
