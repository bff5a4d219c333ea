/*
 * Sets up the temperature and fan request; without parameters it serializes to AA 02 2B 2B.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetTemperatureAndFanStatus.h"

namespace Vek {

tr40Telegram_GetTemperatureAndFanStatus::tr40Telegram_GetTemperatureAndFanStatus()
{
    setUp(staticMetaObject, Command_GetTemperatureAndFanStatus, {});
}

tr40Telegram_GetTemperatureAndFanStatus::~tr40Telegram_GetTemperatureAndFanStatus() = default;

} // namespace Vek
