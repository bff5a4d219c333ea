// What the device sends on the control connection, handled by the device
// client with its backend and runtime models in place. A first byte below
// 0x80 sizes the blocks in which the rest arrives as answers (dispatched to
// the handlers that write into the models); from 0x80 on the rest is a
// finished raw transfer, the picture of a dump-input request. No socket
// exists and nothing is sent.
#include "fuzz/vekFuzzModel.h"

#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"

using namespace Vek;

namespace {

struct Models
{
    Models()
    {
        vekFuzzProgramSetUp();
        tr4cTrackerBackend::instance()->setModel(&backend);
        tr4cTrackerRuntime::instance()->setModel(&runtime);
        tr4cTrackerManagers::instance()->setManagerSession(&session);
    }
    tr4cModelBackend backend;
    tr4cModelRuntime runtime;
    tr4cManagerSession session{nullptr};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Models* const models = new Models();
    Q_UNUSED(models)
    const QByteArray bytes = vekFuzzBytes(data, size);
    if (bytes.isEmpty())
        return 0;

    // A client per input: what one input queues does not pile up.
    tr40ManagerProtocolTcp client;
    const quint8 first = quint8(bytes.at(0));
    if (first >= 0x80) {
        client.rawFinished(tr40Telegram::Command_DumpInput, bytes.mid(1));
        return 0;
    }
    const int blockSize = first % 64 + 1;
    QByteArray buffer;
    for (int at = 1; at < bytes.size(); at += blockSize) {
        buffer.append(bytes.mid(at, blockSize));
        const int result = client.processAnswer(buffer);
        if (result != -1 && result != -2)
            buffer.clear();
    }
    // Every handler lowers the echo flag it raised.
    VEK_FUZZ_CHECK(client.isUpdatingFromDevice() == 0);
    return 0;
}
