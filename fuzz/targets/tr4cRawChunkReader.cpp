// The raw picture stream of a dump-input answer, arriving in blocks of the
// sizes the first input byte picks; chunks are taken as the engine takes
// them. The next 24 bytes also give a rectangle and a picture size to clamp.
#include "fuzz/vekFuzz.h"

#include "Tarn-Common/utils/tr4cRawChunkReader.h"

#include <QRect>
#include <QSize>

#include <cstring>

using namespace Vek;

namespace {

void clampRectangle(const QByteArray& bytes)
{
    qint32 values[6] = {};
    std::memcpy(values, bytes.constData(), size_t(qMin(bytes.size(), int(sizeof values))));
    QRect rect;
    rect.setCoords(values[0], values[1], values[2], values[3]);
    const QSize size(values[4], values[5]);
    clampRectToSize(rect, size);
    // Inside the picture, or empty at its origin when the picture is.
    VEK_FUZZ_CHECK(rect.left() >= 0 && rect.top() >= 0 && rect.width() >= 0 && rect.height() >= 0);
    VEK_FUZZ_CHECK(qint64(rect.left()) + rect.width() <= qMax(qint64(size.width()), qint64(1)));
    VEK_FUZZ_CHECK(qint64(rect.top()) + rect.height() <= qMax(qint64(size.height()), qint64(1)));
    if (size.width() <= 0)
        VEK_FUZZ_CHECK(rect.width() == 0);
    if (size.height() <= 0)
        VEK_FUZZ_CHECK(rect.height() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = vekFuzzBytes(data, size);
    if (bytes.isEmpty())
        return 0;
    clampRectangle(bytes.mid(1));

    const int blockSize = quint8(bytes.at(0)) % 64 + 1;
    tr4cRawChunkReader reader;
    qint64 buffered = 0;
    for (int at = 1; at < bytes.size(); at += blockSize) {
        const QByteArray block = bytes.mid(at, blockSize);
        reader.append(block);
        buffered += block.size();
        for (;;) {
            const qint64 length = reader.chunkLength();
            VEK_FUZZ_CHECK(length >= -1 && length <= qint64(0xFFFFFFFF));
            VEK_FUZZ_CHECK((length == -1) == (reader.bufferedSize() < tr4cRawChunkReader::HeaderSize));
            const QByteArray chunk = reader.takeChunk();
            if (!chunk.isEmpty()) {
                // A chunk is taken only whole, with its header.
                VEK_FUZZ_CHECK(chunk.size() == length);
                buffered -= length + tr4cRawChunkReader::HeaderSize;
            }
            VEK_FUZZ_CHECK(reader.bufferedSize() == buffered);
            if (reader.isComplete()) {
                reader.clear();
                buffered = 0;
            }
            if (chunk.isEmpty())
                break;
        }
    }
    return 0;
}
