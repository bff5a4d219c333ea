/*
 * Collects stream bytes in one buffer and peels whole chunks off its front. takeChunk() and
 * isComplete() both rely on chunkLength() to decode the front header. A separate function fits a
 * rectangle into a picture.
 */
#include "Tarn-Common/utils/tr4cRawChunkReader.h"

#include <QtGlobal>

#include <algorithm>

namespace Vek {

tr4cRawChunkReader::tr4cRawChunkReader(const QByteArray& rInitial) : m_buffer(rInitial) {}

tr4cRawChunkReader::~tr4cRawChunkReader() = default;

void tr4cRawChunkReader::append(const QByteArray& rBytes)
{
    m_buffer.append(rBytes);
}

qint64 tr4cRawChunkReader::chunkLength() const
{
    if (m_buffer.size() < HeaderSize)
        return -1;
    // Going through quint8 keeps bytes from 0x80 up from being sign-extended over the higher ones;
    // 2C 01 00 00 gives 300.
    const auto byte = [this](int iIndex) { return quint32(quint8(m_buffer.at(iIndex))); };
    return qint64(byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24));
}

QByteArray tr4cRawChunkReader::takeChunk()
{
    const qint64 length = chunkLength();
    // Covers the incomplete header (-1) and the end marker (0), which therefore stays at the front
    // until clear().
    if (length < 1 || qint64(m_buffer.size()) < length + HeaderSize)
        return QByteArray();
    // length fits an int here: the buffer holds at least that many bytes.
    const QByteArray chunk = m_buffer.mid(HeaderSize, int(length));
    m_buffer.remove(0, int(length) + HeaderSize);
    return chunk;
}

bool tr4cRawChunkReader::isComplete() const
{
    return chunkLength() == 0;
}

void tr4cRawChunkReader::clear()
{
    m_buffer.clear();
}

void clampRectToSize(QRect& rRect, const QSize& rSize)
{
    // 64-bit: the corners may be anywhere in the int range.
    const qint64 width = rSize.width();
    const qint64 height = rSize.height();
    const qint64 left = std::max<qint64>(0, std::min<qint64>(rRect.left(), width - 1));
    const qint64 top = std::max<qint64>(0, std::min<qint64>(rRect.top(), height - 1));
    // Columns 90 to 120 in a width of 100: min(31, 10) leaves 10, so right becomes 99.
    const qint64 newWidth = std::max<qint64>(0, std::min<qint64>(qint64(rRect.right()) - left + 1, width - left));
    const qint64 newHeight = std::max<qint64>(0, std::min<qint64>(qint64(rRect.bottom()) - top + 1, height - top));
    rRect.setCoords(int(left), int(top), int(left + newWidth - 1), int(top + newHeight - 1));
}

} // namespace Vek
