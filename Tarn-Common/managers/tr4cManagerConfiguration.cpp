/*
 * Moves the configuration between its model and its file. Loading tries two folders in turn and
 * parses into a scratch model, from which the live one is updated only after a successful parse.
 * Storing turns the model into text under the configuration lock, then hands that text to a
 * one-thread pool, so the caller does not wait for the disk. Code that needs the stored file must
 * wait for the pool first, as the destructor does.
 */
#include "Tarn-Common/managers/tr4cManagerConfiguration.h"

#include "Tarn-Common/mains/tr4cBuilderTrackerConfiguration.h"
#include "Tarn-Common/mains/tr4cProjectConstants.h"
#include "Tarn-Common/managers/tr4cLockerConfiguration.h"
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "common/serializers/tcModelDataSerializer.h"
#include "common/serializers/tcSerializerDataDocument.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <climits>

#define SETTING_WARNING() TC_LOG_LINE("setting", qWarning, 'W')

namespace Vek {

tr4cManagerConfiguration::tr4cManagerConfiguration(QObject* parent) : QObject(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_writer);
    m_writer = new QThreadPool(this);
    checker.check();
    // One thread: a later store never overtakes an earlier one.
    m_writer->setMaxThreadCount(1);
}

tr4cManagerConfiguration::~tr4cManagerConfiguration()
{
    // Blocks until the queued writes are done, so a store begun just before shutdown still runs.
    waitForStored();
}

void tr4cManagerConfiguration::waitForStored()
{
    m_writer->waitForDone();
}

QString tr4cManagerConfiguration::filePath()
{
    const tr4cProjectConstants* constants = tr4cTrackerProject::instance()->projectConstants();
    return constants->configurationDirectory() + QLatin1Char('/') + constants->configurationFileName();
}

void tr4cManagerConfiguration::load()
{
    const QString scope = tr4cTrackerProject::instance()->projectConstants()->configurationScope();
    const QString fileName = tr4cTrackerProject::instance()->projectConstants()->configurationFileName();
    // A file that exists but fails to parse returns false just like a missing one, so the
    // application's folder is tried in both cases.
    if (loadFile(filePath(), scope))
        return;
    if (loadFile(QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName, scope))
        return;
    SETTING_WARNING() << "no default settings";
}

void tr4cManagerConfiguration::store()
{
    const QString path = filePath();
    const QString scope = tr4cTrackerProject::instance()->projectConstants()->configurationScope();
    QByteArray text;
    {
        // The lock covers only the serializing and ends with this block, so the disk write never
        // holds it.
        tr4cLockerConfiguration locker;
        tr4cModelConfiguration* model = tr4cLockerConfiguration::model();
        // Without a model nothing is queued and the file on disk stays as it is.
        if (!model || !model->root())
            return;
        text = tcSerializerDataDocument::text(model->root(), scope);
    }
    // Syncing the file may take long on a busy disk; at start-up this
    // thread goes on to the device's read-back meanwhile.
    m_writer->start([path, scope, text] {
        // Works on captured copies alone; model changes made after store() returned do not reach
        // this write.
        tcSerializerDataDocument document(scope, path);
        if (!document.saveText(text)) {
            TC_DEBUG("setting") << "Unable to store" << scope << ":" << path
                                << "Error:" << tcStatus::toString(document.error());
        }
    });
}

bool tr4cManagerConfiguration::loadFile(const QString& path, const QString& scope)
{
    if (!QFileInfo(path).isFile()) {
        SETTING_WARNING() << "file not found:" << path;
        return false;
    }

    // Held to the end of the function: the tracker holds the scratch model for a while, and other
    // users of the lock must not meet it.
    tr4cLockerConfiguration locker;
    // Must be fetched before build(), after which model() gives the scratch model.
    tr4cModelConfiguration* live = tr4cLockerConfiguration::model();
    tr4cBuilderTrackerConfiguration* builder = tr4cTrackerProject::instance()->builderConfiguration();
    tcPointerChecker::checkPointer(this, builder);
    // The file is read into a fresh model, so a broken file cannot leave
    // the live one half-filled.
    builder->build();
    tr4cModelConfiguration* scratch = tr4cLockerConfiguration::model();

    tcModelDataSerializer serializer(scope, path, scratch);
    // No larger than the model's layout can be written as: a huge file is
    // refused from its size before it is read.
    if (scratch)
        serializer.setMaxFileSize(tcSerializerDataDocument::largestDocument(scratch->root(), PATH_MAX));
    const int status = serializer.load();
    // Put back before the status is looked at, so a failed load also ends with the live model
    // installed.
    tr4cTrackerConfiguration::instance()->setModel(live);
    if (status == tcStatus::Status_Ok && live && scratch) {
        live->copyFrom(*scratch);
    } else {
        SETTING_WARNING() << "Unable to load" << scope << ":" << path << "Error:" << tcStatus::toString(status)
                          << serializer.fileError().detail();
    }
    // If build() left the same model in place, deleting it here would destroy the live one.
    if (scratch != live && scratch)
        scratch->deleteLater();
    return status == tcStatus::Status_Ok;
}

bool tr4cManagerConfiguration::storeFile(const QString& path, const QString& scope)
{
    QDir().mkpath(QFileInfo(path).absolutePath());

    // Saves on the calling thread with the lock held; waitForStored() does not cover this write.
    tr4cLockerConfiguration locker;
    const int status = tcModelDataSerializer(scope, path, tr4cLockerConfiguration::model()).save();
    if (status != tcStatus::Status_Ok) {
        TC_DEBUG("setting") << "Unable to store" << scope << ":" << path << "Error:" << tcStatus::toString(status);
    }
    return status == tcStatus::Status_Ok;
}

} // namespace Vek
