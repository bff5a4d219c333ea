/*
 * Drives a simulated device over real loopback sockets and checks how its firmware side answers.
 * Discovery goes over UDP and names the TCP port, on which writes, reads and relocations of flash
 * memory follow. The device runs in the same thread as the tests, so it handles a request only
 * while the event loop turns, which the waiting helpers see to. Most checks compare a reply's
 * bytes and then the device's own log, error list and counters. Further tests inject faults, slow
 * the link, delay the reboot or use the sparse memory directly without a device.
 */
#include "tools/simulator/simDevice.h"

#include "tests/vekSlowFunction.h"

#include "tests/vekTestWait.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

using namespace Vek;

// QTestLib passes table columns through QVariant, so a type used in addColumn and QFETCH has to be
// known to the metatype system.
Q_DECLARE_METATYPE(Vek::simFirmwareFault)
Q_DECLARE_METATYPE(Vek::simFirmwareMessage::LengthMode)

// Firmware messages built byte by byte from the wire layout, so that these
// tests do not lean on the simulator's own codec.
namespace {

// Device and client have loopback addresses of their own, so a reply's sender can be told from the
// test's side. The device's MAC is derived from this address, which the discover test relies on.
const QHostAddress Device(QStringLiteral("127.0.0.2"));
const QHostAddress Client(QStringLiteral("127.0.0.1"));
constexpr quint16 DiscoverPort = 18517;

// Lowest byte first: 0x0106 becomes 06 01 00 00.
QByteArray le32(quint32 iValue)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((iValue >> (8 * i)) & 0xFF));
    return bytes;
}

// The inverse of le32, starting from the highest byte: 9C 00 00 00 gives 156. The caller must make
// sure that four bytes exist at the offset. The cast to quint8 keeps bytes from 0x80 up from being
// sign-extended into the bits above.
quint32 word(const QByteArray& rBytes, int iOffset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(rBytes.at(iOffset + i));
    return value;
}

// Header of 8 bytes: version, type, 16-bit code with the low byte first, and a 32-bit length. In
// requests the length counts the payload alone, whichever length mode the device uses for its
// replies. Version and type can be set so that tests can build unsound messages.
QByteArray message(int iCode, const QByteArray& rPayload, int iVersion = 0x10, int iType = 0)
{
    QByteArray bytes;
    bytes.append(char(iVersion));
    bytes.append(char(iType));
    bytes.append(char(iCode & 0xFF));
    bytes.append(char(iCode >> 8));
    return bytes + le32(quint32(rPayload.size())) + rPayload;
}

// The length is given explicitly because the key is 16 bytes with its two closing zeros; built
// from the plain literal, the array would end after 14.
QByteArray discover()
{
    return message(0x0001, QByteArray("Vek Key Server\0\0", 16));
}

// Three words precede the data: address, flag and data length. With the header that makes a head
// of 20 bytes, the point where writesAndReadsBack splits the message.
QByteArray writeFlash(quint32 iAddress, const QByteArray& rData, quint32 iFlag = 1)
{
    return message(0x0106, le32(iAddress) + le32(iFlag) + le32(quint32(rData.size())) + rData);
}

QByteArray readMemory(quint32 iAddress, quint32 iLength)
{
    return message(0x010A, le32(iAddress) + le32(iLength));
}

// The first word is the number of entries, here one. An entry has four words, source, destination,
// size and flag, so the payload is 4 + 16 = 20 bytes.
QByteArray relocate(quint32 iSource, quint32 iDestination, quint32 iSize)
{
    return message(0x010B, le32(1) + le32(iSource) + le32(iDestination) + le32(iSize) + le32(1));
}

// i * 31 alone would repeat every 256 bytes. Adding i >> 8 shifts each block by one, so that a
// block put in the wrong place is noticed: with seed 1, byte 0 is 1 and byte 256 is 2. Different
// seeds keep two images apart.
QByteArray pattern(int iSize, int iSeed)
{
    QByteArray bytes(iSize, '\0');
    for (int i = 0; i < iSize; ++i)
        bytes[i] = char((i * 31 + iSeed + (i >> 8)) & 0xFF);
    return bytes;
}

} // namespace

class tst_simFirmware : public QObject
{
    Q_OBJECT

