/*
 * Sets up the genlock configuration request; without parameters it serializes to AA 02 A7 A7.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetGenlockConfiguration.h"

namespace Vek {

tr40Telegram_GetGenlockConfiguration::tr40Telegram_GetGenlockConfiguration()
{
    setUp(staticMetaObject, Command_GetGenlockConfiguration, {});
}

tr40Telegram_GetGenlockConfiguration::~tr40Telegram_GetGenlockConfiguration() = default;

} // namespace Vek
