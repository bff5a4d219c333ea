/*
 * Answers each query with a fixed name or a folder looked up at the time of the call, so apart
 * from the settings builder no state is kept.
 */
#include "Link/Link-Common/mains/wlProjectConstants.h"

#include <QCoreApplication>
#include <QObject>
#include <QStandardPaths>

namespace Vek {

QString wlProjectConstants::applicationName() const
{
    return QStringLiteral("WnLink");
}

QString wlProjectConstants::displayName() const
{
    //: The product name; it stays the same in every language.
    return QObject::tr("Wn-Link");
}

QString wlProjectConstants::productName() const
{
    return QStringLiteral("Wn Link");
}

QString wlProjectConstants::pluginFolderName() const
{
    return QStringLiteral("WnLinkPlugins");
}

QString wlProjectConstants::configurationScope() const
{
    return QStringLiteral("WnLinkConfiguration");
}

QString wlProjectConstants::configurationFileName() const
{
    return QStringLiteral("wnlink.configuration");
}

QString wlProjectConstants::applicationFolder() const
{
    // The folder of the executable, not the working directory; Qt needs the QCoreApplication
    // object to exist first.
    return QCoreApplication::applicationDirPath();
}

QString wlProjectConstants::settingsScope() const
{
    return QStringLiteral("WnLinkSettings");
}

QString wlProjectConstants::settingsFileName() const
{
    return QStringLiteral("wnlink.settings");
}

QString wlProjectConstants::settingsFolder() const
{
    // Qt derives this path from the organization and application names, so set both before the
    // first call. The folder may not exist yet, and the result is empty if no location can be
    // determined.
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation);
}

klBuilderTrackerSettings* wlProjectConstants::builderSettings()
{
    return &m_builderSettings;
}

} // namespace Vek