    std::unique_ptr<simDevice> m_device;
    std::unique_ptr<QUdpSocket> m_udp;
    std::unique_ptr<QTcpSocket> m_tcp;
    // Bytes that have arrived on the TCP connection and have not yet been taken by takeReply.
    QByteArray m_received;

    // The reference belongs to m_device and ends with it; init makes a new device for every test.
    simFirmwareDevice& firmware() { return m_device->firmware(); }

    // Can be called again within a test, as after a reboot. The old socket is destroyed before the
    // buffer is cleared, so nothing from the former connection can end up in front of the new
    // replies.
    bool connectTcp()
    {
        m_tcp.reset(new QTcpSocket);
        m_received.clear();
        connect(m_tcp.get(), &QTcpSocket::readyRead, this, [this]() { m_received += m_tcp->readAll(); });
        m_tcp->connectToHost(Device, firmware().tcpPort());
        return m_tcp->waitForConnected(5000);
    }
    // Flushing hands the bytes to the system at once. The device sees them when the event loop
    // next runs, so several sends in a row may reach it together.
    void send(const QByteArray& rBytes)
    {
        m_tcp->write(rBytes);
        m_tcp->flush();
    }
    // One reply of the reply's own payload-length field, read as the mode
    // says it counts.
    QByteArray takeReply(simFirmwareMessage::LengthMode eMode = simFirmwareMessage::LengthMode_HeaderIncluded)
    {
        // Size of the whole reply, or -1 while the 8 header bytes are incomplete. A 156-byte reply
        // carries 156 in one mode and 148 in the other, where the header's 8 are added here.
        auto total = [this, eMode]() -> int {
            if (m_received.size() < 8)
                return -1;
            return int(word(m_received, 4)) + (eMode == simFirmwareMessage::LengthMode_PayloadOnly ? 8 : 0);
        };
        QElapsedTimer timer;
        timer.start();
        // qWait runs the event loop, in which the device answers and readyRead fills the buffer. A
        // plain sleep would leave both standing still.
        while ((total() < 0 || m_received.size() < total()) && timer.elapsed() < 5000)
            QTest::qWait(5);
        // On a timeout the result is empty and the incomplete bytes stay in the buffer, where a
        // test can still look at them.
        if (total() < 0 || m_received.size() < total())
            return QByteArray();
        const QByteArray reply = m_received.left(total());
        // Bytes behind this reply are kept for the next call, since two replies can arrive in one
        // piece.
        m_received.remove(0, total());
        return reply;
    }
    // Gives the oldest waiting datagram, or an empty array after the timeout. Tests that expect
    // silence pass a short timeout, as they have to wait it out in full.
    QByteArray discoverReply(int iTimeout = 5000)
    {
        // The device answers from this thread's event loop.
        QElapsedTimer timer;
        timer.start();
        while (!m_udp->hasPendingDatagrams() && timer.elapsed() < iTimeout)
            QTest::qWait(5);
        return m_udp->hasPendingDatagrams() ? m_udp->receiveDatagram().data() : QByteArray();
    }

private slots:
    void init()
    {
        m_device.reset(new simDevice);
        QVERIFY2(m_device->start(Device), qPrintable(m_device->errorString()));
        QVERIFY(firmware().isRunning());
        QVERIFY(firmware().tcpPort() != 0);
        m_udp.reset(new QUdpSocket);
        // Port 0 lets the system pick a free port, so the test's socket does not compete for the
        // discover port.
        QVERIFY(m_udp->bind(Client, 0));
    }
    void cleanup()
    {
        m_tcp.reset();
        m_udp.reset();
        m_device.reset();
    }

