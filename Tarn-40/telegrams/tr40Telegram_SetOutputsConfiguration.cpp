/*
 * Starts as type 1 for OutputIndex_Output; setType() leaves parameter 0 alone, and that index
 * decides how the type is read.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetOutputsConfiguration.h"

namespace Vek {

tr40Telegram_SetOutputsConfiguration::tr40Telegram_SetOutputsConfiguration()
{
    setUp(staticMetaObject, Command_SetOutputsConfiguration, {OutputIndex_Output, 1});
}

tr40Telegram_SetOutputsConfiguration::~tr40Telegram_SetOutputsConfiguration() = default;

void tr40Telegram_SetOutputsConfiguration::setType(int iType)
{
    setParameter1(iType);
}

} // namespace Vek
