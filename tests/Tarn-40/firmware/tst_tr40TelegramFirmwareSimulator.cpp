/*
 * Plays a whole firmware update against a simulated device over real sockets, once for each
 * reading of the length field. A UDP discover yields the TCP port, and over that connection a 64
 * KiB block is written, partly read back and relocated to address 0. The relocation makes the
 * device reboot and announce itself again by UDP. Each step uses the result of the one before, so
 * the order is fixed. At the end the simulator's memory, reboot count, error list and request log
 * are checked.
 */
#include "Tarn-40/firmware/tr40ResponseFirmware_Discover.h"
#include "Tarn-40/firmware/tr40ResponseFirmware_ReadMemory.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_Discover.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_ReadMemory.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_RelocateFlash.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_WriteFlash.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

using namespace Vek;

// Needed so that the length mode can be a column of the test table.
Q_DECLARE_METATYPE(Vek::simFirmwareMessage::LengthMode)

// The firmware messages on the wire against the simulated device, sent the
// way the application sends them: discover from UDP 18517 bound on every
// address, the write's head and data as two sends.
class tst_tr40TelegramFirmwareSimulator : public QObject
{
    Q_OBJECT

    const QHostAddress m_device{QStringLiteral("127.0.0.2")};

    // Gives an empty array when nothing arrives within 5 seconds. That is too short for a header,
    // so the caller's check of the parse status fails instead of the test hanging.
    static QByteArray nextDatagram(QUdpSocket& rSocket)
    {
        if (!Vek::vekWaitFor([&rSocket] { return rSocket.hasPendingDatagrams(); }, 5000))
            return QByteArray();
        return rSocket.receiveDatagram().data();
    }

private slots:
    void updateRoundTrip_data()
    {
        QTest::addColumn<simFirmwareMessage::LengthMode>("mode");
        QTest::addColumn<int>("lengthBeyondPayload");
        // The second column is what the length field holds beyond the payload size: the 8 header
        // bytes or nothing.
        QTest::newRow("length field counts the header") << simFirmwareMessage::LengthMode_HeaderIncluded << 8;
        QTest::newRow("length field counts the payload") << simFirmwareMessage::LengthMode_PayloadOnly << 0;
    }
    void updateRoundTrip()
    {
        QFETCH(simFirmwareMessage::LengthMode, mode);
        QFETCH(int, lengthBeyondPayload);
        simDevice device;
        QVERIFY2(device.start(m_device), qPrintable(device.errorString()));
        simFirmwareDevice& firmware = device.firmware();
        // Set before the first request, so that every reply of the run uses the same mode.
        firmware.setLengthMode(mode);

        QUdpSocket udp;
        // The device uses the same port number on its own address, so the port has to be shared
        // for both sockets to be bound.
        QVERIFY(udp.bind(QHostAddress::Any, 18517, QAbstractSocket::ShareAddress));
        udp.writeDatagram(tr40TelegramFirmware_Discover().serialize(), m_device, 18517);
        tr40ResponseFirmware_Discover discover;
        QCOMPARE(discover.parse(nextDatagram(udp)), 0);
        QCOMPARE(discover.type(), quint8(1));
        QCOMPARE(discover.port(), firmware.tcpPort());
        // The reply has 156 bytes, so the field says 148 or, with the header counted, 156.
        QCOMPARE(int(discover.payloadLength()), 148 + lengthBeyondPayload);

        QTcpSocket tcp;
        tcp.connectToHost(m_device, discover.port());
        QVERIFY(tcp.waitForConnected(5000));
        QByteArray data(65536, '\0');
        // The first term repeats every 256 bytes; the second changes every 512, so each 512-byte
        // block differs. Byte 0 is 0, for example, while byte 512 is 1.
        for (int i = 0; i < data.size(); ++i)
            data[i] = char((i * 7) ^ (i >> 9));
        tr40TelegramFirmware_WriteFlash write;
        write.setAddress(0x02000000);
        write.setLength(65536);
        write.setData(data);
        const QByteArray whole = write.serialize();
        tcp.write(whole.left(tr40TelegramFirmware_WriteFlash::HeadSize));
        tcp.flush();
        tcp.write(whole.mid(tr40TelegramFirmware_WriteFlash::HeadSize));
        tcp.flush();

        // Sent without waiting for an answer to the write. The bytes collected below must begin
        // with the read reply, so the test also relies on the write staying unanswered.
        tcp.write(tr40TelegramFirmware_ReadMemory(0x02000000, 512).serialize());
        QByteArray received;
        // TCP may deliver the reply in pieces, so they are collected until 16 bytes of header and
        // words plus 512 of data are there.
        QVERIFY(Vek::vekWaitFor([&] {
            received += tcp.readAll();
            return received.size() >= 16 + 512;
        }, 5000));
        tr40ResponseFirmware_ReadMemory read;
        QCOMPARE(read.parse(received), 0);
        QCOMPARE(int(read.payloadLength()), received.size() - 8 + lengthBeyondPayload);
        QCOMPARE(read.result(), 0u);
        QCOMPARE(read.data(), data.left(512));

        // The ARM block onto the boot address: the device reboots and names
        // its port again, unasked.
        tr40TelegramFirmware_RelocateFlash relocate;
        relocate.appendBlock(tr4cFirmwareRelocateBlock(0x02000000, 0x00000000, 65536, 1));
        tcp.write(relocate.serialize());
        tcp.flush();
        tr40ResponseFirmware_Discover back;
        QCOMPARE(back.parse(nextDatagram(udp)), 0);
        QCOMPARE(back.port(), firmware.tcpPort());
        QCOMPARE(firmware.rebootCount(), 1);
        // The whole block is compared here, while the read above covered just its first 512 bytes.
        QCOMPARE(firmware.memory().read(0, 65536), data);
        QCOMPARE(firmware.protocolErrors(), QStringList());
        // Discover, write, read and relocate: the write counts once although it was sent in two
        // parts.
        QCOMPARE(firmware.requestLog().size(), 4);
    }
};

QTEST_GUILESS_MAIN(tst_tr40TelegramFirmwareSimulator)
#include "tst_tr40TelegramFirmwareSimulator.moc"