    void discoverNamesTheFirmwarePort_data()
    {
        QTest::addColumn<simFirmwareMessage::LengthMode>("mode");
        QTest::addColumn<quint32>("lengthField");
        // Both rows describe the same reply of 8 header and 148 payload bytes; just the number in
        // the length field differs.
        QTest::newRow("header included") << simFirmwareMessage::LengthMode_HeaderIncluded << 156u;
        QTest::newRow("payload only") << simFirmwareMessage::LengthMode_PayloadOnly << 148u;
    }
    void discoverNamesTheFirmwarePort()
    {
        QFETCH(simFirmwareMessage::LengthMode, mode);
        QFETCH(quint32, lengthField);
        firmware().setLengthMode(mode);
        m_udp->writeDatagram(discover(), Device, DiscoverPort);
        const QByteArray reply = discoverReply();
        QCOMPARE(reply.size(), 156);
        // Version 0x10, type 1 for a reply, then code 0x0001 with its low byte first.
        QCOMPARE(reply.left(4).toHex(), QByteArray("10010100"));
        QCOMPARE(word(reply, 4), lengthField);
        // The port is a 16-bit number with its low byte first. Without the casts a byte from 0x80
        // up would be negative and set all the higher bits.
        QCOMPARE(quint16(quint8(reply.at(28)) | quint8(reply.at(29)) << 8), firmware().tcpPort());
        QCOMPARE(reply.mid(30, 6).toHex(), QByteArray("025434300002"));
        QCOMPARE(firmware().protocolErrors(), QStringList());
        QCOMPARE(firmware().requestLog().size(), 1);
        QCOMPARE(firmware().requestLog().first().code(), 0x0001);
    }

    // The application binds UDP 18517 on every address, shared, before or
    // after the device starts; the reply must still reach it.
    void answersAnApplicationBoundOnTheSamePort_data()
    {
        QTest::addColumn<bool>("applicationFirst");
        QTest::newRow("device first") << false;
        QTest::newRow("application first") << true;
    }
    void answersAnApplicationBoundOnTheSamePort()
    {
        QFETCH(bool, applicationFirst);
        // init has already started the device, so it is stopped here to let the application take
        // the port first.
        if (applicationFirst)
            m_device->stop();
        QUdpSocket application;
        QVERIFY(application.bind(QHostAddress::Any, DiscoverPort, QAbstractSocket::ShareAddress));
        if (applicationFirst)
            QVERIFY2(m_device->start(Device), qPrintable(m_device->errorString()));
        application.writeDatagram(discover(), Device, DiscoverPort);
        VEK_TRY_VERIFY(application.hasPendingDatagrams());
        const QNetworkDatagram reply = application.receiveDatagram();
        // A socket bound to Any may report an IPv4 sender in its IPv6-mapped form,
        // ::ffff:127.0.0.2. The conversion mode makes that equal to the plain address.
        QVERIFY(reply.senderAddress().isEqual(Device, QHostAddress::ConvertV4MappedToIPv4));
        QCOMPARE(reply.data().size(), 156);
        QCOMPARE(quint16(quint8(reply.data().at(28)) | quint8(reply.data().at(29)) << 8), firmware().tcpPort());
        // The reply goes to the port number the device itself listens on. A second log entry would
        // mean that it was taken for another request.
        QCOMPARE(firmware().requestLog().size(), 1);
    }

    void writesAndReadsBack_data()
    {
        QTest::addColumn<simFirmwareMessage::LengthMode>("mode");
        QTest::newRow("header included") << simFirmwareMessage::LengthMode_HeaderIncluded;
        QTest::newRow("payload only") << simFirmwareMessage::LengthMode_PayloadOnly;
    }
    void writesAndReadsBack()
    {
        QFETCH(simFirmwareMessage::LengthMode, mode);
        firmware().setLengthMode(mode);
        QVERIFY(connectTcp());
        const QByteArray data = pattern(65536, 1);
        const QByteArray whole = writeFlash(0x01000000, data);
        // The head and the data as two sends, as the application writes them.
        send(whole.left(20));
        // Gives the device time to read the head by itself, so it has to keep an incomplete
        // message until the data follows.
        QTest::qWait(20);
        send(whole.mid(20));
        // The read begins 4 bytes before the written block and ends 4 bytes after it. Both margins
        // were never written and must read as 0xFF, which also shows that the write did not spill
        // over.
        send(readMemory(0x01000000 - 4, 65536 + 8));
        const QByteArray reply = takeReply(mode);
        QCOMPARE(reply.size(), 16 + 65536 + 8);
        QCOMPARE(reply.left(4).toHex(), QByteArray("10010a01"));
        // A read reply has the result at offset 8, the data length at 12 and the data from 16 on.
        QCOMPARE(word(reply, 8), 0u);
        QCOMPARE(word(reply, 12), 65536u + 8u);
        QCOMPARE(reply.mid(16, 4), QByteArray(4, char(0xFF)));
        QVERIFY(reply.mid(20, 65536) == data);
        QCOMPARE(reply.right(4), QByteArray(4, char(0xFF)));

        // A short read is padded to the 156 bytes of every reply.
        send(readMemory(0x01000010, 8));
        const QByteArray small = takeReply(mode);
        QCOMPARE(small.size(), 156);
        // The length word still says 8 although the reply is padded: 16 + 8 bytes would be 24, the
        // rest up to 156 is filler. The address lies 16 bytes into the block, hence data.mid(16,
        // 8).
        QCOMPARE(word(small, 12), 8u);
        QCOMPARE(small.mid(16, 8), data.mid(16, 8));
        // Nothing is left over, so the padding is included in the reply's own length field.
        QCOMPARE(m_received, QByteArray());
        QCOMPARE(firmware().protocolErrors(), QStringList());
        QCOMPARE(firmware().readCount(), 2);
        QCOMPARE(firmware().memory().read(0x7FFF0000, 3), QByteArray(3, char(0xFF)));
    }

