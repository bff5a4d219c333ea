#include "Tarn-Common/managers/tr4cManagerSession.h"

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cInterfaceGui.h"
#include "Tarn-Common/utils/tr4cPictureReader.h"
#include "Tarn-Common/utils/tr4cUtilsRuntimeRanges.h"
#include "common/models/tcData.h"
#include "common/serializers/tcModelDataSerializer.h"
#include "common/serializers/tcSerializerData.h"
#include "common/serializers/tcSerializerDataDocument.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcStatus.h"
#include "common/utils/tcUtilsSafeRead.h"

#include <QDomDocument>
#include <QFile>

#include <climits>

namespace Vek {

const QString tr4cManagerSession::Scope = QStringLiteral("Tarn40Session");

namespace {

// Values are being written as the device reported them.
bool updatingFromDevice()
{
    // Without a device client nothing comes from the device.
    const tr4cManagerProtocolTcp* engine = tr4cTrackerManagers::instance()->hasManagerProtocolTcp()
                                                   ? tr4cManagerCommunicator::protocolTcp()
                                                   : nullptr;
    return engine && engine->isUpdatingFromDevice();
}

} // namespace

tr4cManagerSession::tr4cManagerSession(QObject* parent) : QObject(parent)
{
    tr4cModelRuntime::setSessionFunctions(&tr4cManagerSession::content, &updatingFromDevice);
}

QByteArray tr4cManagerSession::content(const tr4cModelRuntime& rModel)
{
    QDomDocument document(Scope);
    tcSerializerData(rModel.root(), Scope).write(document);
    return document.toByteArray(1);
}

qint64 tr4cManagerSession::maxFileSize(const tr4cModelRuntime& rLayout)
{
    // The only texts of a session are paths.
    return tcSerializerDataDocument::largestDocument(rLayout.root(), PATH_MAX);
}

bool tr4cManagerSession::isModified() const
{
    tr4cLockerRuntime locker;
    const tr4cModelRuntime* model = tr4cLockerRuntime::model();
    return model && model->isModified();
}

bool tr4cManagerSession::askUnsavedSession()
{
    if (m_leaving || !isModified())
        return false;
    tr4cLockerRuntime locker;

    // Without a way to ask, the changes are kept: only an explicit Discard
    // may drop them.
    tr4cInterfaceGui* gui = tr4cInterfaceGui::instance();
    const tr4cInterfaceGui::SessionAnswer answer =
            gui ? gui->sessionNotSaved() : tr4cInterfaceGui::SessionAnswer_Cancel;
    switch (answer) {
    case tr4cInterfaceGui::SessionAnswer_Save:
        slotProjectSave();
        // Still modified when the file dialog was cancelled or the write failed.
        return isModified();
    case tr4cInterfaceGui::SessionAnswer_Discard:
        return false;
    case tr4cInterfaceGui::SessionAnswer_Cancel:
        break;
    }
    return true;
}

QString tr4cManagerSession::currentPath() const
{
    tr4cLockerRuntime locker;
    const tr4cModelRuntime* model = tr4cLockerRuntime::model();
    return model ? model->path() : QString();
}

void tr4cManagerSession::slotProjectLoad()
{
    if (askUnsavedSession())
        return;
    tr4cInterfaceGui* gui = tr4cInterfaceGui::instance();
    const QString path = gui ? gui->sessionOpenFileName() : QString();
    if (path.isEmpty())
        return;
    loadAndSync(path);
}

void tr4cManagerSession::slotProjectLoad(const QString& path)
{
    if (askUnsavedSession() || path.isEmpty())
        return;
    loadAndSync(path);
}

void tr4cManagerSession::loadAndSync(const QString& path)
{
    if (!loadFile(path)) {
        if (tr4cInterfaceGui* gui = tr4cInterfaceGui::instance())
            gui->sessionFileFailed(m_lastError, false);
        return;
    }
    if (tr4cManagerCommunicator* communicator = tr4cTrackerManagers::instance()->managerCommunicator())
        communicator->sync();
    if (m_corrected) {
        if (tr4cInterfaceGui* gui = tr4cInterfaceGui::instance())
            gui->sessionValuesCorrected();
    }
    const QList<tcFileError> unread = backgroundsNotRead();
    if (!unread.isEmpty()) {
        if (tr4cInterfaceGui* gui = tr4cInterfaceGui::instance())
            gui->sessionBackgroundsNotRead(unread);
    }
}

QList<tcFileError> tr4cManagerSession::backgroundsNotRead()
{
    QStringList paths;
    {
        tr4cLockerRuntime locker;
        const tr4cModelRuntime* model = tr4cLockerRuntime::model();
        for (int track = 0; model && track < tr4cTypes::TrackCount; ++track) {
            if (const tr4cDataRuntimeTrack* item = model->track(track))
                paths.append(item->backgroundPath());
        }
    }
    // Opened as the track's page reads it, and let go: a file refused here
    // leaves the page's background empty. A picture no longer there (a
    // snapshot of another computer) is not worth a word.
    QList<tcFileError> unread;
    for (const QString& path : paths) {
        QFile file;
        tcFileError error;
        if (!path.isEmpty() && !tcUtilsSafeRead::open(file, path, tr4cPictureReader::DefaultMaxFileBytes, &error)
            && error.kind() != tcFileError::Kind_NotFound)
            unread.append(error);
    }
    return unread;
}

void tr4cManagerSession::slotProjectSave()
{
    const QString name = currentPath();
    if (!name.isEmpty()) {
        saveAndReport(name);
        return;
    }
    slotProjectSaveAs();
}

void tr4cManagerSession::slotProjectSaveAs()
{
    tr4cInterfaceGui* gui = tr4cInterfaceGui::instance();
    if (!gui)
        return;
    // The dialog writes before it closes, so a failure is shown over it
    // and the name stays there to be corrected.
    bool tried = false;
    const QString path = gui->sessionSaveFileName([this, &tried](const QString& rPath) {
        tried = true;
        saveFile(rPath);
        return m_lastError;
    });
    if (!path.isEmpty() && !tried)
        saveAndReport(path);
}

void tr4cManagerSession::saveAndReport(const QString& path)
{
    if (saveFile(path))
        return;
    if (tr4cInterfaceGui* gui = tr4cInterfaceGui::instance())
        gui->sessionFileFailed(m_lastError, true);
}

bool tr4cManagerSession::loadFile(const QString& path)
{
    m_loading = true;
    m_corrected = false;
    m_lastError = tcFileError();
    TC_DEBUG_PLAIN() << "load" << path;

    tr4cBuilderTrackerRuntime* builder = tr4cTrackerProject::instance()->builderRuntime();
    if (!builder) {
        m_lastError = tcFileError(tcFileError::Kind_Other, path, QStringLiteral("no runtime builder"));
        m_loading = false;
        return false;
    }

    tr4cLockerRuntime locker;
    tr4cModelRuntime* live = tr4cLockerRuntime::model();
    // The file goes into a fresh model, so a broken file cannot leave the
    // live session half-filled.
    builder->build();
    tr4cModelRuntime* scratch = tr4cLockerRuntime::model();

    int status = tcStatus::Status_Error;
    m_lastError = tcFileError(tcFileError::Kind_Other, path, QStringLiteral("no runtime model"));
    if (live && scratch && scratch != live) {
        tcModelDataSerializer serializer(Scope, path, scratch);
        // A session has a fixed number of tracks, frames and the rest: a
        // file with more is refused before it is read into the model.
        serializer.setFixedLayout(true);
        // ... and so is its size: a file larger than the most those can
        // take is refused at once, before a long read and parse.
        serializer.setMaxFileSize(maxFileSize(*scratch));
        prepareSerializer(serializer);
        status = serializer.load();
        m_lastError = serializer.fileError();
        // Any well-formed file reads; one of another kind (a configuration
        // file, say) would reset the session to defaults.
        if (status == tcStatus::Status_Ok && (!scratch->root() || scratch->root()->name() != live->root()->name())) {
            status = tcStatus::Status_InvalidData;
            m_lastError = tcFileError(tcFileError::Kind_WrongKind, path,
                                      scratch->root() ? scratch->root()->name() : QString());
        }
        // Nor is a session root with no item of a session in it a session:
        // it would send the device what it has again under another name.
        if (status == tcStatus::Status_Ok && scratch->root()->childNames().isEmpty()) {
            status = tcStatus::Status_InvalidData;
            m_lastError = tcFileError(tcFileError::Kind_NoItems, path);
        }
        // A text that names no value (an enumeration's unknown name) was
        // replaced by the fallback: a correction like any other.
        m_corrected = serializer.unknownTexts() > 0;
    }
    if (status != tcStatus::Status_Ok && !m_lastError.isError())
        m_lastError = tcFileError(tcFileError::Kind_Other, path, tcStatus::toString(status));
    TC_DEBUG("rt") << "status:" << status;

    tr4cTrackerRuntime::instance()->setModel(live);
    if (status == tcStatus::Status_Ok) {
        m_lastError = tcFileError();
        // Reads still waiting would write the device's old values over the
        // session; the telegram in flight is left alone. A file that was
        // refused drops nothing.
        if (tr4cManagerProtocolTcp* engine = tr4cTrackerManagers::instance()->managerProtocolTcpBase())
            engine->clearQueue();
        // A hand-edited file may hold what the device cannot take: the
        // session gets the values the device will get.
        m_corrected = tr4cUtilsRuntimeRanges::correct(*scratch) || m_corrected;
        live->copyFrom(*scratch);
        live->setPath(path);
        live->setModified(false);
    }
    if (scratch && scratch != live)
        scratch->deleteLater();

    m_loading = false;
    return status == tcStatus::Status_Ok;
}

bool tr4cManagerSession::saveFile(const QString& path)
{
    m_lastError = tcFileError(tcFileError::Kind_Other, path, QStringLiteral("no runtime model"));
    tr4cLockerRuntime locker;
    tr4cModelRuntime* model = tr4cLockerRuntime::model();
    if (!model)
        return false;
    tcModelDataSerializer serializer(Scope, path, model);
    prepareSerializer(serializer);
    TC_DEBUG("rt") << "modified:" << model->isModified();
    const int status = serializer.save();
    m_lastError = serializer.fileError();
    if (status != tcStatus::Status_Ok && !m_lastError.isError())
        m_lastError = tcFileError(tcFileError::Kind_Other, path, tcStatus::toString(status));
    if (status == tcStatus::Status_Ok) {
        model->setPath(path);
        model->setModified(false);
    }
    TC_DEBUG("rt") << "modified:" << model->isModified() << "status:" << status;
    return status == tcStatus::Status_Ok;
}

void tr4cManagerSession::prepareSerializer(tcModelDataSerializer&) {}

} // namespace Vek
