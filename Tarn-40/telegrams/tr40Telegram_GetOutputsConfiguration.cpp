/*
 * Presets the outputs configuration request to output index 3, giving AA 03 9B 03 9E.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetOutputsConfiguration.h"

namespace Vek {

tr40Telegram_GetOutputsConfiguration::tr40Telegram_GetOutputsConfiguration()
{
    setUp(staticMetaObject, Command_GetOutputsConfiguration, {OutputIndex_Output});
}

tr40Telegram_GetOutputsConfiguration::~tr40Telegram_GetOutputsConfiguration() = default;

} // namespace Vek
