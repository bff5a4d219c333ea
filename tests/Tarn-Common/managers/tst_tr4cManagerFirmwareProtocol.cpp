/*
 * Exercises the UDP firmware discovery and the TCP firmware connection over real loopback sockets,
 * with the test playing the device through a bound datagram socket or an accepted connection. A
 * discover reply travels from the manager into the backend model, where tcpPort() picks it up, so
 * init() installs a fresh model before a test runs. On the TCP side one read is in flight while
 * later ones queue, and the replies are cut into pieces, given another code or sent out of step.
 * Results are judged by signal spies, queue sizes and the bytes that reach the peer.
 */
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "tools/simulator/simFirmwareMessage.h"

#include "tests/vekSlowFunction.h"

#include "tests/vekTestWait.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

using namespace Vek;

namespace {

const QHostAddress Peer(QStringLiteral("127.0.0.3"));

// Six fixed bytes stand beside the port because no test here looks at them. The data rows alter
// the encoded bytes afterwards to get replies that must be ignored.
QByteArray discoverReply(quint16 iPort)
{
    return simFirmwareMessage::discoverReply(iPort, QByteArray(6, '\x11'), simFirmwareMessage::LengthMode_HeaderIncluded)
        .encode();
}

} // namespace

// The firmware port discovery and the firmware connection, each against a
// peer the test plays.
class tst_tr4cManagerFirmwareProtocol : public QObject
{
    Q_OBJECT

    std::unique_ptr<tr4cModelBackend> m_backend;

    // The locker lives until the number has been copied into the return value. A model that has
    // learned no port gives -1, which is what discoverReplies() expects after an ignored datagram.
    int tcpPort()
    {
        tr4cLockerBackend locker;
        return tr4cLockerBackend::model()->firmware()->tcpPort();
    }

private slots:
    void init()
    {
        // A new model for each test and each data row keeps a port learned earlier from satisfying
        // the next check.
        m_backend.reset(new tr4cModelBackend);
        tr4cTrackerBackend::instance()->setModel(m_backend.get());
    }
    void cleanup()
    {
        // The tracker lets go of the model before it is deleted, so it never holds a dangling
        // pointer.
        tr4cTrackerBackend::instance()->setModel(nullptr);
        m_backend.reset();
    }

    // Follows the queue by numbers: the first discover goes out, the next two collapse into one
    // entry and the raw write adds a second, which makes 2. The reply sends the waiting discover
    // and leaves 1.
    void discoverQueue()
    {
        tr4cManagerFirmwareProtocolUdp manager(nullptr);
        manager.setAddress(Peer);
        QVERIFY(manager.bind(QHostAddress::LocalHost));
        QUdpSocket device;
        QVERIFY(device.bind(Peer, tr4cManagerFirmwareProtocolUdp::Port));

        manager.discover();
        VEK_TRY_VERIFY(device.hasPendingDatagrams());
        // Receiving also empties the device socket, so the datagram awaited further down can only
        // be the queued discover.
        QCOMPARE(device.receiveDatagram().data(), tr4cManagerFirmwareProtocolUdp::discoverDatagram());
        // Waiting for the reply: further requests wait, equal ones once.
        QVERIFY(manager.isBusy());
        manager.discover();
        manager.discover();
        // This request differs from the queued discover, so it is not merged with it.
        manager.slotWriteSocket(Peer, QByteArray("x"), 0);
        QCOMPARE(manager.queue().size(), 2);

        // A reply frees the manager for the first waiting request.
        const QByteArray reply = discoverReply(0x4321);
        device.writeDatagram(reply, QHostAddress::LocalHost, tr4cManagerFirmwareProtocolUdp::Port);
        VEK_TRY_COMPARE(tcpPort(), 0x4321);
        VEK_TRY_VERIFY(device.hasPendingDatagrams());
        QCOMPARE(device.receiveDatagram().data(), tr4cManagerFirmwareProtocolUdp::discoverDatagram());
        // The second discover now waits for a reply of its own, which keeps the raw write in the
        // queue.
        QCOMPARE(manager.queue().size(), 1);
    }

