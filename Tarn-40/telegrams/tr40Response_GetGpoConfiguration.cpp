/*
 * Sets up the GPO configuration answer, starting with gpo 1 and a triggers value of zero.
 */
#include "Tarn-40/telegrams/tr40Response_GetGpoConfiguration.h"

namespace Vek {

tr40Response_GetGpoConfiguration::tr40Response_GetGpoConfiguration()
{
    setUp(staticMetaObject, Command_GetGpoConfiguration, {1, 0});
}

tr40Response_GetGpoConfiguration::~tr40Response_GetGpoConfiguration() = default;

} // namespace Vek
