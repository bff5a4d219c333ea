#include "Link/Link-Common/managers/klManagerSettings.h"

#include "Link/Link-Common/mains/klBuilderTrackerSettings.h"
#include "Link/Link-Common/mains/klProjectConstants.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/managers/klTrackerSettings.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "common/serializers/tcModelDataSerializer.h"
#include "common/serializers/tcSerializerDataDocument.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcStatus.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>

namespace Vek {

klManagerSettings::klManagerSettings(QObject* pParent) : QObject(pParent) {}

klManagerSettings::~klManagerSettings() = default;

QString klManagerSettings::filePath()
{
    klProjectConstants* constants = klTrackerProject::instance()->projectConstants();
    return constants->settingsFolder() + QLatin1Char('/') + constants->settingsFileName();
}

void klManagerSettings::load()
{
    loadFile(filePath(), klTrackerProject::instance()->projectConstants()->settingsScope());
}

bool klManagerSettings::store()
{
    TC_DEBUG("setting") << "store:" << QCoreApplication::applicationDirPath();
    return storeFile(filePath(), klTrackerProject::instance()->projectConstants()->settingsScope());
}

bool klManagerSettings::loadFile(const QString& rPath, const QString& rScope)
{
    if (!QFileInfo(rPath).isFile()) {
        TC_DEBUG("setting") << rScope << "file not found:" << rPath;
        return false;
    }

    klLockerSettings locker;
    klModelSettings* live = klLockerSettings::model();
    // Read into a fresh model, so the live one (which the windows observe)
    // only ever takes over complete values.
    klTrackerProject::instance()->projectConstants()->builderSettings()->build();
    klModelSettings* fresh = klLockerSettings::model();

    tcModelDataSerializer serializer(rScope, rPath, fresh);
    // No larger than the model's layout can be written as: a huge file is
    // refused from its size before it is read.
    if (fresh)
        serializer.setMaxFileSize(tcSerializerDataDocument::largestDocument(fresh->root(), PATH_MAX));
    const int status = serializer.load();
    if (status != tcStatus::Status_Ok) {
        TC_DEBUG("setting") << "Unable to load" << rScope << ":" << rPath << "Error:" << tcStatus::toString(status)
                            << serializer.fileError().detail();
    }
    // The live model stays installed either way, since observers hold on to
    // it; it takes the fresh values, which are the defaults when the file
    // could not be read.
    if (live) {
        klTrackerSettings::instance()->setModel(live);
        if (fresh)
            live->assign(*fresh);
        if (fresh && fresh != live)
            fresh->deleteLater();
    }
    return status == tcStatus::Status_Ok;
}

bool klManagerSettings::storeFile(const QString& rPath, const QString& rScope)
{
    klLockerSettings locker;
    tcModelDataSerializer serializer(rScope, rPath, klLockerSettings::model());
    const int status = serializer.save();
    m_lastError = serializer.fileError();
    if (status != tcStatus::Status_Ok && !m_lastError.isError())
        m_lastError = tcFileError(tcFileError::Kind_Other, rPath, tcStatus::toString(status));
    if (status != tcStatus::Status_Ok) {
        TC_DEBUG("setting") << "Unable to store" << rScope << ":" << rPath << "Error:" << tcStatus::toString(status);
        // Nothing is lost when the file already holds every choice.
        if (holds(rPath, rScope)) {
            TC_DEBUG("setting") << "the file holds them already:" << rPath;
            m_lastError = tcFileError();
            return true;
        }
    }
    return status == tcStatus::Status_Ok;
}

bool klManagerSettings::holds(const QString& rPath, const QString& rScope)
{
    klLockerSettings locker;
    klModelSettings* live = klLockerSettings::model();
    auto* builder = klTrackerProject::instance()->projectConstants()->builderSettings();
    if (!live || !builder)
        return false;
    // The file read into a fresh model, as a load reads it, and written
    // back beside the live one: the same text holds the same choices.
    builder->build();
    klModelSettings* fresh = klLockerSettings::model();
    klTrackerSettings::instance()->setModel(live);
    bool same = false;
    if (fresh && fresh != live) {
        same = tcModelDataSerializer(rScope, rPath, fresh).load() == tcStatus::Status_Ok
               && tcSerializerDataDocument::text(fresh->root(), rScope)
                          == tcSerializerDataDocument::text(live->root(), rScope);
        fresh->deleteLater();
    }
    return same;
}

} // namespace Vek
