/*
 * Sets up the status poll without parameters, which serializes to AA 02 2E 2E.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetDeviceStatus.h"

namespace Vek {

tr40Telegram_GetDeviceStatus::tr40Telegram_GetDeviceStatus()
{
    setUp(staticMetaObject, Command_GetDeviceStatus, {});
}

tr40Telegram_GetDeviceStatus::~tr40Telegram_GetDeviceStatus() = default;

} // namespace Vek