    // The cuts are ascending offsets into the encoded reply, not piece lengths. The last column
    // tells whether the client should hand on the data or an empty array.
    void memoryReadReplies_data()
    {
        QTest::addColumn<QList<int>>("cuts");
        QTest::addColumn<int>("lengthMode");
        QTest::addColumn<quint32>("asked");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("sound");

        const int header = int(simFirmwareMessage::LengthMode_HeaderIncluded);
        const int payload = int(simFirmwareMessage::LengthMode_PayloadOnly);
        // 65552 bytes in all, so a cut at whole - 2 leaves the last two bytes to arrive alone, and
        // one at whole - 1 a single byte.
        const int whole = 16 + 65536;
        QTest::newRow("one piece") << QList<int>() << header << 65536u << 65536 << true;
        QTest::newRow("three cuts, one in the last four bytes") << QList<int>{5, 30000, whole - 2} << header << 65536u << 65536 << true;
        QTest::newRow("three cuts, payload length") << QList<int>{12, 40000, whole - 1} << payload << 65536u << 65536 << true;
        // The encoded reply has to be longer than 100 bytes although it carries 16 bytes of data.
        // Otherwise the first piece would already complete it and the check for zero signals after
        // a cut would fail.
        QTest::newRow("small read padded") << QList<int>{100} << header << 16u << 16 << true;
        QTest::newRow("more data than asked") << QList<int>() << header << 512u << 1024 << false;
    }

    // Two reads are requested at once, so that one reply proves both things: it is put together
    // from its pieces, and the queued read stays back until it is complete.
    void memoryReadReplies()
    {
        QFETCH(QList<int>, cuts);
        QFETCH(int, lengthMode);
        QFETCH(quint32, asked);
        QFETCH(int, sent);
        QFETCH(bool, sound);

        QTcpServer server;
        QVERIFY(server.listen(Peer));
        tr4cManagerFirmwareProtocolTcp client(nullptr);
        QVERIFY(client.createSocket());
        // Both spies exist before the connection is started, so no early signal is lost.
        QSignalSpy connected(&client, &tr4cManagerFirmwareProtocolTcp::signalConnected);
        QSignalSpy reads(&client, &tr4cManagerFirmwareProtocolTcp::signalMemoryRead);
        client.connectToHost(Peer, server.serverPort());
        VEK_TRY_COMPARE(connected.count(), 1);
        VEK_TRY_VERIFY(server.hasPendingConnections());
        // The server is the parent of the accepted socket. Declared after the server, the pointer
        // deletes the socket first, which takes it off the parent's list and avoids a second
        // deletion.
        std::unique_ptr<QTcpSocket> device(server.nextPendingConnection());

        client.readMemory(0x1000, asked);
        client.readMemory(0x2000, 16);
        QVERIFY(client.isBusy());
        QCOMPARE(client.queueSize(), 1);
        VEK_TRY_VERIFY(device->bytesAvailable() >= 16);
        // Exactly one request of 16 bytes; had the queued read gone out as well, 32 would be here.
        QCOMPARE(device->readAll().size(), 16);

        // The pattern steps by 7 and repeats only after 256 bytes, so swapped or slightly shifted
        // pieces do not compare equal.
        QByteArray data(sent, '\0');
        for (int i = 0; i < sent; ++i)
            data[i] = char(i * 7);
        const QByteArray reply = simFirmwareMessage::readMemoryReply(0, data, simFirmwareMessage::LengthMode(lengthMode)).encode();
        int at = 0;
        for (int cut : cuts) {
            // Sends from the previous cut up to this one. Cuts at 5, 30000 and 65550 give pieces
            // of 5, 29995 and 35550 bytes, and the last 2 follow after the loop.
            device->write(reply.mid(at, cut - at));
            device->flush();
            at = cut;
            // The wait runs the event loop, so the client handles this piece on its own and would
            // show a signal sent too early.
            QTest::qWait(30);
            QCOMPARE(reads.count(), 0);
        }
        device->write(reply.mid(at));
        VEK_TRY_COMPARE(reads.count(), 1);
        // A reply with more data than asked still ends the read with one signal, but its array is
        // empty.
        QCOMPARE(reads.at(0).at(0).toByteArray(), sound ? data : QByteArray());
        // The queued read goes out only now.
        VEK_TRY_VERIFY(device->bytesAvailable() >= 16);
        QCOMPARE(simFirmwareMessage::word(device->readAll(), 8), 0x2000u);
        // The second read is left unanswered, so another signal within this time could only stem
        // from the first reply.
        QTest::qWait(50);
        QCOMPARE(reads.count(), 1);
    }

