// What the device sends on the firmware connection, read by the firmware
// client through its real read path from a stand-in socket whose bytes are
// ready at once (no round of the event loop per block).
// The first byte's low six bits size the blocks the rest arrives in (1 to 32
// bytes, or 64 bytes to 64 KiB in powers of two); its top two bits pick the
// client's stage:
//   0  a whole chunk's read-back (65536 bytes) in flight
//   1  a short read-back (its length from the next two bytes) in flight and
//      a second one waiting
//   2  a chunk written and relocated: no reply is expected
//   3  nothing sent at all
// Every memory read handed on carries at most what was asked. At the end
// the device closes the connection. Fresh client and socket per input.
#include "fuzz/vekFuzz.h"
#include "fuzz/vekFuzzSocket.h"

#include "common/utils/tcUtilsLogStream.h"

#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"

#include <QPointer>
#include <QTcpSocket>

using namespace Vek;

namespace {

// Before the application object: the stand-in socket needs no system's loop.
const bool quietLoop = vekFuzzQuietDispatcher::request();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = vekFuzzBytes(data, size);
    if (bytes.isEmpty())
        return 0;
    const int sizeCode = quint8(bytes.at(0)) % 64;
    const int blockSize = sizeCode < 32 ? sizeCode + 1 : 64 << qMin(sizeCode - 32, 10);
    const int mode = quint8(bytes.at(0)) >> 6;
    int at = 1;

    // No trace file: every read writes the whole receive buffer again, which
    // grows with the square of the input's length.
    tcUtilsLogStream::setEnabled(false);
    tr4cManagerFirmwareProtocolTcp client(nullptr);
    // Time-outs would make an input's outcome depend on the machine's speed.
    client.setConnectionTimeout(3600000);
    client.setFlushTimeout(1000);
    const QPointer<vekFuzzSocket> socket = new vekFuzzSocket;
    VEK_FUZZ_CHECK(client.createSocket(socket));

    quint32 asked = 0;
    int reads = 0;
    QObject::connect(&client, &tr4cManagerFirmwareProtocolTcp::signalMemoryRead, [&](const QByteArray& rData) {
        VEK_FUZZ_CHECK(quint32(rData.size()) <= asked);
        ++reads;
    });
    switch (mode) {
    case 0:
        asked = 65536;
        client.readMemory(0x00100000, asked);
        break;
    case 1:
        asked = bytes.size() >= 3 ? quint32(quint8(bytes.at(1)) | quint8(bytes.at(2)) << 8) : 0;
        at = 3;
        client.readMemory(0x00100000, asked);
        client.readMemory(0x00100000 + asked, asked);
        break;
    case 2:
        client.writeFlash(0x00400000, 256, 1, QByteArray(256, '\x5a'));
        client.relocateFlash(0x00400000, 256, 1, 0x00000000);
        break;
    default:
        break;
    }
    for (; at < bytes.size(); at += blockSize)
        socket->send(bytes.constData() + at, qMin(blockSize, bytes.size() - at));
    vekFuzzUse(reads);
    if (socket)
        socket->closeByPeer();
    VEK_FUZZ_CHECK(client.socket()->state() == QAbstractSocket::UnconnectedState);
    VEK_FUZZ_CHECK(!client.isBusy() && client.queueSize() == 0);
    return 0;
}
