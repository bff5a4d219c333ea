// What the device sends on the control connection, read by the engine
// through its real read path (slotReadSocket, raw mode with takeRawChunks
// and its limits, abortRawTransfer) from a stand-in socket whose bytes are
// ready at once: each block reaches the same handler with no round of the
// event loop.
// The first byte's low six bits size the blocks the rest arrives in; its top
// two bits pick what the engine has asked for:
//   0  a status read in flight, a setting, a picture and a read waiting
//   1  a picture in flight, a read waiting
//   2  the same with small chunk and picture limits
//   3  nothing: every byte is unasked for
// At the end a picture still streaming is ended by silence, and the device
// closes the connection. A fresh engine and socket per input.
#include "fuzz/vekFuzz.h"
#include "fuzz/vekFuzzSocket.h"

#include "common/utils/tcUtilsLogStream.h"

#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"

#include <QPointer>
#include <QTcpSocket>

using namespace Vek;

namespace {

class Engine : public tr4cManagerProtocolTcp
{
public:
    void rawFinished(tr40Telegram::Command eCommand, const QByteArray& rData) override
    {
        VEK_FUZZ_CHECK(eCommand == tr40Telegram::Command_DumpInput);
        VEK_FUZZ_CHECK(rData.size() <= pictureLimit);
        ++pictures;
    }
    qint64 pictureLimit = MaxRawPictureBytes;
    int pictures = 0;
};

} // namespace

namespace {

// Before the application object: the stand-in socket needs no system's loop.
const bool quietLoop = vekFuzzQuietDispatcher::request();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = vekFuzzBytes(data, size);
    if (bytes.isEmpty())
        return 0;
    const int blockSize = quint8(bytes.at(0)) % 64 + 1;
    const int mode = quint8(bytes.at(0)) >> 6;

    // No trace file: every read writes the whole receive buffer again, which
    // grows with the square of the input's length.
    tcUtilsLogStream::setEnabled(false);
    Engine engine;
    // Time-outs would make an input's outcome depend on the machine's speed;
    // silence is given explicitly below.
    engine.setConnectionInterval(3600000);
    engine.setRawInterval(3600000);
    const QPointer<vekFuzzSocket> socket = new vekFuzzSocket;
    VEK_FUZZ_CHECK(engine.createSocket(socket));

    int pictureRequests = 0;
    switch (mode) {
    case 0:
        engine.requestGetDeviceStatus();
        engine.requestSetTrackSelect(0, 1, 1);
        engine.requestDumpInput(1);
        engine.requestGetInputConfiguration(0);
        pictureRequests = 1;
        break;
    case 2:
        engine.setRawLimits(256, 1024);
        engine.pictureLimit = 1024;
        Q_FALLTHROUGH();
    case 1:
        engine.requestDumpInput(0);
        engine.requestGetDeviceStatus();
        pictureRequests = 1;
        break;
    default:
        break;
    }

    for (int at = 1; at < bytes.size(); at += blockSize)
        socket->send(bytes.constData() + at, qMin(blockSize, bytes.size() - at));
    if (engine.isRawMode()) {
        engine.slotTimeoutRaw();
        vekFuzzSocket::runQueued();
    }
    VEK_FUZZ_CHECK(engine.pictures <= pictureRequests);
    if (socket)
        socket->closeByPeer();
    // The connection's end ends every exchange.
    VEK_FUZZ_CHECK(engine.state() == QAbstractSocket::UnconnectedState);
    VEK_FUZZ_CHECK(!engine.isRawMode() && engine.queueLength() == 0);
    return 0;
}
