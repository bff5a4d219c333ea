/*
 * Starts with genlock and its termination both disabled, so a telegram sent without changes asks
 * for both to be off.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetGenlockConfiguration.h"

namespace Vek {

tr40Telegram_SetGenlockConfiguration::tr40Telegram_SetGenlockConfiguration()
{
    setUp(staticMetaObject, Command_SetGenlockConfiguration,
          {GenlockMode_Disable, GenlockTermination_Disable});
}

tr40Telegram_SetGenlockConfiguration::~tr40Telegram_SetGenlockConfiguration() = default;

} // namespace Vek
