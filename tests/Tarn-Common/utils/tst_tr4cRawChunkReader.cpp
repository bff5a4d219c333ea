/*
 * Tests a reader that collects a byte stream and hands out its chunks one at a time, along with a
 * helper that limits a rectangle to a picture's size. A chunk is an 8-byte header, with the length
 * in its first four bytes, followed by the data; a length of 0 ends the stream. Bytes go in
 * through the constructor or append(), and takeChunk() removes a chunk from the front or, when
 * none is whole, gives an empty array and leaves the buffer alone.
 */
#include "Tarn-Common/utils/tr4cRawChunkReader.h"

#include <QtTest>

#include <climits>

using namespace Vek;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Header with the length, 4 bytes not interpreted, then the data.
QByteArray chunk(const QByteArray& rData)
{
    // The lowest byte goes first: 200 gives C8 00 00 00, and 200 data bytes make a chunk of 208.
    const quint32 length = quint32(rData.size());
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((length >> shift) & 0xFF));
    return bytes + hex("DEADBEEF") + rData;
}

} // namespace

class tst_tr4cRawChunkReader : public QObject
{
    Q_OBJECT
private slots:
    // The length is unsigned 32-bit little-endian; no value turns negative.
    void chunkLength_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("complete");
        QTest::newRow("empty") << QByteArray() << qint64(-1) << false;
        // The four length bytes are there, but the header is one byte short, so the length still
        // counts as unknown: -1.
        QTest::newRow("seven bytes") << hex("C8000000000000") << qint64(-1) << false;
        QTest::newRow("200") << hex("C800000000000000") << qint64(200) << false;
        // 0x64 is the second byte, so 100 x 256 = 25600; read in the other byte order it would be
        // a different number.
        QTest::newRow("25600") << hex("0064000000000000") << qint64(25600) << false;
        QTest::newRow("2^31 stays positive") << hex("0000008000000000") << qint64(2147483648LL) << false;
        QTest::newRow("2^32 - 1") << hex("FFFFFFFF00000000") << qint64(4294967295LL) << false;
        // The four bytes after the zero length are not zero here, and must not matter.
        QTest::newRow("end marker") << hex("0000000012345678") << qint64(0) << true;
    }
    void chunkLength()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(qint64, length);
        QFETCH(bool, complete);
        tr4cRawChunkReader reader(buffer);
        QCOMPARE(reader.chunkLength(), length);
        QCOMPARE(reader.isComplete(), complete);
        // Nothing whole to take: the buffer stays as it is.
        QVERIFY(reader.takeChunk().isEmpty());
        // This holds for the end marker too: it is recognised but not removed.
        QCOMPARE(reader.bufferedSize(), buffer.size());
    }

    // A chunk is taken only once all its data is there.
    void takeChunkWaitsForTheWholeChunk()
    {
        const QByteArray data = QByteArray(200, 'p');
        const QByteArray stream = chunk(data);
        tr4cRawChunkReader reader;
        // 207 of the 208 bytes: the length is readable, the data one byte short.
        reader.append(stream.left(stream.size() - 1));
        QCOMPARE(reader.chunkLength(), qint64(200));
        QVERIFY(reader.takeChunk().isEmpty());
        QCOMPARE(reader.bufferedSize(), stream.size() - 1);
        reader.append(stream.right(1));
        QCOMPARE(reader.takeChunk(), data);
        QCOMPARE(reader.bufferedSize(), 0);
        QCOMPARE(reader.chunkLength(), qint64(-1));
    }

    // A length near the top of the range with few bytes behind it must not
    // wrap around into a "whole" chunk.
    void hugeLengthIsNeverWhole_data()
    {
        QTest::addColumn<QByteArray>("header");
        // Adding the 8 header bytes to INT_MAX - 4 passes the top of a 32-bit int and would turn
        // negative, and 2^32 - 1 would wrap to 7. Either would seem to fit into the 72 bytes
        // buffered here.
        QTest::newRow("INT_MAX - 4") << hex("FBFFFF7F00000000");
        QTest::newRow("INT_MAX") << hex("FFFFFF7F00000000");
        QTest::newRow("2^32 - 1") << hex("FFFFFFFF00000000");
    }
    void hugeLengthIsNeverWhole()
    {
        QFETCH(QByteArray, header);
        tr4cRawChunkReader reader(header + QByteArray(64, 'x'));
        QVERIFY(reader.takeChunk().isEmpty());
        QCOMPARE(reader.bufferedSize(), header.size() + 64);
    }

    void chunksOfOneBlockAreTakenInTurn()
    {
        tr4cRawChunkReader reader;
        reader.append(chunk("first") + chunk("second chunk") + hex("0000000000000000"));
        QCOMPARE(reader.takeChunk(), QByteArray("first"));
        // The end marker is already in the buffer, but behind a chunk; it counts only once it is
        // at the front.
        QVERIFY(!reader.isComplete());
        QCOMPARE(reader.takeChunk(), QByteArray("second chunk"));
        QVERIFY(reader.isComplete());
        QVERIFY(reader.takeChunk().isEmpty());
        reader.clear();
        QCOMPARE(reader.bufferedSize(), 0);
        // An empty buffer is not a finished stream: that takes an end marker.
        QVERIFY(!reader.isComplete());
    }

    // QRect corners are inclusive and its width is right - left + 1, so the last column of 1920 is
    // 1919, and an empty rectangle has its right edge one less than its left. Corners 200 and 100
    // therefore end as 200 and 199, width 0.
    void clampRectToSize_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        const QSize hd(1920, 1080);
        QTest::newRow("inside unchanged")
                << QRect(QPoint(100, 100), QPoint(199, 299)) << hd << QRect(QPoint(100, 100), QPoint(199, 299));
        // Both columns are pulled back to 1919, which leaves a strip one pixel wide and not an
        // empty rectangle.
        QTest::newRow("beyond the right edge")
                << QRect(QPoint(2000, 0), QPoint(2100, 9)) << hd << QRect(QPoint(1919, 0), QPoint(1919, 9));
        QTest::newRow("reversed corners become empty")
                << QRect(QPoint(200, 0), QPoint(100, 9)) << hd << QRect(QPoint(200, 0), QPoint(199, 9));
        QTest::newRow("width 0") << QRect(QPoint(10, 10), QPoint(20, 20)) << QSize(0, 1080)
                                 << QRect(QPoint(0, 10), QPoint(-1, 20));
        QTest::newRow("partly outside cut")
                << QRect(QPoint(-50, 1000), QPoint(99, 1199)) << hd << QRect(QPoint(0, 1000), QPoint(99, 1079));
        // The width of this rectangle does not fit into an int, so the limits have to be applied
        // to the corners.
        QTest::newRow("corners at the ends of the int range")
                << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)) << hd
                << QRect(QPoint(0, 0), QPoint(1919, 1079));
    }
    void clampRectToSize()
    {
        QFETCH(QRect, rect);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        // The qualifier is needed because this slot has the same name and would hide the function.
        // The rectangle is changed in place.
        Vek::clampRectToSize(rect, size);
        QCOMPARE(rect, expected);
    }
};

QTEST_GUILESS_MAIN(tst_tr4cRawChunkReader)
#include "tst_tr4cRawChunkReader.moc"
