/*
 * Presets the multiviewer answer to a matching triple: multiviewer 1, the mode command, and a mode
 * as its value.
 */
#include "Tarn-40/telegrams/tr40Response_GetMultiviewerMode.h"

namespace Vek {

tr40Response_GetMultiviewerMode::tr40Response_GetMultiviewerMode()
{
    setUp(staticMetaObject, Command_GetMultiviewerMode,
          {MultiviewerIndex_1, MultiviewerCommand_Mode, MultiviewerMode_Split});
}

tr40Response_GetMultiviewerMode::~tr40Response_GetMultiviewerMode() = default;

} // namespace Vek
