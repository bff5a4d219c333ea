/*
 * Starts with GPO 1 and an empty trigger set: no trigger bit is set by default.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetGpoConfiguration.h"

namespace Vek {

tr40Telegram_SetGpoConfiguration::tr40Telegram_SetGpoConfiguration()
{
    setUp(staticMetaObject, Command_SetGpoConfiguration, {1, 0});
}

tr40Telegram_SetGpoConfiguration::~tr40Telegram_SetGpoConfiguration() = default;

} // namespace Vek
