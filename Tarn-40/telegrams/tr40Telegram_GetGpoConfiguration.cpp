/*
 * Presets the GPO configuration request to number 1, giving AA 03 AC 01 AD.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetGpoConfiguration.h"

namespace Vek {

tr40Telegram_GetGpoConfiguration::tr40Telegram_GetGpoConfiguration()
{
    setUp(staticMetaObject, Command_GetGpoConfiguration, {1});
}

tr40Telegram_GetGpoConfiguration::~tr40Telegram_GetGpoConfiguration() = default;

} // namespace Vek
