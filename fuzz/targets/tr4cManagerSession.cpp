// A session file, loaded by the session manager into the live runtime model
// as the File menu does, followed by the push of the session to a device
// that accepts every setting (a stand-in socket). A file that is refused
// leaves the live model's path and modified flag as they were; one that
// loads is saved and loads again. The live model stays the object the
// windows observe. Every setting pushed keeps each field within its range
// and carries the session's value, never one cut to its low bits. Every
// input starts from a session with the defaults.
#include "fuzz/vekFuzzModel.h"
#include "fuzz/vekFuzzSocket.h"

#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-40/utils/tr40UtilsTelegramLimits.h"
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
#include <QPointer>
#include <QTemporaryDir>

using namespace Vek;

namespace {

// Before the application object: the stand-in socket needs no system's loop.
const bool quietLoop = vekFuzzQuietDispatcher::request();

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
        // No time-out or freeze makes an outcome depend on the machine.
        client.setConnectionInterval(3600000);
        client.setFreezeInterval(0);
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

int be16(const QByteArray& rParameters, int iAt)
{
    return quint8(rParameters.at(iAt)) << 8 | quint8(rParameters.at(iAt + 1));
}

bool in(int iValue, int iMinimum, int iMaximum)
{
    return iMinimum <= iValue && iValue <= iMaximum;
}

// Left, right, top and bottom from the parameter given on: on the canvas,
// never crossed, and the rectangle the model's values give.
bool rectangleOf(const QByteArray& rParameters, int iAt, const QRect& rModel)
{
    const int left = be16(rParameters, iAt);
    const int right = be16(rParameters, iAt + 2);
    const int top = be16(rParameters, iAt + 4);
    const int bottom = be16(rParameters, iAt + 6);
    return in(left, 0, right) && in(right, left, tr40UtilsTelegramLimits::CanvasWidth - 1) && in(top, 0, bottom)
        && in(bottom, top, tr40UtilsTelegramLimits::CanvasHeight - 1)
        && QRect(QPoint(left, top), QPoint(right, bottom)) == rModel;
}

template <class Item>
QRect modelRectangle(const Item* pItem)
{
    return tr4cManagerCommunicator::deviceRectangle(pItem->x(), pItem->y(), pItem->width(), pItem->height());
}

// One setting as the device gets it: every field within what the device
// takes, and the values the session holds.
void checkSetting(const QByteArray& rFrame, const tr4cModelRuntime& rModel)
{
    VEK_FUZZ_CHECK(rFrame.size() >= 4 && quint8(rFrame.at(0)) == 0xAA && quint8(rFrame.at(1)) == rFrame.size() - 2);
    const int command = quint8(rFrame.at(2));
    const QByteArray p = rFrame.mid(3, rFrame.size() - 4);
    auto at = [&p](int iIndex) { return iIndex < p.size() ? int(quint8(p.at(iIndex))) : -1; };
    const int track = at(0) - 1;
    const int frame = at(1) - 1;
    switch (command) {
    case tr40Telegram::Command_SetInputConfiguration:
        VEK_FUZZ_CHECK(p.size() == 2 && in(at(0), 1, 2));
        VEK_FUZZ_CHECK(QList<int>({1, 2, 4, 5, 16}).contains(at(1)) && (at(1) != 4 || at(0) == 1));
        break;
    case tr40Telegram::Command_SetOutputsConfiguration:
        VEK_FUZZ_CHECK(p.size() == 2 && at(0) == tr40Telegram::OutputIndex_Output && in(at(1), 2, 27));
        break;
    case tr40Telegram::Command_SetTrackRectangle:
        VEK_FUZZ_CHECK(p.size() == 18 && in(track, 0, 1) && in(frame, 0, 3));
        VEK_FUZZ_CHECK(rectangleOf(p, 2, modelRectangle(rModel.frame(track, frame))));
        VEK_FUZZ_CHECK(rectangleOf(p, 10, modelRectangle(rModel.animation(track, frame))));
        break;
    case tr40Telegram::Command_SetTrackSpeed:
        VEK_FUZZ_CHECK(p.size() == 8 && in(track, 0, 1) && in(frame, 0, 3) && in(at(2), 1, 6));
        VEK_FUZZ_CHECK(be16(p, 3) == rModel.animation(track, frame)->speed()
                       && in(be16(p, 3), 0, tr40UtilsTelegramLimits::SpeedMaximum));
        VEK_FUZZ_CHECK(be16(p, 5) == 0 && at(7) == rModel.triggers(track, frame)->triggers());
        break;
    case tr40Telegram::Command_SetMultiviewerMode:
        VEK_FUZZ_CHECK(p.size() == 3 && in(at(0), 1, 2));
        VEK_FUZZ_CHECK((at(1) == 1 && in(at(2), 1, 4)) || (at(1) == 2 && in(at(2), 1, 2))
                       || (at(1) == 3 && in(at(2), 0, 1)));
        break;
    case tr40Telegram::Command_SetGenlockConfiguration:
        VEK_FUZZ_CHECK(p.size() == 2 && in(at(0), 0, 1) && in(at(1), 0, 1));
        break;
    case tr40Telegram::Command_SetGpoConfiguration:
        VEK_FUZZ_CHECK(p.size() == 2 && in(track, 0, 1) && at(1) == rModel.gpoOutputs(track, 0)->gpoOutputs());
        break;
    case tr40Telegram::Command_SetAnimationStatus:
        VEK_FUZZ_CHECK(p.size() == 3 && in(track, 0, 1) && in(frame, 0, 3) && in(at(2), 0, 2));
        break;
    default:
        // The push of a session sends nothing else.
        VEK_FUZZ_CHECK(false);
    }
}

// Answers every setting the push sends with "accepted" and checks it.
void pushSession(tr4cManagerCommunicator& rCommunicator, tr40ManagerProtocolTcp& rClient,
                 const tr4cModelRuntime& rModel)
{
    const QPointer<vekFuzzSocket> socket = new vekFuzzSocket;
    VEK_FUZZ_CHECK(rClient.createSocket(socket));
    rCommunicator.sync();
    // Far more than a push sends, so a loop would show.
    for (int answered = 0; answered < 1000 && socket; ++answered) {
        QByteArray written = socket->takeWritten();
        if (written.isEmpty())
            break;
        while (!written.isEmpty()) {
            VEK_FUZZ_CHECK(written.size() >= 2);
            const int length = be16(written, 0);
            VEK_FUZZ_CHECK(length >= 2 && length <= written.size());
            checkSetting(written.mid(2, length - 2), rModel);
            written.remove(0, length);
        }
        socket->send(QByteArray::fromHex("0006aa028080"));
    }
    VEK_FUZZ_CHECK(socket && socket->takeWritten().isEmpty());
    VEK_FUZZ_CHECK(rClient.queueLength() == 0 && !rClient.isRawMode());
    socket->closeByPeer();
    VEK_FUZZ_CHECK(rClient.state() == QAbstractSocket::UnconnectedState);
    // The next input loads without a connection again.
    rClient.deleteSocket();
    vekFuzzSocket::runQueued();
    VEK_FUZZ_CHECK(!rClient.hasSocket() && !socket);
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

    // The push that follows every load.
    pushSession(program->communicator, program->client, *live);

    if (loaded) {
        VEK_FUZZ_CHECK(program->session.saveFile(program->saved));
        VEK_FUZZ_CHECK(program->session.loadFile(program->saved));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VEK_FUZZ_CHECK(liveModel() == live);
    }
    return 0;
}
