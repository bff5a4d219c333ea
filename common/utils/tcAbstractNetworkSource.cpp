/*
 * Chooses where network entries come from: the variable's value goes to a list source, otherwise
 * the host is asked; the caller owns the result.
 */
#include "common/utils/tcAbstractNetworkSource.h"

#include "common/utils/tcNetworkSourceHost.h"
#include "common/utils/tcNetworkSourceList.h"

namespace Vek {

std::unique_ptr<tcAbstractNetworkSource> tcAbstractNetworkSource::fromEnvironment()
{
    if (qEnvironmentVariableIsSet(EnvironmentVariable))
        return std::make_unique<tcNetworkSourceList>(qEnvironmentVariable(EnvironmentVariable));
    return std::make_unique<tcNetworkSourceHost>();
}

} // namespace Vek
