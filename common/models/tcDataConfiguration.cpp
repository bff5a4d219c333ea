/*
 * Names the node "Configuration", declares its Version value as a QString and sets it to "1.0".
 */
#include "common/models/tcDataConfiguration.h"

namespace Vek {

tcDataConfiguration::tcDataConfiguration() : tcData(QStringLiteral("Configuration"))
{
    declareValue(QStringLiteral("Version"), QStringLiteral("QString"));
    setValue(QStringLiteral("Version"), QVariant(QStringLiteral("1.0")));
}

} // namespace Vek