    // A slow link carries every byte, both ways, no faster than its rate.
    void slowLinkPacesBothWays()
    {
        // In bytes per second, which makes 400 bytes per millisecond.
        const qint64 rate = 400000;
        firmware().setLinkRate(rate);
        QVERIFY(connectTcp());
        const QByteArray data = pattern(65536, 2);
        const QByteArray write = writeFlash(0x01000000, data);
        const QByteArray read = readMemory(0x01000000, 65536);
        QElapsedTimer clock;
        clock.start();
        send(write);
        send(read);
        const QByteArray reply = takeReply();
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(reply.size(), 16 + 65536);
        QVERIFY(reply.mid(16) == data);
        // The counters cover whole messages with their headers: 65556 bytes for the write and 16
        // for the read.
        QCOMPARE(firmware().bytesReceived(), qint64(write.size() + read.size()));
        QCOMPARE(firmware().bytesSent(), qint64(reply.size()));
        // Each direction's first 10 ms slice leaves at once.
        const qint64 least = (write.size() + read.size() + reply.size()) * 1000 / rate - 2 * 10;
        // Worked out: 65556 + 16 + 65552 = 131124 bytes take 327 ms at this rate, and less the two
        // slices that makes 307. Another 10 ms are allowed for timer inaccuracy, so 297 ms pass.
        QVERIFY2(elapsed >= least - 10, qPrintable(QStringLiteral("%1 ms, link allows %2 ms").arg(elapsed).arg(least)));
        QCOMPARE(firmware().protocolErrors(), QStringList());
    }

    // Every unsound message is logged as a protocol error and not carried out.
    void recordsProtocolErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("answered");

