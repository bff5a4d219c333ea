#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

namespace Vek {

// Cuts the raw picture stream that answers a dump-input request into chunks:
//   n (4 bytes, little-endian, unsigned), 4 bytes not interpreted, n data bytes
// A header with n = 0 marks the end of the stream. Lengths are kept in 64
// bits: n comes from the network and may be anything up to 2^32 - 1.
class tr4cRawChunkReader
{
public:
    explicit tr4cRawChunkReader(const QByteArray& rInitial = QByteArray());
    virtual ~tr4cRawChunkReader();

    void append(const QByteArray& rBytes);
    // n of the chunk at the front, or -1 while its header is incomplete.
    qint64 chunkLength() const;
    // The data of the front chunk once it is whole (and removed from the
    // buffer); empty otherwise, leaving the buffer unchanged.
    QByteArray takeChunk();
    // The front header is the end marker.
    bool isComplete() const;
    void clear();

    // Bytes received and not yet taken.
    int bufferedSize() const { return m_buffer.size(); }

    static constexpr int HeaderSize = 8;

private:
    QByteArray m_buffer;
};

// Moves and shrinks the rectangle (right and bottom inclusive) so that it
// lies inside a picture of the size; what does not fit becomes empty
// (width or height 0) at the clamped corner.
void clampRectToSize(QRect& rRect, const QSize& rSize);

} // namespace Vek
