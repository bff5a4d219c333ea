/*
 * Presets the outputs answer to output index 3 with type 1; a successful parse replaces both.
 */
#include "Tarn-40/telegrams/tr40Response_GetOutputsConfiguration.h"

namespace Vek {

tr40Response_GetOutputsConfiguration::tr40Response_GetOutputsConfiguration()
{
    setUp(staticMetaObject, Command_GetOutputsConfiguration, {OutputIndex_Output, 1});
}

tr40Response_GetOutputsConfiguration::~tr40Response_GetOutputsConfiguration() = default;

} // namespace Vek