        // Apart from the one fault that its name gives, a row's message is meant to be well
        // formed, so that exactly one error is expected.
        QTest::newRow("version 0x11") << message(0x0106, le32(0) + le32(1) + le32(4) + "abcd", 0x11) << "version 0x11" << false;
        QTest::newRow("type 1 in a request") << message(0x0106, le32(0) + le32(1) + le32(4) + "abcd", 0x10, 1) << "type 1" << false;
        QTest::newRow("unknown code") << message(0x0107, le32(0)) << "unknown message code 0x0107" << false;
        QTest::newRow("write flag 0") << writeFlash(0, "abcd", 0) << "flag 0, not 1" << false;
        QTest::newRow("write length word beyond the data")
                << message(0x0106, le32(0) + le32(1) + le32(65536) + "abcd") << "length word 65536 for 4 data bytes" << false;
        // Four bytes from 0xFFFFFFFE would end two bytes beyond the 32-bit address space. They
        // must not wrap round to address 0.
        QTest::newRow("write past the address space") << writeFlash(0xFFFFFFFEu, "abcd") << "runs past the address space" << false;
        // The one row with an answer: a read has a reply that the sender waits for, while the
        // other messages here have none.
        QTest::newRow("read payload of 12 bytes") << message(0x010A, le32(0) + le32(4) + le32(0)) << "12 payload bytes, not 8" << true;
        // Two entries would need 4 + 2 * 16 = 36 payload bytes, and 20 are there.
        QTest::newRow("relocate count 2, one entry")
                << message(0x010B, le32(2) + le32(0) + le32(0x100) + le32(4) + le32(1)) << "2 entries in 20 payload bytes" << false;
        QTest::newRow("relocate flag 0")
                << message(0x010B, le32(1) + le32(0) + le32(0x100) + le32(4) + le32(0)) << "flag 0, not 1" << false;
        QTest::newRow("discover on TCP") << discover() << "Discover on the TCP connection" << false;
    }
    void recordsProtocolErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(bool, answered);
        QVERIFY(connectTcp());
        send(bytes);
        // An unsound read still gets its reply, with result 1.
        if (answered)
            QCOMPARE(word(takeReply(), 8), 1u);
        // A read marks the end: everything before it has been handled.
        send(readMemory(0, 4));
        const QByteArray reply = takeReply();
        QVERIFY(!reply.isEmpty());
        // Exactly one error also shows that the unsound message was skipped at its proper length.
        // Otherwise the read behind it would have been misread and logged too.
        QCOMPARE(firmware().protocolErrors().size(), 1);
        QVERIFY2(firmware().protocolErrors().first().contains(error), qPrintable(firmware().protocolErrors().first()));
        QVERIFY(firmware().protocolErrors().first().startsWith(QStringLiteral("tcp#")));
        // No page means that nothing was written. Reading address 0 takes no page either, and its
        // bytes are still 0xFF although several rows aimed "abcd" at it.
        QCOMPARE(firmware().memory().pageCount(), 0);
        QCOMPARE(reply.mid(16, 4), QByteArray(4, char(0xFF)));
    }

    void unsoundReadGetsResultOne()
    {
        QVERIFY(connectTcp());
        send(message(0x010A, le32(0)));
        const QByteArray reply = takeReply();
        QCOMPARE(reply.size(), 156);
        QCOMPARE(word(reply, 8), 1u);
        // No data is announced, yet the reply has the full 156 bytes.
        QCOMPARE(word(reply, 12), 0u);
        QCOMPARE(firmware().protocolErrors().size(), 1);
    }

    void unsoundDiscoverIsNotAnswered_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        // Same length as the sound key and different in a single byte, so the device has to
        // compare all of it and not just the beginning.
        QTest::newRow("other key") << message(0x0001, QByteArray("Vek Key Server!\0", 16));
        // One byte less than a header, so there is no complete length field to read.
        QTest::newRow("short datagram") << discover().left(7);
        QTest::newRow("read over UDP") << readMemory(0, 4);
        // Offset 4 is the lowest byte of the length. It now says 17 while 16 payload bytes follow.
        QTest::newRow("length field off") << discover().replace(4, 1, "\x11");
    }
    void unsoundDiscoverIsNotAnswered()
    {
        QFETCH(QByteArray, datagram);
        m_udp->writeDatagram(datagram, Device, DiscoverPort);
        // A sound discover behind it: its reply is the only one that comes.
        m_udp->writeDatagram(discover(), Device, DiscoverPort);
        // Waits until both datagrams have been handled. Checking for a surplus reply any earlier
        // would prove nothing.
        VEK_TRY_COMPARE(firmware().requestLog().size(), 2);
        QCOMPARE(discoverReply().size(), 156);
        QVERIFY(!m_udp->hasPendingDatagrams());
        QCOMPARE(firmware().requestLog().size(), 2);
        QVERIFY(!firmware().requestLog().first().errors.isEmpty());
        QVERIFY(firmware().requestLog().last().errors.isEmpty());
        QVERIFY(!firmware().protocolErrors().isEmpty());
    }

    void relocationCopiesAndTheBootAddressReboots()
    {
        // Set up before the relocation, because a spy misses signals sent before it exists.
        QSignalSpy rebooted(&firmware(), &simFirmwareDevice::signalRebooted);
        // This request makes the test's socket the last requester, to which the device reports
        // after its reboot.
        m_udp->writeDatagram(discover(), Device, DiscoverPort);
        const QByteArray first = discoverReply();
        QCOMPARE(first.size(), 156);
        QVERIFY(connectTcp());
        // Different sizes and seeds, so that neither image can pass for the other.
        const QByteArray fpga = pattern(0x300, 2), arm = pattern(0x200, 3);
        send(writeFlash(0x01000000, fpga));
        send(writeFlash(0x02000000, arm));
        send(relocate(0x01000000, 0x00400000, 0x300));
        send(readMemory(0x00400000, 0x300));
        QCOMPARE(takeReply().mid(16), fpga);
        // A relocation to an address other than 0 copies and leaves the device running.
        QVERIFY(!firmware().isRebooting());

        // Destination 0 is the boot address, and writing there is what sets off the reboot.
        send(relocate(0x02000000, 0x00000000, 0x200));
        VEK_TRY_VERIFY(firmware().isRebooting());
        // The old connection is forgotten; a new one is refused meanwhile.
        send(readMemory(0, 4));
        QTcpSocket refused;
        refused.connectToHost(Device, firmware().tcpPort());
        VEK_TRY_COMPARE(refused.state(), QAbstractSocket::UnconnectedState);

        // Back: the discover reply again, unsolicited, to the last requester.
        QCOMPARE(discoverReply(), first);
        QCOMPARE(rebooted.count(), 1);
        QCOMPARE(firmware().rebootCount(), 1);
        QCOMPARE(m_received, QByteArray());
        // The read sent on the old connection was logged but marked as ignored, and the empty
        // buffer above shows that it got no reply.
        QVERIFY(firmware().requestLog().last().ignored);
        QVERIFY(connectTcp());
        send(readMemory(0, 0x200));
        // The memory outlives the reboot: address 0 now holds the arm image that was relocated
        // before it.
        QCOMPARE(takeReply().mid(16), arm);
        QCOMPARE(firmware().protocolErrors(), QStringList());
    }

    void shortDiscoverReply()
    {
        firmware().injectDiscoverFault(simFirmwareFault::shortReply(100));
        m_udp->writeDatagram(discover(), Device, DiscoverPort);
        QCOMPARE(discoverReply().size(), 100);
        m_udp->writeDatagram(discover(), Device, DiscoverPort);
        // The fault is used up by one reply, so the second discover is answered in full.
        QCOMPARE(discoverReply().size(), 156);
    }

    // Faults of the second read reply; the first and third are sound.
    void readReplyFaults_data()
    {
        QTest::addColumn<simFirmwareFault>("fault");
        QTest::newRow("corrupt byte") << simFirmwareFault::corruptByte();
        QTest::newRow("drop") << simFirmwareFault::drop();
        QTest::newRow("split") << simFirmwareFault::split(4, 60);
        QTest::newRow("wrong code") << simFirmwareFault::wrongCode(0x0001);
        QTest::newRow("unsolicited before") << simFirmwareFault::unsolicited();
        QTest::newRow("close") << simFirmwareFault::close();
        QTest::newRow("silent") << simFirmwareFault::silent();
    }
    void readReplyFaults()
    {
        QFETCH(simFirmwareFault, fault);
        QVERIFY(connectTcp());
        const QByteArray data = pattern(4096, 5);
        send(writeFlash(0x1000, data));
        // The count starts at 1, so 2 lets the next read pass and hits the one after it.
        firmware().injectReadFault(2, fault);
        send(readMemory(0x1000, 4096));
        QCOMPARE(takeReply().mid(16), data);

        QElapsedTimer elapsed;
        elapsed.start();
        send(readMemory(0x1000, 4096));
        switch (fault.kind()) {
        // The byte in the middle of the data is inverted, offset 2048 of 4096, and its neighbours
        // stay as they were. The outer cast is needed because ~ works on an int: 0x05 would give
        // 0xFFFFFFFA, not 0xFA.
        case simFirmwareFault::Kind_CorruptByte: {
            const QByteArray reply = takeReply().mid(16);
            QCOMPARE(reply.size(), data.size());
            QCOMPARE(reply.left(2048), data.left(2048));
            QCOMPARE(quint8(reply.at(2048)), quint8(~quint8(data.at(2048))));
            QCOMPARE(reply.mid(2049), data.mid(2049));
            break;
        }
        // Silence can be shown just by waiting. The connection stays open, and the third read
        // below is answered again.
        case simFirmwareFault::Kind_Drop:
            QTest::qWait(200);
            QCOMPARE(m_received, QByteArray());
            break;
        case simFirmwareFault::Kind_Split:
            QCOMPARE(takeReply().mid(16), data);
            // Four pieces have three pauses of 60 ms between them, 180 ms in all, with 10 ms
            // allowed for the timer.
            QVERIFY(elapsed.elapsed() >= 3 * 60 - 10);
            break;
        case simFirmwareFault::Kind_WrongCode: {
            const QByteArray reply = takeReply();
            QCOMPARE(reply.mid(2, 2).toHex(), QByteArray("0100"));
            QCOMPARE(reply.mid(16), data);
            break;
        }
        // A discover reply comes first on the TCP connection, then the real one, so a client must
        // not take the first message for its answer.
        case simFirmwareFault::Kind_Unsolicited:
            QCOMPARE(takeReply().left(4).toHex(), QByteArray("10010100"));
            QCOMPARE(takeReply().mid(16), data);
            break;
        case simFirmwareFault::Kind_Close:
            VEK_TRY_COMPARE(m_tcp->state(), QAbstractSocket::UnconnectedState);
            // There is no connection left for the third read, so the test ends here.
            return;
        // Silence covers the whole device: neither this read nor a discover over UDP is answered,
        // and the third read below stays without a reply as well.
        case simFirmwareFault::Kind_Silent:
            QTest::qWait(200);
            QCOMPARE(m_received, QByteArray());
            m_udp->writeDatagram(discover(), Device, DiscoverPort);
            QVERIFY(discoverReply(300).isEmpty());
            break;
        // Makes a new row fail until its kind has a case here, instead of passing unchecked.
        default:
            QFAIL("fault kind without a check");
        }
        send(readMemory(0x1000, 4096));
        if (fault.kind() == simFirmwareFault::Kind_Silent) {
            QTest::qWait(200);
            QCOMPARE(m_received, QByteArray());
        } else {
            QCOMPARE(takeReply().mid(16), data);
        }
        QCOMPARE(firmware().protocolErrors(), QStringList());
    }

    void unsolicitedMessageAtAnyTime()
    {
        QVERIFY(connectTcp());
        // The client can count as connected before the device has accepted the connection in its
        // event loop. Until then there is no connection to send on.
        VEK_TRY_COMPARE(firmware().connections().size(), 1);
        firmware().sendUnsolicited(message(0x0106, le32(0), 0x10, 1));
        // The bytes go out exactly as given, so the length field counts the payload alone even
        // though the device is in its default mode: 4 + 8 = 12 bytes.
        QCOMPARE(takeReply(simFirmwareMessage::LengthMode_PayloadOnly).toHex(), message(0x0106, le32(0), 0x10, 1).toHex());
    }

    void memoryIsSparse()
    {
        simFirmwareMemory memory;
        // 16 of the 32 bytes fit below the end of the address space. The rest is dropped and does
        // not wrap round to address 0, and a read is cut short in the same way.
        memory.write(0xFFFFFFF0u, QByteArray(32, 'a'));
        QCOMPARE(memory.read(0xFFFFFFF0u, 32), QByteArray(16, 'a'));
        // Bytes 4090 to 4101 lie across address 4096 and so take two pages. With the one at the
        // top of the address space that makes three.
        memory.write(4090, QByteArray(12, 'b'));
        QCOMPARE(memory.read(4088, 16), QByteArray(2, char(0xFF)) + QByteArray(12, 'b') + QByteArray(2, char(0xFF)));
        QCOMPARE(memory.pageCount(), 3);
        memory.copy(4090, 0x10000000, 12);
        QCOMPARE(memory.read(0x10000000, 12), QByteArray(12, 'b'));
        // A large read of nothing written costs no pages.
        QCOMPARE(memory.read(0x20000000, 1 << 20), QByteArray(1 << 20, char(0xFF)));
        QCOMPARE(memory.pageCount(), 4);
        // Relocating the whole address space moves what was written and
        // takes no pages for what never was.
        memory.copy(0, 0x80000000u, 0xFFFFFFFFu);
        // The two blocks have moved by 0x80000000, from 4090 and from 0x10000000. What would land
        // beyond the end of the address space is left out.
        QCOMPARE(memory.read(0x80000000u + 4090, 12), QByteArray(12, 'b'));
        QCOMPARE(memory.read(0x90000000u, 12), QByteArray(12, 'b'));
        QCOMPARE(memory.read(0x80000000u + 0x20000000, 16), QByteArray(16, char(0xFF)));
        // The bound is generous but far below what a plain copy would need: the upper half alone
        // has 524288 blocks of 4096 bytes.
        QVERIFY2(memory.pageCount() < 1000, qPrintable(QString::number(memory.pageCount())));
    }

    void relocationOntoItselfMovesTheBlockAsItWas()
    {
        // A destination a little behind its source: copied front to back,
        // each piece would be copied on and on to the end of the block.
        simFirmwareMemory memory;
        // The c block covers 0x1000 to 0x1FFF and the d marker follows at 0x2000, so a shift by
        // 0x800 can be read off both.
        memory.write(0x1000, QByteArray(4096, 'c') + QByteArray(16, 'd'));
        memory.copy(0x1000, 0x1800, 1 << 20);
        QCOMPARE(memory.read(0x1000, 0x800), QByteArray(0x800, 'c'));
        // The block as it was before the copy: c from 0x1800 to 0x27FF, then d at 0x2000 + 0x800 =
        // 0x2800. The unwritten bytes behind it arrive as 0xFF.
        QCOMPARE(memory.read(0x1800, 4096), QByteArray(4096, 'c'));
        QCOMPARE(memory.read(0x2800, 16), QByteArray(16, 'd'));
        QCOMPARE(memory.read(0x2810, 16), QByteArray(16, char(0xFF)));
        QCOMPARE(memory.read(0x80000, 16), QByteArray(16, char(0xFF)));
        QVERIFY2(memory.pageCount() <= 4, qPrintable(QString::number(memory.pageCount())));
        // The other way round, front to back is right.
        memory.copy(0x1800, 0x1000, 0x1010);
        // 0x1010 bytes are the 4096 of c and the 16 of d, so both are back where they started.
        QCOMPARE(memory.read(0x1000, 4096), QByteArray(4096, 'c'));
        QCOMPARE(memory.read(0x2000, 16), QByteArray(16, 'd'));
    }

    void rebootFaults_data()
    {
        QTest::addColumn<int>("delay");
        // A negative delay means that the device stays away for good; other values are
        // milliseconds.
        QTest::newRow("never comes back") << -1;
        QTest::newRow("comes back late") << 800;
    }
    void rebootFaults()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(int, delay);
        firmware().setRebootDelay(delay);
        m_udp->writeDatagram(discover(), Device, DiscoverPort);
        // Taking this first reply matters twice: the device now knows whom to report to, and a
        // later datagram can only stem from the time after the relocation.
        QVERIFY(!discoverReply().isEmpty());
        QVERIFY(connectTcp());
        QElapsedTimer elapsed;
        elapsed.start();
        // Nothing was written at the source. The destination, address 0, is what counts here.
        send(relocate(0x02000000, 0x00000000, 0x100));
        VEK_TRY_VERIFY(firmware().isRebooting());
        // Not answered while away.
        m_udp->writeDatagram(discover(), Device, DiscoverPort);
        if (delay < 0) {
            QVERIFY(discoverReply(1200).isEmpty());
            QVERIFY(firmware().isRebooting());
        } else {
            // This is the report after the reboot. The discover sent meanwhile got no answer of
            // its own, so no second datagram may be waiting.
            QCOMPARE(discoverReply().size(), 156);
            // The clock was started before the relocation was sent, so it has to show at least the
            // delay, less 10 ms for the timer.
            QVERIFY2(elapsed.elapsed() >= delay - 10, qPrintable(QString::number(elapsed.elapsed())));
            QVERIFY(!m_udp->hasPendingDatagrams());
        }
    }

};

// The QCoreApplication made here provides the event loop that the sockets, the device and qWait
// all depend on.
QTEST_GUILESS_MAIN(tst_simFirmware)
#include "tst_simFirmware.moc"