    // Of three reads one is in flight and two wait. The foreign reply moves the second onto the
    // wire and leaves one queued, which the disconnect then has to clear.
    void otherRepliesDroppedAndDisconnect()
    {
        QTcpServer server;
        QVERIFY(server.listen(Peer));
        tr4cManagerFirmwareProtocolTcp client(nullptr);
        QVERIFY(client.createSocket());
        QSignalSpy disconnected(&client, &tr4cManagerFirmwareProtocolTcp::signalDisconnected);
        QSignalSpy reads(&client, &tr4cManagerFirmwareProtocolTcp::signalMemoryRead);
        client.connectToHost(Peer, server.serverPort());
        VEK_TRY_VERIFY(server.hasPendingConnections());
        std::unique_ptr<QTcpSocket> device(server.nextPendingConnection());

        client.readMemory(0x1000, 16);
        client.readMemory(0x2000, 16);
        client.readMemory(0x3000, 16);
        VEK_TRY_VERIFY(device->bytesAvailable() >= 16);
        device->readAll();
        // A reply with another code frees the client without a read.
        QByteArray wrong = simFirmwareMessage::readMemoryReply(0, QByteArray(16, 'a'), simFirmwareMessage::LengthMode_HeaderIncluded).encode();
        // Bytes 2 and 3 carry the message code; the rest of the reply stays well formed, so the
        // code alone decides.
        wrong[2] = 0x01;
        wrong[3] = 0x00;
        device->write(wrong);
        VEK_TRY_VERIFY(device->bytesAvailable() >= 16);
        QCOMPARE(simFirmwareMessage::word(device->readAll(), 8), 0x2000u);
        QCOMPARE(reads.count(), 0);
        QCOMPARE(client.queueSize(), 1);

        device->disconnectFromHost();
        VEK_TRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(client.queueSize(), 0);
        QVERIFY(!client.isBusy());
        // Gives a repeated disconnect signal time to show up.
        QTest::qWait(50);
        QCOMPARE(disconnected.count(), 1);
    }

    // Replies out of step with what is in flight: read data nobody asked
    // for closes the connection without being handed on; a read freed by
    // another reply still ends within the connection time-out.
    void repliesOutOfStep_data()
    {
        // The first column names the exchange that comes before the reply, the second turns that
        // reply into one with another code.
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("wrongCode");

        QTest::newRow("read reply with nothing sent") << "nothing" << false;
        QTest::newRow("read reply after a write") << "write" << false;
        QTest::newRow("read reply after the read was answered") << "answered read" << false;
        QTest::newRow("other reply to the read, no answer after it") << "read" << true;
    }

    // The time-out is 60000 ms where the unexpected reply itself must close the connection, so a
    // prompt disconnect cannot be the timer's doing. With another code it is 300, and the
    // unanswered read has to run into it.
    void repliesOutOfStep()
    {
        QFETCH(QString, before);
        QFETCH(bool, wrongCode);

        QTcpServer server;
        QVERIFY(server.listen(Peer));
        tr4cManagerFirmwareProtocolTcp client(nullptr);
        QVERIFY(client.createSocket());
        // Only an owed read may end through the time-out.
        client.setConnectionTimeout(wrongCode ? 300 : 60000);
        QSignalSpy disconnected(&client, &tr4cManagerFirmwareProtocolTcp::signalDisconnected);
        QSignalSpy reads(&client, &tr4cManagerFirmwareProtocolTcp::signalMemoryRead);
        client.connectToHost(Peer, server.serverPort());
        VEK_TRY_VERIFY(server.hasPendingConnections());
        std::unique_ptr<QTcpSocket> device(server.nextPendingConnection());
        VEK_TRY_COMPARE(client.socket()->state(), QAbstractSocket::ConnectedState);

        const QByteArray reply = simFirmwareMessage::readMemoryReply(0, QByteArray(16, 'a'),
                                                                     simFirmwareMessage::LengthMode_HeaderIncluded).encode();
        // Counts the reads that were properly answered beforehand. The final comparison then shows
        // that the stray reply added none.
        int handedOn = 0;
        if (before == QLatin1String("write")) {
            client.writeFlash(0x01000000, 4, 1, QByteArray("abcd"));
        } else if (before == QLatin1String("answered read")) {
            client.readMemory(0x1000, 16);
            VEK_TRY_VERIFY(device->bytesAvailable() >= 16);
            device->write(reply);
            VEK_TRY_COMPARE(reads.count(), 1);
            handedOn = 1;
        } else if (before == QLatin1String("read")) {
            client.readMemory(0x1000, 16);
        }
        // With nothing sent there are no bytes to wait for. In the other cases the request must
        // have reached the device before the stray reply leaves.
        VEK_TRY_VERIFY(before == QLatin1String("nothing") || device->bytesAvailable() > 0);
        device->readAll();

        QByteArray sent = reply;
        if (wrongCode) {
            sent[2] = 0x01;
            sent[3] = 0x00;
        }
        QElapsedTimer clock;
        clock.start();
        device->write(sent);
        VEK_TRY_COMPARE(disconnected.count(), 1);
        // The bound lies 50 ms under the time-out of 300, which leaves room for a timer that fires
        // a little early and for a clock started after the read was sent.
        if (wrongCode)
            QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(reads.count(), handedOn);
        VEK_TRY_COMPARE(device->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!client.isBusy());
        QCOMPARE(client.queueSize(), 0);
    }

