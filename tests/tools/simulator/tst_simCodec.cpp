/*
 * Pins the bytes of control frames and discovery datagrams, with no socket or device involved. Qt
 * Test calls a _data() method first and then runs the method of the same name once per row; QFETCH
 * reads the columns by name and type, so both halves must agree. The vector tests work in both
 * directions: they build bytes from fields and compare them, then parse the same bytes and compare
 * the fields. The refusal tests fix which status a damaged input gets, so they also fix the order
 * in which the parsers check.
 */
#include "tools/simulator/simControlFrame.h"
#include "tools/simulator/simDiscoveryDatagram.h"

#include <QtTest>

using namespace Vek;

// The simulator's own codec against the published byte vectors.
class tst_simCodec : public QObject
{
    Q_OBJECT
private slots:
    // A wire row is a two-byte big-endian length that counts itself, then AA, a length byte, the
    // command, the parameters and a checksum. The length byte counts command, parameters and
    // checksum. The checksum is the low byte of the sum of command and parameters. For command 28
    // with parameter 2 that gives length byte 3, checksum 1C + 02 = 1E and envelope length 2 + 5 =
    // 7.
    void controlFrameVectors_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("device status") << 46 << QVector<int>{} << QByteArray::fromHex("0006aa022e2e");
        // Without parameters the checksum is the command itself, so A7 appears twice.
        QTest::newRow("genlock configuration, checksum equals command")
                << 167 << QVector<int>{} << QByteArray::fromHex("0006aa02a7a7");
        QTest::newRow("discover mac address") << 28 << QVector<int>{ 2 } << QByteArray::fromHex("0007aa031c021e");
        QTest::newRow("discover name") << 28 << QVector<int>{ 17 } << QByteArray::fromHex("0007aa031c112d");
        QTest::newRow("preset load slot 1") << 25 << QVector<int>{ 2, 1 } << QByteArray::fromHex("0008aa041902011c");
        QTest::newRow("preset save slot 4") << 25 << QVector<int>{ 1, 4 } << QByteArray::fromHex("0008aa041901041e");
        QTest::newRow("animation status input 1 frame 3")
                << 175 << QVector<int>{ 1, 3 } << QByteArray::fromHex("0008aa04af0103b3");
        // Here the sum passes one byte: 2A + 01 + 03 + C0 + 02 + 1C + 4A + 19 is 16F, of which 6F
        // is sent.
        QTest::newRow("dump input defaults") << 42 << QVector<int>{ 1, 0x03, 0xC0, 0x02, 0x1C, 74, 25 }
                                             << QByteArray::fromHex("000daa092a0103c0021c4a196f");
        // The string carries its own count: 17 selects the string, 3 is the number of bytes that
        // follow. The hex text is split in two literals to set the checksum 57 apart.
        QTest::newRow("set string abc") << 29 << QVector<int>{ 17, 3, 'a', 'b', 'c' }
                                        << QByteArray::fromHex("000baa071d1103616263" "57");
        QTest::newRow("mapping level 2") << 27 << QVector<int>{ 16, 2 } << QByteArray::fromHex("0008aa041b10022d");
        QTest::newRow("multiviewer 2 assignment 1")
                << 36 << QVector<int>{ 2, 2, 1 } << QByteArray::fromHex("0009aa052402020129");
        QTest::newRow("track speed") << 34 << QVector<int>{ 1, 2, 3, 0x02, 0x34, 0x01, 0x00, 5 }
                                     << QByteArray::fromHex("000eaa0a2201020302340100" "0564");
        // After input and frame come eight big-endian 16-bit values, left, right, top, bottom for
        // the start and again for the end: 0x0064 is 100 and 0x0563 is 1379. The length byte is
        // 0x14, which is 1 + 18 + 1.
        QTest::newRow("track rectangle")
                << 33
                << QVector<int>{ 1,    1,    0x00, 0x64, 0x05, 0x63, 0x00, 0xC8, 0x03, 0x97,
                                 0x00, 0x00, 0x1D, 0xFF, 0x00, 0x00, 0x10, 0xDF }
                << QByteArray::fromHex("0018aa142101010064056300c8039700001dff000010df5c");
    }
    void controlFrameVectors()
    {
        QFETCH(int, command);
        QFETCH(QVector<int>, parameters);
        QFETCH(QByteArray, wire);

        QCOMPARE(simControlFrame::envelope(simControlFrame(command, parameters).serialize()), wire);
        // envelopeLength() reports the full size with the two length bytes included, so it equals
        // the size of the whole wire row.
        QCOMPARE(simControlFrame::envelopeLength(wire), wire.size());

        simControlFrame parsed;
        // parse() takes the bare frame, so the two envelope bytes are cut off first.
        QCOMPARE(parsed.parse(wire.mid(2)), int(simControlFrame::Status_Ok));
        QCOMPARE(parsed.command(), command);
        QCOMPARE(parsed.parameters(), parameters);
    }

    // Values wider than a byte are reduced, not refused: command 0x12E is sent as 2E, and the
    // checksum 2E + FF = 12D becomes 2D. The last two checks cover the envelope's lower limits: an
    // empty frame still gets a length of 2, and a single byte is too short to hold a length, which
    // gives -1.
    void controlFrameSendsLowBytes()
    {
        // 0x1FF goes out as FF and is summed as FF.
        QCOMPARE(simControlFrame(0x12E, { 0x1FF }).serialize(), QByteArray::fromHex("aa032eff2d"));
        QCOMPARE(simControlFrame::envelope(QByteArray()), QByteArray::fromHex("0002"));
        QCOMPARE(simControlFrame::envelopeLength(QByteArray::fromHex("00")), -1);
    }

    void controlFrameRefused_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << QByteArray() << int(simControlFrame::Status_NoStart);
        QTest::newRow("no start byte") << QByteArray::fromHex("002e2e") << int(simControlFrame::Status_NoStart);
        // A complete valid frame starts at the third byte, yet parse() does not search for it.
        QTest::newRow("leading garbage is not skipped")
                << QByteArray::fromHex("0011aa022e2e") << int(simControlFrame::Status_NoStart);
        QTest::newRow("start byte alone") << QByteArray::fromHex("aa") << int(simControlFrame::Status_Size);
        QTest::newRow("checksum byte missing") << QByteArray::fromHex("aa05190201") << int(simControlFrame::Status_Size);
        // One byte does follow, as announced, but a frame needs at least two, command and
        // checksum.
        QTest::newRow("length byte 1") << QByteArray::fromHex("aa0100") << int(simControlFrame::Status_Size);
        QTest::newRow("length byte 0x80") << QByteArray::fromHex("aa802e2e") << int(simControlFrame::Status_Size);
        // parse() expects exactly one frame, so a surplus byte is an error here, unlike in the
        // discovery parser.
        QTest::newRow("bytes after the frame") << QByteArray::fromHex("aa022e2e00") << int(simControlFrame::Status_Size);
        QTest::newRow("checksum off by one") << QByteArray::fromHex("aa022e2f") << int(simControlFrame::Status_Checksum);
    }
    void controlFrameRefused()
    {
        QFETCH(QByteArray, package);
        QFETCH(int, status);
        // Several packages carry command 46 themselves, so the command alone could not show an
        // overwrite. The parameter 7 can, since those packages have no parameters.
        simControlFrame frame(46, { 7 });
        QCOMPARE(frame.parse(package), status);
        // A refused package leaves the frame as it was.
        QCOMPARE(frame.command(), 46);
        QCOMPARE(frame.parameters(), QVector<int>{ 7 });
    }

    // The length counts the whole datagram, itself included. Category, command, an optional
    // six-byte MAC, the request name and the parameters follow without separators or a terminating
    // zero. GET_MODEL with a MAC is 4 + 6 + 9 = 19 bytes, hence 0x13.
    void discoveryRequestVectors_data()
    {
        const QByteArray mac = QByteArray::fromHex("001122334455");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("mac");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("broadcast ETH_REQ") << 0x80 << 0 << QByteArray() << QVector<int>{}
                                           << QByteArray::fromHex("000b80004554485f524551");
        QTest::newRow("unicast ETH_REQ") << 0x81 << 0 << QByteArray() << QVector<int>{}
                                         << QByteArray::fromHex("000b81004554485f524551");
        QTest::newRow("GET_MODEL for a MAC") << 0x80 << 64 << mac << QVector<int>{}
                                             << QByteArray::fromHex("00138040001122334455") + QByteArray("GET_MODEL");
        QTest::newRow("SET_IPADR") << 0x81 << 3 << QByteArray() << QVector<int>{ 192, 168, 0, 10, 192, 168, 0, 1 }
                                   << QByteArray::fromHex("00158103") + QByteArray("SET_IPADR")
                                              + QByteArray::fromHex("c0a8000ac0a80001");
        QTest::newRow("GET_PRESET_NAME") << 0x81 << 68 << QByteArray() << QVector<int>{ 1 }
                                         << QByteArray::fromHex("00148144") + QByteArray("GET_PRESET_NAME")
                                                    + QByteArray::fromHex("01");
    }
    void discoveryRequestVectors()
    {
        QFETCH(int, category);
        QFETCH(int, command);
        QFETCH(QByteArray, mac);
        QFETCH(QVector<int>, parameters);
        QFETCH(QByteArray, wire);

        QCOMPARE(simDiscoveryDatagram::request(category, command, mac, parameters), wire);
        simDiscoveryDatagram parsed;
        // The extra FF lies beyond the announced length. It must neither fail the parse nor turn
        // up among the parameters compared below.
        QCOMPARE(parsed.parse(wire + QByteArray::fromHex("ff")), int(simDiscoveryDatagram::Status_Ok));
        QCOMPARE(parsed.category(), category);
        QCOMPARE(parsed.command(), command);
        QCOMPARE(parsed.macAddress(), mac);
        QCOMPARE(parsed.parameters(), parameters);
    }

    void discoveryRequestRefused_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("status");
        // Length, category and command need four bytes; with three there is no full header.
        QTest::newRow("three bytes") << QByteArray::fromHex("000b80") << int(simDiscoveryDatagram::Status_Short);
        // The length says 16, but only 11 bytes are there.
        QTest::newRow("length beyond the datagram")
                << QByteArray::fromHex("001080004554485f524551") << int(simDiscoveryDatagram::Status_Short);
        QTest::newRow("reply category") << QByteArray::fromHex("000b82004554485f524551")
                                        << int(simDiscoveryDatagram::Status_Unknown);
        QTest::newRow("firmware version request")
                << QByteArray::fromHex("00048101") << int(simDiscoveryDatagram::Status_Unknown);
        // The last letter is 0x50 instead of 0x51, so the name differs although its size and the
        // command fit.
        QTest::newRow("wrong name") << QByteArray::fromHex("000b81004554485f524550")
                                    << int(simDiscoveryDatagram::Status_Name);
        // The length is right for this content, 4 + 9 = 13. What is absent is the MAC that the
        // accepted GET_MODEL row with category 0x80 carries.
        QTest::newRow("targeted request without its MAC")
                << QByteArray::fromHex("000d8040") + QByteArray("GET_MODEL") << int(simDiscoveryDatagram::Status_Name);
        // The full name is in the datagram, but a length of 8 leaves just four bytes of it, ETH_.
        // The parser has to stop at the length and not at the end of the data.
        QTest::newRow("name cut by the length") << QByteArray::fromHex("000881004554485f524551")
                                                << int(simDiscoveryDatagram::Status_Name);
    }
    void discoveryRequestRefused()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, status);
        simDiscoveryDatagram parsed;
        QCOMPARE(parsed.parse(datagram), status);
    }

    // A reply has no request name and no MAC: category and command as given, then the payload. Two
    // payload bytes make a length of 4 + 2 = 6, and an empty payload leaves the four header bytes.
    void discoveryReplyVectors()
    {
        QCOMPARE(simDiscoveryDatagram::reply(0x81, 67, QByteArray::fromHex("0502")), QByteArray::fromHex("000681430502"));
        QCOMPARE(simDiscoveryDatagram::reply(0x80, 64, QByteArray::fromHex("01020304")),
                 QByteArray::fromHex("0008804001020304"));
        QCOMPARE(simDiscoveryDatagram::reply(0x81, 67, QByteArray()), QByteArray::fromHex("00048143"));
    }
};

// Runs the tests with a QCoreApplication. The class has Q_OBJECT inside a source file, so the
// generated moc file must be included after it.
QTEST_GUILESS_MAIN(tst_simCodec)
#include "tst_simCodec.moc"
