/*
 * Constructs the "Paths" item from a table whose rows carry no default.
 */
#include "Tarn-Common/data/tr4cDataConfigurationPaths.h"

namespace Vek {

tr4cDataConfigurationPaths::tr4cDataConfigurationPaths() : tcData(QStringLiteral("Paths"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_CONFIGURATION_PATHS_KEYS)
}

} // namespace Vek
