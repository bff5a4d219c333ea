/*
 * Runs real simulators on loopback addresses and checks start, stop and restart. Start has to
 * refuse an address that is not a single IPv4 loopback host, and one that another simulator holds.
 * Three simulators then run in one process, told apart by address over control connections and
 * discovery datagrams. The last test starts a running device on a new address and checks that
 * values, faults, latency and connections from before are gone.
 */
#include "tests/tools/simulator/simRawClient.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace Vek;
using namespace simTest;

// Where a simulator may listen, and several of them side by side.
class tst_simDevice : public QObject
{
    Q_OBJECT
private slots:
    // The rows fail for different reasons: addresses outside loopback, wildcards, broadcasts, a
    // network address, IPv6 forms, a null address and a port that names no fixed endpoint.
    void onlySingleLoopbackAddressesAreBound_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<quint16>("port");
        QTest::newRow("device default address") << QStringLiteral("192.168.1.150") << quint16(5002);
        QTest::newRow("private network") << QStringLiteral("10.0.0.1") << quint16(5002);
        QTest::newRow("any address") << QHostAddress(QHostAddress::AnyIPv4).toString() << quint16(5002);
        QTest::newRow("any address, both protocols") << QStringLiteral("any") << quint16(5002);
        QTest::newRow("broadcast") << QHostAddress(QHostAddress::Broadcast).toString() << quint16(5002);
        QTest::newRow("loopback broadcast") << QStringLiteral("127.255.255.255") << quint16(5002);
        QTest::newRow("loopback network") << QStringLiteral("127.0.0.0") << quint16(5002);
        QTest::newRow("IPv6 loopback") << QHostAddress(QHostAddress::LocalHostIPv6).toString() << quint16(5002);
        QTest::newRow("IPv4 loopback mapped into IPv6") << QStringLiteral("::ffff:127.0.0.2")
                                                        << quint16(5002);
        QTest::newRow("null address") << QString() << quint16(5002);
        // The address is acceptable here, which leaves the port as the reason.
        QTest::newRow("port 0") << QStringLiteral("127.0.0.2") << quint16(0);
    }
    void onlySingleLoopbackAddressesAreBound()
    {
        QFETCH(QString, address);
        QFETCH(quint16, port);
        simDevice device;
        // The wildcard for both protocols is chosen by its enum value, because the column holds
        // text and the word any is no address.
        const QHostAddress host = address == QLatin1String("any") ? QHostAddress(QHostAddress::Any) : QHostAddress(address);
        QVERIFY(!device.start(host, port));
        QVERIFY(!device.isRunning());
        QVERIFY(!device.errorString().isEmpty());
    }

    // The second start fails because the first device holds the same address and port. The message
    // must name the address, and the failure must not disturb the first device.
    void aTakenAddressIsReported()
    {
        simDevice first;
        simDevice second;
        QVERIFY(first.start(Loopback2));
        QVERIFY(!second.start(Loopback2));
        QVERIFY(second.errorString().contains(QLatin1String("127.0.0.2")));
        QVERIFY(first.isRunning());
    }

    void otherPortsAreAccepted()
    {
        simDevice device;
        QVERIFY2(device.start(Loopback2, 15002), qPrintable(device.errorString()));
        ControlClient client;
        // The client names the port itself, so an answer shows that the device listens on 15002
        // and did not fall back to its default.
        QVERIFY(client.connectTo(Loopback2, 15002));
        QCOMPARE(client.request(46).command, 46);
    }

    void severalSimulatorsSideBySide()
    {
        // The devices are QObjects, which can be neither copied nor moved when the vector grows,
        // so it holds pointers.
        std::vector<std::unique_ptr<simDevice>> devices;
        QList<QHostAddress> addresses;
        for (int host = 2; host <= 4; ++host) {
            const QHostAddress address(QStringLiteral("127.0.0.%1").arg(host));
            devices.push_back(std::make_unique<simDevice>());
            QVERIFY2(devices.back()->start(address), qPrintable(devices.back()->errorString()));
            addresses.append(address);
        }
        QVERIFY(devices[1]->setValue(QStringLiteral("Name"), QByteArray("Middle")));

        // Each control port is its own device.
        for (int i = 0; i < 3; ++i) {
            ControlClient client;
            QVERIFY(client.connectTo(addresses.at(i)));
            const QVector<int> mac = client.request(28, { 2 }).parameters;
            QCOMPARE(mac, (QVector<int>{ 2, 0x02, 0x54, 0x34, 0x30, 0x00, 2 + i }));
            if (i == 1)
                QCOMPARE(client.request(28, { 17 }).parameters, (QVector<int>{ 17, 'M', 'i', 'd', 'd', 'l', 'e' }));
        }

        // A broadcast reaches all three; each answers from its own address.
        DiscoveryClient discovery;
        QVERIFY(discovery.bind());
        discovery.send(discoveryRequest(0x80, 0, "ETH_REQ"), LoopbackBroadcast);
        QList<QHostAddress> senders;
        for (int i = 0; i < 3; ++i) {
            const QNetworkDatagram reply = discovery.receive();
            QVERIFY(reply.isValid());
            QCOMPARE(reply.data().mid(4 + 23, 4), QByteArray::fromHex("7f0000") + char(reply.senderAddress().toIPv4Address() & 0xFF));
            senders.append(reply.senderAddress());
        }
        // The three replies may arrive in any order, so the senders are sorted by number before
        // the comparison.
        std::sort(senders.begin(), senders.end(),
                  [](const QHostAddress& a, const QHostAddress& b) { return a.toIPv4Address() < b.toIPv4Address(); });
        QCOMPARE(senders, addresses);

        // A unicast request reaches only its device.
        discovery.send(discoveryRequest(0x81, 0, "ETH_REQ"), addresses.at(2));
        QCOMPARE(discovery.receive().senderAddress(), addresses.at(2));
        // Log 0 holds the discovery requests, which belong to no control connection. The first
        // device saw the broadcast alone, the third the broadcast and the unicast request.
        QCOMPARE(devices[0]->requestLog(0).size(), 1);
        QCOMPARE(devices[2]->requestLog(0).size(), 2);

        // One simulator stops, the others go on.
        devices[0]->stop();
        discovery.send(discoveryRequest(0x80, 0, "ETH_REQ"), LoopbackBroadcast);
        QVERIFY(discovery.receive().isValid());
        QVERIFY(discovery.receive().isValid());
        // This device is still running on that very address. Starting it again must release its
        // own sockets first, or it would fail like the second device in aTakenAddressIsReported().
        QVERIFY(devices[1]->start(addresses.at(1)));
    }

    void restartResetsTheDevice()
    {
        simDevice device;
        QVERIFY(device.start(Loopback2));
        QVERIFY(device.setValue(QStringLiteral("Sensors/Fan1"), 7));
        device.injectFault(46, simFault::noAnswer());
        device.setLatency(100);
        ControlClient client;
        QVERIFY(client.connectTo());
        // The client can see the connection as open before the device has accepted it. The restart
        // should find it registered.
        VEK_TRY_COMPARE(device.connections().size(), 1);

        // The spy must exist before the restart, since it records just the signals sent after its
        // creation.
        QSignalSpy disconnected(&client.socket(), &QTcpSocket::disconnected);
        QVERIFY(device.start(QHostAddress(QStringLiteral("127.0.0.3"))));
        QVERIFY(disconnected.wait());
        // 2450 is the default that replaces the 7 set above.
        QCOMPARE(device.value(QStringLiteral("Sensors/Fan1")).toInt(), 2450);
        QCOMPARE(device.value(QStringLiteral("HostAddress")).toString(), QStringLiteral("127.0.0.3"));
        QCOMPARE(device.latency(), 0);
        QVERIFY(device.requestLog().isEmpty());

        ControlClient again;
        QVERIFY(again.connectTo(QHostAddress(QStringLiteral("127.0.0.3"))));
        // The fault set above would leave command 46 without an answer, so this answer shows that
        // the fault is gone too.
        QCOMPARE(again.request(46).command, 46);
    }
};

QTEST_GUILESS_MAIN(tst_simDevice)
#include "tst_simDevice.moc"
