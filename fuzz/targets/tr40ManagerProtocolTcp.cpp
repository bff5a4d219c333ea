// What the device sends on the control connection, read by the device
// client through the engine's real read path from a stand-in socket whose
// bytes are ready at once (no round of the event loop per block), its
// handlers writing into real backend and runtime models. The first byte's
// low six bits size the blocks the rest arrives in (at most 64 blocks, the
// last one bringing what is left); its top two bits pick what the client
// has asked for:
//   0  the read-back's first reads in flight and waiting, a picture behind
//   1  a picture (dump input) in flight, a status read waiting
//   2  the same with small chunk and picture limits
//   3  nothing: every byte is unasked for
// At the end a picture still streaming is ended by silence (and stored when
// it decodes), and the device closes the connection. Fresh client and
// socket per input; what an input changed in the models is put back.
#include "fuzz/vekFuzzModel.h"
#include "fuzz/vekFuzzSocket.h"

#include "common/utils/tcUtilsLogStream.h"

#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"

#include <QPointer>
#include <QTcpSocket>

#include <memory>

using namespace Vek;

namespace {

struct Models
{
    Models() : backendKeeper(backend), runtimeKeeper(runtime)
    {
        tr4cTrackerBackend::instance()->setModel(&backend);
        tr4cTrackerRuntime::instance()->setModel(&runtime);
    }
    ~Models()
    {
        if (tr4cTrackerBackend::instance()->model() == &backend) {
            tr4cTrackerBackend::instance()->setModel(nullptr);
            tr4cTrackerRuntime::instance()->setModel(nullptr);
        }
    }
    tr4cModelBackend backend;
    tr4cModelRuntime runtime;
    vekFuzzModelKeeper backendKeeper;
    vekFuzzModelKeeper runtimeKeeper;
};

std::unique_ptr<Models>& models()
{
    static std::unique_ptr<Models> instance = std::make_unique<Models>();
    return instance;
}

// The models the client writes into start every input at their defaults:
// what an input changed is put back when it ends, after the client is gone,
// and a model that cannot be put back is built again.
struct ModelsBack
{
    ~ModelsBack()
    {
        std::unique_ptr<Models>& kept = models();
        const bool backend = kept->backendKeeper.restore();
        const bool runtime = kept->runtimeKeeper.restore();
        if (!backend || !runtime) {
            kept.reset();
            kept = std::make_unique<Models>();
        }
    }
};

} // namespace

namespace {

// Reads per input; the last one brings whatever is left. Every read runs the
// whole read path, and an input in single bytes would be thousands of them.
constexpr int MaxReads = 64;

// Before the application object: the stand-in socket needs no system's loop.
const bool quietLoop = vekFuzzQuietDispatcher::request();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tr4cManagerSession* const session = [] {
        vekFuzzProgramSetUp();
        auto* manager = new tr4cManagerSession(nullptr);
        tr4cTrackerManagers::instance()->setManagerSession(manager);
        return manager;
    }();
    Q_UNUSED(session)
    const QByteArray bytes = vekFuzzBytes(data, size);
    if (bytes.isEmpty())
        return 0;
    int blockSize = quint8(bytes.at(0)) % 64 + 1;
    const int mode = quint8(bytes.at(0)) >> 6;

    // No trace file: every read writes the whole receive buffer again, which
    // grows with the square of the input's length.
    tcUtilsLogStream::setEnabled(false);
    models();
    const ModelsBack modelsBack;
    tr40ManagerProtocolTcp client;
    // Time-outs would make an input's outcome depend on the machine's speed;
    // silence is given explicitly below.
    client.setConnectionInterval(3600000);
    client.setRawInterval(3600000);
    const QPointer<vekFuzzSocket> socket = new vekFuzzSocket;
    VEK_FUZZ_CHECK(client.createSocket(socket));

    switch (mode) {
    case 0:
        client.requestGetDeviceStatus();
        client.requestDiscoverName();
        client.requestGetTrackRectangle(1, 2);
        client.requestGetMultiviewerMode(0);
        client.requestDumpInput(1);
        break;
    case 2:
        client.setRawLimits(256, 1024);
        Q_FALLTHROUGH();
    case 1:
        client.requestDumpInput(0);
        client.requestGetDeviceStatus();
        break;
    default:
        break;
    }

    for (int at = 1, read = 1; at < bytes.size(); at += blockSize, ++read) {
        if (read == MaxReads)
            blockSize = bytes.size() - at;
        socket->send(bytes.constData() + at, qMin(blockSize, bytes.size() - at));
        // Every handler lowers the echo flag it raised.
        VEK_FUZZ_CHECK(client.isUpdatingFromDevice() == 0);
    }
    if (client.isRawMode()) {
        client.slotTimeoutRaw();
        vekFuzzSocket::runQueued();
    }
    if (socket)
        socket->closeByPeer();
    VEK_FUZZ_CHECK(client.state() == QAbstractSocket::UnconnectedState);
    VEK_FUZZ_CHECK(!client.isRawMode() && client.queueLength() == 0);
    VEK_FUZZ_CHECK(client.isUpdatingFromDevice() == 0);
    return 0;
}
