// What a device sends to the plug-in's control connection, read through the
// engine's real read path from a local socket pair and dispatched to the
// plug-in client's answer handlers (built from the plug-in's own copies of
// the libraries). The first byte's low six bits size the blocks the rest
// arrives in (at most 64 blocks, the last one bringing what is left); its
// top two bits pick how many preset loads (0 to 3) wait for their answers. At the end the device closes the connection, which the
// client reports exactly once. Fresh client and stream per input.
#include "fuzz/vekFuzz.h"
#include "fuzz/vekFuzzStream.h"

#include "common/utils/tcUtilsLogStream.h"
#include "plugins/devices/klManagerProtocolTcp_Tarn40.h"

#include <QTcpSocket>

using namespace Vek;

namespace {

// Reads per input; the last one brings whatever is left. Every read is a
// round of the event loop, and an input in single bytes would be thousands.
constexpr int MaxReads = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = vekFuzzBytes(data, size);
    if (bytes.isEmpty())
        return 0;
    int blockSize = quint8(bytes.at(0)) % 64 + 1;
    const int presets = quint8(bytes.at(0)) >> 6;

    // No trace file: every read writes the whole receive buffer again, which
    // grows with the square of the input's length.
    tcUtilsLogStream::setEnabled(false);

    klManagerProtocolTcp_Tarn40 client;
    // A time-out would make an input's outcome depend on the machine's speed.
    client.setConnectionInterval(3600000);
    VEK_FUZZ_CHECK(client.createSocket());
    int disconnections = 0;
    QObject::connect(&client, &tr4cManagerProtocolTcp::signalDisconnected, [&] { ++disconnections; });
    vekFuzzStream stream;
    VEK_FUZZ_CHECK(stream.attach(client.findChild<QTcpSocket*>()));
    for (int i = 0; i < presets; ++i)
        client.requestPresetLoad(i + 1);

    for (int at = 1, read = 1; at < bytes.size(); at += blockSize, ++read) {
        if (read == MaxReads)
            blockSize = bytes.size() - at;
        stream.send(bytes.mid(at, blockSize));
    }
    // Answers never open a picture transfer on this connection.
    VEK_FUZZ_CHECK(!client.isRawMode());
    stream.close();
    VEK_FUZZ_CHECK(client.state() == QAbstractSocket::UnconnectedState);
    VEK_FUZZ_CHECK(client.queueLength() == 0 && disconnections == 1);
    return 0;
}
