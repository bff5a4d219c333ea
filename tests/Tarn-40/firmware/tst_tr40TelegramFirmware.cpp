/*
 * Checks the firmware telegrams byte by byte, first against hand-written messages and then against
 * a second codec. Requests are built through their setters, serialized and compared with hex
 * literals. Replies are laid out by hand at fixed offsets, parsed, and read back through the
 * getters. The last test draws random values, lets the application classes and simFirmwareMessage
 * encode the same request, and parses replies that the simulator encoded. All messages share an
 * 8-byte header whose last four bytes hold a length, least significant byte first.
 */
#include "Tarn-40/firmware/tr40ResponseFirmware_Discover.h"
#include "Tarn-40/firmware/tr40ResponseFirmware_ReadMemory.h"
#include "Tarn-40/firmware/tr40TelegramFirmware.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_Discover.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_ReadMemory.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_RelocateFlash.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_WriteFlash.h"
#include "tools/simulator/simFirmwareMessage.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>

using namespace Vek;

// QtTest keeps table cells as variants, so the builder function type must be known to the
// meta-type system before it can be a column.
Q_DECLARE_METATYPE(std::function<QByteArray()>)

namespace {

QByteArray hex(const char* pText)
{
    return QByteArray::fromHex(pText);
}

// Draws one number per byte, so the size decides how far the generator advances; a size of 0 gives
// an empty array and draws nothing.
QByteArray randomBytes(QRandomGenerator& rRandom, int iSize)
{
    QByteArray bytes(iSize, '\0');
    for (char& byte : bytes)
        byte = char(rRandom.bounded(256));
    return bytes;
}

} // namespace

class tst_tr40TelegramFirmware : public QObject
{
    Q_OBJECT

private slots:
    void serializesAsTheDeviceExpects_data()
    {
        // Each row carries a function instead of finished bytes, so the telegram is built inside
        // the test function and not while the table is filled.
        QTest::addColumn<std::function<QByteArray()>>("build");
        QTest::addColumn<QByteArray>("expected");

        // The text has 14 characters and two zeros, 16 bytes (0x10 in the length field). The
        // explicit size keeps the zeros, which a plain C string conversion would cut off. With the
        // header that makes 24 bytes.
        QTest::newRow("discover, 24 bytes")
                << std::function<QByteArray()>([] { return tr40TelegramFirmware_Discover().serialize(); })
                << hex("1000010010000000") + QByteArray("Vek Key Server\0\0", 16);
        // Two little-endian words follow the header, address first: 0x00100000 becomes 00 00 10 00
        // and 65536 becomes 00 00 01 00, so the payload length is 8.
        QTest::newRow("read 65536 bytes at 0x00100000")
                << std::function<QByteArray()>([] {
                       tr40TelegramFirmware_ReadMemory read;
                       read.setAddress(0x00100000);
                       read.setLength(65536);
                       return read.serialize();
                   })
                << hex("10000a01080000000000100000000100");
        // The payload is a count word and 16 bytes per entry, 4 + 16 = 20 = 0x14. An entry is four
        // little-endian words, so 0x1DFE00 appears as 00 fe 1d 00.
        QTest::newRow("relocate one entry, 28 bytes")
                << std::function<QByteArray()>([] {
                       tr40TelegramFirmware_RelocateFlash relocate;
                       relocate.appendBlock(tr4cFirmwareRelocateBlock(0x02000000, 0x00000000, 0x1DFE00, 1));
                       return relocate.serialize();
                   })
                << hex("10000b0114000000" "01000000" "00000002" "00000000" "00fe1d00" "01000000");
        // The header counts 12 bytes of fixed fields and 3 of data, 0x0f. The length word still
        // says 65536, because it comes from setLength() and not from the size of the data. The
        // flag is not set here and goes out as 1.
        QTest::newRow("write flash: head of 20 bytes, then the data")
                << std::function<QByteArray()>([] {
                       tr40TelegramFirmware_WriteFlash write;
                       write.setAddress(0x01010000);
                       write.setLength(65536);
                       write.setData(hex("a1b2c3"));
                       return write.serialize();
                   })
                << hex("100006010f000000" "00000101" "01000000" "00000100" "a1b2c3");
        // The setter order does not decide the layout: the flag is set first but is sent as the
        // second word. Without data the payload is just the three words, 0x0c.
        QTest::newRow("write flash, flag 0 lands between address and length")
                << std::function<QByteArray()>([] {
                       tr40TelegramFirmware_WriteFlash write;
                       write.setFlag(0);
                       write.setAddress(0xFFFFFF00u);
                       write.setLength(0x100);
                       return write.serialize();
                   })
                << hex("100006010c000000" "00ffffff" "00000000" "00010000");
        // Two entries give 4 + 2 * 16 = 36 = 0x24 bytes, and the count word says 2.
        QTest::newRow("relocate two entries in list order")
                << std::function<QByteArray()>([] {
                       tr40TelegramFirmware_RelocateFlash relocate;
                       relocate.setBlocks({{1, 2, 3, 1}, {4, 5, 6, 0}});
                       return relocate.serialize();
                   })
                << hex("10000b0124000000" "02000000" "01000000020000000300000001000000"
                       "04000000050000000600000000000000");
    }
    void serializesAsTheDeviceExpects()
    {
        QFETCH(std::function<QByteArray()>, build);
        QFETCH(QByteArray, expected);
        // Hex text on both sides makes a mismatch readable in the failure message.
        QCOMPARE(build().toHex(), expected.toHex());
    }

