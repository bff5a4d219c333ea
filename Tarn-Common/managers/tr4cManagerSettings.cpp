/*
 * Reads the settings file into the live settings model and writes that model back. Loading, and
 * the check after a failed write, let the builder put a fresh model into the settings tracker,
 * fill it from the file and then reinstate the live one. load() and store() take path and scope
 * from the project constants, while loadFile() and storeFile() work under the settings locker. A
 * store that fails still counts as done when holds() finds the same content in the file.
 */
#include "Tarn-Common/managers/tr4cManagerSettings.h"

#include "Tarn-Common/mains/tr4cBuilderTrackerSettings.h"
#include "Tarn-Common/mains/tr4cProjectConstants.h"
#include "Tarn-Common/managers/tr4cLockerSettings.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/managers/tr4cTrackerSettings.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "common/serializers/tcModelDataSerializer.h"
#include "common/serializers/tcSerializerDataDocument.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcStatus.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>

namespace Vek {

tr4cManagerSettings::tr4cManagerSettings(QObject* parent) : QObject(parent) {}

QString tr4cManagerSettings::filePath()
{
    tr4cProjectConstants* constants = tr4cTrackerProject::instance()->projectConstants();
    return constants->settingsDirectory() + QLatin1Char('/') + constants->settingsFileName();
}

void tr4cManagerSettings::load()
{
    loadFile(filePath(), tr4cTrackerProject::instance()->projectConstants()->settingsScope());
}

bool tr4cManagerSettings::store()
{
    TC_DEBUG("setting") << "store:" << QCoreApplication::applicationDirPath();
    return storeFile(filePath(), tr4cTrackerProject::instance()->projectConstants()->settingsScope());
}

bool tr4cManagerSettings::loadFile(const QString& path, const QString& scope)
{
    // A missing file, or a directory of that name, ends here before a model is built, so the live
    // settings stay as they are.
    if (!QFileInfo(path).isFile()) {
        TC_DEBUG("setting") << "file not found:" << path;
        return false;
    }

    tr4cLockerSettings locker;
    // Must be fetched before build(), after which model() returns the fresh model; this pointer is
    // what the tracker gets back below.
    tr4cModelSettings* live = tr4cLockerSettings::model();
    // Read into a fresh model: a broken file leaves the live one untouched.
    tr4cTrackerProject::instance()->projectConstants()->builderSettings()->build();
    tr4cModelSettings* scratch = tr4cLockerSettings::model();

    tcModelDataSerializer serializer(scope, path, scratch);
    // No larger than the model's layout can be written as: a huge file is
    // refused from its size before it is read.
    if (scratch)
        serializer.setMaxFileSize(tcSerializerDataDocument::largestDocument(scratch->root(), PATH_MAX));
    const int status = serializer.load();
    // Done whatever the status is, so a failed load cannot leave the partly read model in use.
    tr4cTrackerSettings::instance()->setModel(live);
    if (status == tcStatus::Status_Ok && live && scratch) {
        live->copyFrom(*scratch);
    } else {
        TC_DEBUG("setting") << "Unable to load" << scope << ":" << path << "Error:" << tcStatus::toString(status)
                            << serializer.fileError().detail();
    }
    // Without the comparison, a scratch equal to live would get the live model deleted.
    if (scratch != live && scratch)
        scratch->deleteLater();
    return status == tcStatus::Status_Ok;
}

bool tr4cManagerSettings::storeFile(const QString& path, const QString& scope)
{
    tr4cLockerSettings locker;
    tcModelDataSerializer serializer(scope, path, tr4cLockerSettings::model());
    const int status = serializer.save();
    m_lastError = serializer.fileError();
    // A save can fail without a file error of its own; the status text then stands in, so a false
    // return comes with a reason.
    if (status != tcStatus::Status_Ok && !m_lastError.isError())
        m_lastError = tcFileError(tcFileError::Kind_Other, path, tcStatus::toString(status));
    if (status != tcStatus::Status_Ok) {
        TC_DEBUG("setting") << "Unable to store" << scope << ":" << path << "Error:" << tcStatus::toString(status);
        // Nothing is lost when the file already holds every choice.
        if (holds(path, scope)) {
            TC_DEBUG("setting") << "the file holds them already:" << path;
            m_lastError = tcFileError();
            return true;
        }
    }
    return status == tcStatus::Status_Ok;
}

// Compares serialized models, not the file's bytes, so layout differences in the file do not
// count. If the file holds 1 for a setting and the live model 1 too, the texts match and the
// failed store returns true; with a live 2 they differ and the failure stands.
bool tr4cManagerSettings::holds(const QString& path, const QString& scope)
{
    tr4cLockerSettings locker;
    tr4cModelSettings* live = tr4cLockerSettings::model();
    auto* builder = tr4cTrackerProject::instance()->projectConstants()->builderSettings();
    if (!live || !builder)
        return false;
    // The file read into a fresh model, as a load reads it, and written
    // back beside the live one: the same text holds the same choices.
    builder->build();
    tr4cModelSettings* fresh = tr4cLockerSettings::model();
    tr4cTrackerSettings::instance()->setModel(live);
    bool same = false;
    if (fresh && fresh != live) {
        // A file that does not load ends the expression here and counts as not holding the
        // settings.
        same = tcModelDataSerializer(scope, path, fresh).load() == tcStatus::Status_Ok
               && tcSerializerDataDocument::text(fresh->root(), scope)
                          == tcSerializerDataDocument::text(live->root(), scope);
        fresh->deleteLater();
    }
    return same;
}

} // namespace Vek
