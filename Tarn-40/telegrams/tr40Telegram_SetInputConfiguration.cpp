/*
 * Starts with input 1 on automatic selection, a type for which tr40UtilsTelegramValues has no
 * application value.
 */
#include "Tarn-40/telegrams/tr40Telegram_SetInputConfiguration.h"

namespace Vek {

tr40Telegram_SetInputConfiguration::tr40Telegram_SetInputConfiguration()
{
    setUp(staticMetaObject, Command_SetInputConfiguration, {InputIndex_1, InputType_AutoSelect});
}

tr40Telegram_SetInputConfiguration::~tr40Telegram_SetInputConfiguration() = default;

} // namespace Vek