    // Each setter leaves the header's payload length equal to the payload.
    void settersKeepThePayloadLength()
    {
        tr40TelegramFirmware_WriteFlash write;
        // A new write already holds its three words, address, flag and length, before any data is
        // set.
        QCOMPARE(write.payloadLength(), 12u);
        write.setData(QByteArray(65536, 'x'));
        QCOMPARE(write.payloadLength(), 12u + 65536u);
        // Setting data again replaces the earlier block: 12 + 3 = 15, with nothing left of the
        // 65536 bytes.
        write.setData(QByteArray(3, 'y'));
        QCOMPARE(write.payloadLength(), 15u);
        // setLength() fills a word inside the payload and must leave the header's own length
        // alone.
        write.setLength(65536);
        QCOMPARE(write.payloadLength(), 15u);
        QCOMPARE(write.serialize().size(), 8 + 15);
        // The message has 23 bytes here, so getting exactly 20 back pins HeadSize to the 8-byte
        // header plus the 12 bytes of fixed words.
        QCOMPARE(write.serialize().left(tr40TelegramFirmware_WriteFlash::HeadSize).size(), 20);

        tr40TelegramFirmware_RelocateFlash relocate;
        // An empty list still sends its count word, hence 4 bytes; each entry adds 16.
        QCOMPARE(relocate.payloadLength(), 4u);
        relocate.appendBlock({1, 2, 3});
        QCOMPARE(relocate.payloadLength(), 20u);
        relocate.appendBlock({4, 5, 6});
        QCOMPARE(relocate.payloadLength(), 36u);
        // An empty list drops both entries and takes the payload back to the count word alone.
        relocate.setBlocks({});
        QCOMPARE(relocate.payloadLength(), 4u);

        // The base class can carry any payload: two raw bytes go out unchanged behind a header
        // that counts 2.
        tr40TelegramFirmware base;
        base.setMessage(tr40TelegramFirmware::ReadMemory);
        base.setPayload(hex("0102"));
        QCOMPARE(base.serialize().toHex(), hex("10000a01020000000102").toHex());
    }

    void parseStatuses_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("headerStatus");
        QTest::addColumn<int>("replyStatus");

