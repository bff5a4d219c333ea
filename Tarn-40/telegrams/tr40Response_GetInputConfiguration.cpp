/*
 * Sets up the input configuration answer, starting with input 1 on automatic selection.
 */
#include "Tarn-40/telegrams/tr40Response_GetInputConfiguration.h"

namespace Vek {

tr40Response_GetInputConfiguration::tr40Response_GetInputConfiguration()
{
    setUp(staticMetaObject, Command_GetInputConfiguration, {InputIndex_1, InputType_AutoSelect});
}

tr40Response_GetInputConfiguration::~tr40Response_GetInputConfiguration() = default;

// Only the count is tested; the two values are not looked at.
bool tr40Response_GetInputConfiguration::isValid() const
{
    return parametersCount() == 2;
}

} // namespace Vek
