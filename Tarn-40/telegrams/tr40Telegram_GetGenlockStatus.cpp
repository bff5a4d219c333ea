/*
 * Sets up the genlock status request, sent without parameters as AA 02 29 29.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetGenlockStatus.h"

namespace Vek {

tr40Telegram_GetGenlockStatus::tr40Telegram_GetGenlockStatus()
{
    setUp(staticMetaObject, Command_GetGenlockStatus, {});
}

tr40Telegram_GetGenlockStatus::~tr40Telegram_GetGenlockStatus() = default;

} // namespace Vek
