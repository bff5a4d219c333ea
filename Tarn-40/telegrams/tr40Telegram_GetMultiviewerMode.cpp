/*
 * Presets the request to read the mode of multiviewer 1, giving AA 04 A4 01 01 A6.
 */
#include "Tarn-40/telegrams/tr40Telegram_GetMultiviewerMode.h"

namespace Vek {

tr40Telegram_GetMultiviewerMode::tr40Telegram_GetMultiviewerMode()
{
    setUp(staticMetaObject, Command_GetMultiviewerMode, {MultiviewerIndex_1, MultiviewerCommand_Mode});
}

tr40Telegram_GetMultiviewerMode::~tr40Telegram_GetMultiviewerMode() = default;

} // namespace Vek
