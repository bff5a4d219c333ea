/*
 * Sets up the genlock configuration answer with mode and termination both disabled, leaving
 * validity and reading to the base class.
 */
#include "Tarn-40/telegrams/tr40Response_GetGenlockConfiguration.h"

namespace Vek {

tr40Response_GetGenlockConfiguration::tr40Response_GetGenlockConfiguration()
{
    setUp(staticMetaObject, Command_GetGenlockConfiguration,
          {GenlockMode_Disable, GenlockTermination_Disable});
}

tr40Response_GetGenlockConfiguration::~tr40Response_GetGenlockConfiguration() = default;

} // namespace Vek
