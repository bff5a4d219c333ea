// Answers arriving on the control connection, handled as the engine handles
// them: each block the first input byte sizes is appended to the receive
// buffer, and once processAnswer has consumed a whole answer (dispatched it
// to the engine's own handlers) the buffer is emptied. No socket exists and
// nothing is sent.
#include "fuzz/vekFuzz.h"

#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tr4cManagerProtocolTcp engine;
    const QByteArray bytes = vekFuzzBytes(data, size);
    if (bytes.isEmpty())
        return 0;

    const int blockSize = quint8(bytes.at(0)) % 64 + 1;
    QByteArray buffer;
    for (int at = 1; at < bytes.size(); at += blockSize) {
        buffer.append(bytes.mid(at, blockSize));
        const QByteArray before = buffer;
        const int result = engine.processAnswer(buffer);
        // The answer is handled, not taken out: emptying the buffer is the
        // engine's step.
        VEK_FUZZ_CHECK(buffer == before);
        if (result != -1 && result != -2)
            buffer.clear();
    }
    VEK_FUZZ_CHECK(engine.state() == QAbstractSocket::UnconnectedState && !engine.isRawMode());
    return 0;
}
