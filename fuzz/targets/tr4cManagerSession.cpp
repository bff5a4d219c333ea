// A session file, loaded by the session manager into the live runtime model
// as the File menu does, followed by the push of the session to the device
// (against no device: the communicator's telegrams are dropped). A file
// that is refused leaves the live model's path and modified flag as they
// were; one that loads is saved and loads again. The live model stays the
// object the windows observe. Every input starts from a session with the
// defaults.
#include "fuzz/vekFuzzModel.h"

#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace Vek;

namespace {

struct Program
{
    Program()
    {
        vekFuzzProgramSetUp();
        tr4cTrackerProject::instance()->setBuilderRuntime(&builder);
        tr4cTrackerBackend::instance()->setModel(&backend);
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerProtocolTcp(&client);
        managers->setManagerProtocolUdp(&udp);
        managers->setManagerSession(&session);
        managers->setManagerCommunicator(&communicator);
    }
    tr4cBuilderTrackerRuntime builder;
    tr4cModelBackend backend;
    tr40ManagerProtocolTcp client;
    tr4cManagerProtocolUdp udp;
    tr4cManagerSession session{nullptr};
    tr4cManagerCommunicator communicator;
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.tarn40session"));
    const QString saved = folder.filePath(QStringLiteral("saved.tarn40session"));
};

tr4cModelRuntime* liveModel()
{
    tr4cLockerRuntime locker;
    return tr4cLockerRuntime::model();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Program* const program = new Program();
    {
        // A session with the defaults, as after start-up.
        tr4cLockerRuntime locker;
        tr4cModelRuntime* previous = tr4cLockerRuntime::model();
        program->builder.build();
        delete previous;
    }
    {
        QFile file(program->input);
        VEK_FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(vekFuzzBytes(data, size)) == qint64(size));
    }
    tr4cModelRuntime* live = liveModel();
    live->setPath(QStringLiteral("before.tarn40session"));
    live->setModified(true);

    const bool loaded = program->session.loadFile(program->input);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VEK_FUZZ_CHECK(liveModel() == live && !program->session.isLoading());
    if (!loaded)
        VEK_FUZZ_CHECK(live->path() == QLatin1String("before.tarn40session") && live->isModified());
    else
        VEK_FUZZ_CHECK(live->path() == program->input && !live->isModified());

    // The push that follows every load; without a connection nothing waits.
    program->communicator.sync();
    VEK_FUZZ_CHECK(program->client.queueLength() == 0 && !program->client.isRawMode());

    if (loaded) {
        VEK_FUZZ_CHECK(program->session.saveFile(program->saved));
        VEK_FUZZ_CHECK(program->session.loadFile(program->saved));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VEK_FUZZ_CHECK(liveModel() == live);
    }
    return 0;
}
