#include "Tarn-40/mains/tr40ProjectConstants.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>

namespace Vek {

const char* const tr40ProjectConstants::DataDirectoryVariable = "TARN40_DATA_DIRECTORY";

QString tr40ProjectConstants::applicationName() const
{
    return QStringLiteral("Tarn40");
}

QString tr40ProjectConstants::applicationDisplayName() const
{
    //: The product name; it stays the same in every language.
    return QObject::tr("Tarn-40");
}

QString tr40ProjectConstants::configurationScope() const
{
    return QStringLiteral("Tarn40Configuration");
}

QString tr40ProjectConstants::configurationFileName() const
{
    return QStringLiteral("tarn40.configuration");
}

QString tr40ProjectConstants::configurationDirectory() const
{
    // Beside the program where it can be written; otherwise (an install
    // folder that is read-only, shared by several users) in the user's own
    // configuration folder. The program folder's copy is still read when
    // the user has none.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QFileInfo file(programFolder + QLatin1Char('/') + configurationFileName());
    if (file.exists() ? file.isWritable() : QFileInfo(programFolder).isWritable())
        return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString tr40ProjectConstants::dataDirectory() const
{
    const QString overridden = qEnvironmentVariable(DataDirectoryVariable);
    if (!overridden.isEmpty())
        return overridden;
#ifdef Q_OS_WIN
    return QStringLiteral("D:") + QStringLiteral("/Tarn-40 Data");
#else
    // A drive letter means nothing here: it would become a folder "D:" in
    // whatever the working directory is.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Tarn-40 Data");
#endif
}

QString tr40ProjectConstants::dumpInputDirectory() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/DumpInput");
}

QString tr40ProjectConstants::settingsScope() const
{
    return QStringLiteral("Tarn40Settings");
}

QString tr40ProjectConstants::settingsFileName() const
{
    return QStringLiteral("tarn40.settings");
}

QString tr40ProjectConstants::settingsDirectory() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

tr4cBuilderTrackerSettings* tr40ProjectConstants::builderSettings()
{
    return &m_builderSettings;
}

} // namespace Vek
