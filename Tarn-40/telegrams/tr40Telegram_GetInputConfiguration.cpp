/*
 * Presets the input configuration request to input 1, giving AA 03 9A 01 9B.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetInputConfiguration.h"

namespace Vek {

tr40Telegram_GetInputConfiguration::tr40Telegram_GetInputConfiguration()
{
    setUp(staticMetaObject, Command_GetInputConfiguration, {InputIndex_1});
}

tr40Telegram_GetInputConfiguration::~tr40Telegram_GetInputConfiguration() = default;

} // namespace Vek
