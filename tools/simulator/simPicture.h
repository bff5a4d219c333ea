#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

namespace Vek {

// The still picture of an input that the device streams after a dump-input
// request: a JPEG test card, cut into length-prefixed raw chunks.
class simPicture
{
public:
    // A JPEG of the given size and quality (1..100); the card differs per
    // input. Empty when the picture cannot be encoded.
    static QByteArray jpeg(int iInput, const QSize& rSize, int iQuality);

    // Chunk header: data length (unsigned 32-bit little-endian), then a
    // 32-bit little-endian sequence number that readers do not interpret.
    static QByteArray chunkHeader(quint32 iLength, quint32 iSequence);

    // The whole transfer: every chunk with its header, then the end marker
    // (a header of length 0 whose second field is the number of chunks).
    static QList<QByteArray> chunks(const QByteArray& rData, int iChunkSize);
};

} // namespace Vek