    void writesWithoutReply()
    {
        QTcpServer server;
        QVERIFY(server.listen(Peer));
        tr4cManagerFirmwareProtocolTcp client(nullptr);
        QVERIFY(client.createSocket());
        client.connectToHost(Peer, server.serverPort());
        VEK_TRY_VERIFY(server.hasPendingConnections());
        std::unique_ptr<QTcpSocket> device(server.nextPendingConnection());
        VEK_TRY_COMPARE(client.socket()->state(), QAbstractSocket::ConnectedState);

        client.writeFlash(0x01000000, 4, 1, QByteArray("abcd"));
        // The argument order is source, size, flag, destination, which differs from the order on
        // the wire checked below.
        client.relocateFlash(0x01000000, 0x100, 1, 0x00400000);
        // Nothing waits for a reply: the client is free at once.
        QVERIFY(!client.isBusy());
        QByteArray received;
        // 20 + 4 bytes for the write and 8 + 4 + 16 for the relocation, 52 in all. TCP may join or
        // split them, so the condition collects what has arrived each time it is evaluated.
        VEK_TRY_VERIFY((received += device->readAll()).size() >= 20 + 4 + 8 + 4 + 16);
        // Here the 1 comes before the 4, while writeFlash() takes the 4 first; both describe the
        // same request.
        const simFirmwareMessage write = simFirmwareMessage::writeFlashRequest(0x01000000, 1, 4, QByteArray("abcd"));
        QVERIFY(received.startsWith(write.encode()));
        // Source, destination, size, flag on the wire.
        const QByteArray relocate = received.mid(write.encode().size());
        QCOMPARE(simFirmwareMessage::word(relocate, 12), 0x01000000u);
        QCOMPARE(simFirmwareMessage::word(relocate, 16), 0x00400000u);
        QCOMPARE(simFirmwareMessage::word(relocate, 20), 0x100u);
        QCOMPARE(simFirmwareMessage::word(relocate, 24), 1u);
    }

    void discoverReplies_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("port");

        QTest::newRow("port 0x1234 at offset 28") << discoverReply(0x1234) << 4660;
        QTest::newRow("port 0 ignored") << discoverReply(0) << -1;
        // 100 bytes still contain the port at offset 28, so this reply has to be refused for its
        // length and not for want of a port.
        QTest::newRow("short reply ignored") << discoverReply(0x1234).left(100) << -1;
        QByteArray request = discoverReply(0x1234);
        // Byte 1 tells a reply from a request; everything else, port included, stays as in the
        // accepted row.
        request[1] = 0;
        QTest::newRow("request type ignored") << request << -1;
        QByteArray other = discoverReply(0x1234);
        other[2] = char(0x0A);
        other[3] = char(0x01);
        QTest::newRow("other message ignored") << other << -1;
        QTest::newRow("header only ignored") << discoverReply(0x1234).left(8) << -1;
    }

    // No discover is sent here, so an accepted datagram shows that the manager also takes
    // announcements it did not ask for.
    void discoverReplies()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(QByteArray, datagram);
        QFETCH(int, port);
        tr4cManagerFirmwareProtocolUdp manager(nullptr);
        manager.setAddress(Peer);
        QVERIFY(manager.bind(QHostAddress::LocalHost));
        QSignalSpy notified(m_backend.get(), &tr4cModelBackend::signalNotifyFirmware);

        QUdpSocket device;
        // Port 0 lets the system choose, so the sender's port is not the fixed one and the manager
        // must accept the reply all the same.
        QVERIFY(device.bind(Peer, 0));
        // Twice: a rebooted device announces itself again.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(device.writeDatagram(datagram, QHostAddress::LocalHost, tr4cManagerFirmwareProtocolUdp::Port),
                     qint64(datagram.size()));
            if (port > 0)
                VEK_TRY_COMPARE(notified.count(), i + 1);
        }
        // An ignored datagram leaves no event to wait for, so a fixed 200 ms gives a wrong
        // reaction time to appear.
        QTest::qWait(port > 0 ? 0 : 200);
        QCOMPARE(tcpPort(), port);
        // The second announcement carries the same port and still has to notify.
        QCOMPARE(notified.count(), port > 0 ? 2 : 0);
    }

};

QTEST_GUILESS_MAIN(tst_tr4cManagerFirmwareProtocol)
#include "tst_tr4cManagerFirmwareProtocol.moc"
