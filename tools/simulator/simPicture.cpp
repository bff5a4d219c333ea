/*
 * Draws a test card pixel by pixel, encodes it as JPEG in memory and cuts encoded data into
 * numbered chunks for sending. Drawing and cutting are independent: chunks() takes any bytes, and
 * an empty picture still yields an end marker.
 */
#include "tools/simulator/simPicture.h"

#include <QBuffer>
#include <QImage>

namespace Vek {

QByteArray simPicture::jpeg(int iInput, const QSize& rSize, int iQuality)
{
    if (rSize.isEmpty())
        return QByteArray();
    QImage image(rSize, QImage::Format_RGB32);
    if (image.isNull())
        return QByteArray();

    // Colour bars over the upper two thirds, a grey ramp below, and a white
    // marker whose place tells the inputs apart.
    static const QRgb bars[] = { qRgb(192, 192, 192), qRgb(192, 192, 0), qRgb(0, 192, 192), qRgb(0, 192, 0),
                                 qRgb(192, 0, 192),   qRgb(192, 0, 0),   qRgb(0, 0, 192),   qRgb(16, 16, 16) };
    const int width = rSize.width();
    const int height = rSize.height();
    // At 640x480 the bars take 320 rows and the marker is 60 pixels wide, starting at row 320 +
    // (160 - 60) / 2 = 370. It starts at column 520 for input 2 and at column 60 for any other.
    const int barsHeight = height * 2 / 3;
    const int markerSize = qMax(1, height / 8);
    const int markerLeft = iInput == 2 ? width - 2 * markerSize : markerSize;
    const int markerTop = barsHeight + (height - barsHeight - markerSize) / 2;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (y < barsHeight) {
                // x stays below the width, so the index stays within 0..7; at width 640 each bar
                // is 80 pixels wide.
                line[x] = bars[x * 8 / width];
            } else if (x >= markerLeft && x < markerLeft + markerSize && y >= markerTop
                       && y < markerTop + markerSize) {
                line[x] = qRgb(255, 255, 255);
            } else {
                const int level = x * 255 / width;
                line[x] = qRgb(level, level, level);
            }
        }
    }

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", qBound(1, iQuality, 100)))
        return QByteArray();
    return data;
}

QByteArray simPicture::chunkHeader(quint32 iLength, quint32 iSequence)
{
    QByteArray header;
    for (quint32 value : { iLength, iSequence }) {
        for (int shift = 0; shift < 32; shift += 8)
            header.append(char((value >> shift) & 0xFF));
    }
    return header;
}

QList<QByteArray> simPicture::chunks(const QByteArray& rData, int iChunkSize)
{
    QList<QByteArray> transfer;
    // A size of 0 would keep the loop from advancing.
    const int size = qMax(1, iChunkSize);
    quint32 sequence = 0;
    for (int offset = 0; offset < rData.size(); offset += size) {
        const QByteArray data = rData.mid(offset, size);
        // 2500 bytes at size 1000 give chunks of 1000, 1000 and 500 numbered 0 to 2, then a marker
        // carrying 3.
        transfer.append(chunkHeader(quint32(data.size()), sequence++) + data);
    }
    transfer.append(chunkHeader(0, sequence));
    return transfer;
}

} // namespace Vek