        // Status 1 means fewer bytes than the 8-byte header. Status 2, given by the reply classes
        // only, means the header is there but the message is shorter than 156 bytes. 155 and 156
        // are the two sides of that limit.
        QTest::newRow("7 bytes") << 7 << 1 << 1;
        QTest::newRow("8 bytes") << 8 << 0 << 2;
        QTest::newRow("155 bytes") << 155 << 0 << 2;
        QTest::newRow("156 bytes") << 156 << 0 << 0;
    }
    void parseStatuses()
    {
        QFETCH(int, size);
        QFETCH(int, headerStatus);
        QFETCH(int, replyStatus);
        QByteArray bytes(size, '\0');
        // The header announces 0x94 = 148 payload bytes, which fits only the 156-byte row. The
        // 8-byte row must still give header status 0, so the header parse does not compare the
        // announced length with the bytes received.
        if (size >= 8)
            bytes.replace(0, 8, hex("10010a0194000000"));

        tr40TelegramFirmware header;
        header.setPayload(hex("aabb"));
        QCOMPARE(header.parse(bytes), headerStatus);
        // The header parse never touches the payload.
        QCOMPARE(header.payload(), hex("aabb"));
        tr40ResponseFirmware_Discover discover;
        QCOMPARE(discover.parse(bytes), replyStatus);
        tr40ResponseFirmware_ReadMemory read;
        QCOMPARE(read.parse(bytes), replyStatus);
        // A failed header parse promises nothing about the fields, so they are checked only after
        // a success.
        if (headerStatus == 0) {
            QCOMPARE(header.version(), quint8(0x10));
            QCOMPARE(header.type(), quint8(1));
            QCOMPARE(header.message(), int(tr40TelegramFirmware::ReadMemory));
            QCOMPARE(header.payloadLength(), 0x94u);
        }
    }

    // Fills a reply of the smallest accepted size at chosen offsets and leaves the rest zero. The
    // texts must come back at their full field width, zeros included, so callers that want the
    // bare text have to trim it themselves.
    void discoverReplyKeepsZeroPadding()
    {
        QByteArray reply(156, '\0');
        reply.replace(0, 8, hex("1001010094000000"));
        reply.replace(8, 4, hex("78563412"));
        reply.replace(12, 7, "Tarn-40");
        // The port is little-endian too, 34 12 for 0x1234, while the six address bytes behind it
        // keep their order.
        reply.replace(28, 2, hex("3412"));
        reply.replace(30, 6, hex("025434300102"));
        reply.replace(36, 3, "abc");
        reply.replace(76, 1, "z");
        reply.replace(152, 4, hex("efbeadde"));

        tr40ResponseFirmware_Discover discover;
        QCOMPARE(discover.parse(reply), 0);
        QCOMPARE(discover.port(), quint16(0x1234));
        QCOMPARE(discover.macAddress(), tcMacAddress(hex("025434300102")));
        QCOMPARE(discover.word(1), 0x12345678u);
        QCOMPARE(discover.word(7), 0xDEADBEEFu);
        // Seven characters and nine zeros fill the 16-byte field; the explicit size keeps
        // fromLatin1() from stopping at the first zero.
        QCOMPARE(discover.text(1), QString::fromLatin1("Tarn-40\0\0\0\0\0\0\0\0\0", 16));
        QCOMPARE(discover.text(2).size(), 32);
        // The third text starts at offset 76 and is 64 characters wide, one letter and 63 zeros.
        QCOMPARE(discover.text(3), QString::fromLatin1("z") + QString(63, QChar(0)));
    }

    // The data is the size word's worth of bytes from offset 16, never more
    // than the message holds.
    void readMemoryReplyData_data()
    {
        QTest::addColumn<quint32>("size");
        QTest::addColumn<int>("messageSize");
        QTest::addColumn<int>("dataSize");

        // A reply can be longer than its data: only 4 of the 140 bytes behind offset 16 belong to
        // the result here.
        QTest::newRow("size below the padding") << 4u << 156 << 4;
        QTest::newRow("size exactly the rest") << 140u << 156 << 140;
        // The size word asks for 1000 bytes but 200 - 16 = 184 are there, so the data ends with
        // the message.
        QTest::newRow("size past the message") << 1000u << 200 << 184;
        // As a signed 32-bit number this size would be -1, so the row covers the limit being taken
        // without a sign error.
        QTest::newRow("size of 4 GiB - 1") << 0xFFFFFFFFu << 156 << 140;
        // The addition binds tighter than the stream operator, so the message size is 65552.
        QTest::newRow("64 KiB") << 65536u << 16 + 65536 << 65536;
    }
    void readMemoryReplyData()
    {
        QFETCH(quint32, size);
        QFETCH(int, messageSize);
        QFETCH(int, dataSize);
        QByteArray reply(messageSize, '\0');
        // Neighbouring bytes differ in this pattern, so data taken from a shifted offset does not
        // compare equal.
        for (int i = 16; i < messageSize; ++i)
            reply[i] = char(i * 7);
        // The header's length is left at 0 on purpose of the layout: the parse must still succeed,
        // and the data size must come from the size word and the message alone.
        reply.replace(0, 8, hex("10010a0100000000"));
        reply.replace(8, 4, hex("05000000"));
        QByteArray sizeWord;
        tr40TelegramFirmware::appendLE32(sizeWord, size);
        reply.replace(12, 4, sizeWord);

        tr40ResponseFirmware_ReadMemory read;
        QCOMPARE(read.parse(reply), 0);
        QCOMPARE(read.result(), 5u);
        // The getter gives the size word as received, even where data() is shorter.
        QCOMPARE(read.size(), size);
        QCOMPARE(read.data(), reply.mid(16, dataSize));
    }

    // The application's classes and the simulator's own codec agree, both
    // ways, on random messages.
    void agreesWithTheSimulatorCodec()
    {
        // A fixed seed gives the same messages on each run, so a failing round can be repeated.
        QRandomGenerator random(20240517);
        for (int round = 0; round < 1000; ++round) {
            const quint32 a = random.generate(), b = random.generate(), c = random.generate();
            simFirmwareMessage expected;
            QByteArray sent;
            // The round number picks the message kind, so each of the five kinds gets 200 of the
            // 1000 rounds.
            switch (round % 5) {
            case 0:
                sent = tr40TelegramFirmware_Discover().serialize();
                expected = simFirmwareMessage::discoverRequest();
                break;
            case 1: {
                tr40TelegramFirmware_ReadMemory read;
                // Length before address, the reverse of their order on the wire, so the setters
                // must write to fixed places.
                read.setLength(b);
                read.setAddress(a);
                sent = read.serialize();
                expected = simFirmwareMessage::readMemoryRequest(a, b);
                break;
            }
            case 2: {
                // From 0 to 299 bytes, so a write without data can occur as well.
                const QByteArray data = randomBytes(random, int(random.bounded(300)));
                tr40TelegramFirmware_WriteFlash write;
                // The data goes in first, and the words set afterwards must still land in front of
                // it. The length word is an unrelated random number, as neither codec derives it
                // from the data.
                write.setData(data);
                write.setAddress(a);
                write.setLength(c);
                write.setFlag(b & 1);
                sent = write.serialize();
                expected = simFirmwareMessage::writeFlashRequest(a, b & 1, c, data);
                break;
            }
            case 3: {
                QList<tr4cFirmwareRelocateBlock> blocks;
                QList<simFirmwareMessage::Relocation> entries;
                // Counting down from 0 to 3 through zero gives one to four entries, never an empty
                // list.
                for (int i = int(random.bounded(4)); i >= 0; --i) {
                    // Each value is drawn in its own declaration, which fixes the order of the
                    // draws; as function arguments their order would be unspecified.
                    const quint32 s = random.generate(), d = random.generate(), n = random.generate(), f = random.bounded(2);
                    blocks.append(tr4cFirmwareRelocateBlock(s, d, n, f));
                    entries.append({s, d, n, f});
                }
                tr40TelegramFirmware_RelocateFlash relocate;
                relocate.setBlocks(blocks);
                sent = relocate.serialize();
                expected = simFirmwareMessage::relocateFlashRequest(entries);
                QCOMPARE(expected.relocations().size(), blocks.size());
                break;
            }
            case 4: {
                // Replies the other way: the simulator encodes, the application parses.
                const auto mode = (b & 1) ? simFirmwareMessage::LengthMode_HeaderIncluded
                                          : simFirmwareMessage::LengthMode_PayloadOnly;
                const QByteArray data = randomBytes(random, int(random.bounded(400)));
                const QByteArray readReply = simFirmwareMessage::readMemoryReply(a, data, mode).encode();
                tr40ResponseFirmware_ReadMemory read;
                QCOMPARE(read.parse(readReply), 0);
                QCOMPARE(read.type(), quint8(1));
                QCOMPARE(read.message(), int(tr40TelegramFirmware::ReadMemory));
                // The length field has two readings. For a 156-byte reply it says 148 when it
                // counts the payload only and 156 when it counts the header too.
                QCOMPARE(read.payloadLength(), quint32(readReply.size() - (mode == simFirmwareMessage::LengthMode_PayloadOnly ? 8 : 0)));
                QCOMPARE(read.result(), a);
                QCOMPARE(read.size(), quint32(data.size()));
                // The same data must come out in both length modes, since it is cut by the size
                // word and not by the header's length.
                QCOMPARE(read.data(), data);

                const QByteArray mac = randomBytes(random, 6);
                const QByteArray discoverReply = simFirmwareMessage::discoverReply(quint16(c), mac, mode).encode();
                tr40ResponseFirmware_Discover discover;
                QCOMPARE(discover.parse(discoverReply), 0);
                QCOMPARE(discover.message(), int(tr40TelegramFirmware::Discover));
                QCOMPARE(discover.port(), quint16(c));
                QCOMPARE(discover.macAddress(), tcMacAddress(mac));
                // Goes on to the next round. A break would reach the request checks below, for
                // which this case has filled neither side.
                continue;
            }
            }
            QCOMPARE(sent.toHex(), expected.encode().toHex());
            simFirmwareMessage decoded;
            QVERIFY(decoded.decodeHeader(sent));
            // Only the header is decoded above, so the payload is attached by hand before the
            // request is checked as a whole.
            decoded.payload = sent.mid(8);
            QCOMPARE(decoded.code, expected.code);
            // Requests always count the payload only, unlike the replies with their two modes.
            QCOMPARE(decoded.payloadLength, quint32(sent.size() - 8));
            // The discover request passes the simulator's strict checks.
            if (round % 5 == 0)
                QCOMPARE(decoded.requestErrors(), QStringList());
        }
    }
};

// A QCoreApplication is enough here. The moc output is included below because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_tr40TelegramFirmware)
#include "tst_tr40TelegramFirmware.moc"
