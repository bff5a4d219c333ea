/*
 * Presets the discover request to the MAC address, which serializes to AA 03 1C 02 1E.
 */
#include "Tarn-40/telegrams/tr40Telegram_Discover.h"

namespace Vek {

tr40Telegram_Discover::tr40Telegram_Discover()
{
    setUp(staticMetaObject, Command_Discover, {DiscoverParameter_MacAddress});
}

tr40Telegram_Discover::~tr40Telegram_Discover() = default;

} // namespace Vek
