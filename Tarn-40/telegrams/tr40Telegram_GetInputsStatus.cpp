/*
 * Presets the inputs status request to input 1, giving AA 03 25 01 26.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetInputsStatus.h"

namespace Vek {

tr40Telegram_GetInputsStatus::tr40Telegram_GetInputsStatus()
{
    setUp(staticMetaObject, Command_GetInputsStatus, {InputIndex_1});
}

tr40Telegram_GetInputsStatus::~tr40Telegram_GetInputsStatus() = default;

} // namespace Vek
