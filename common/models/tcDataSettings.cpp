/*
 * Names the node "Settings", declares its Version value as a QString and sets it to "1.0".
 */
#include "common/models/tcDataSettings.h"

namespace Vek {

tcDataSettings::tcDataSettings() : tcData(QStringLiteral("Settings"))
{
    declareValue(QStringLiteral("Version"), QStringLiteral("QString"));
    setValue(QStringLiteral("Version"), QVariant(QStringLiteral("1.0")));
}

} // namespace Vek
