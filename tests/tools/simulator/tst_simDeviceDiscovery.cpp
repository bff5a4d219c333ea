/*
 * Sends hand-built datagrams to a simulated device on the loopback network and compares its
 * replies byte by byte with the expected ones. Around each data row, init starts the device and
 * binds the client, and cleanup undoes both, so a row begins with the device's starting settings.
 * Tests change settings through setValue or by a request, then read them back from the reply, the
 * device and, for the network settings, a control connection as well. Silence is proved by order:
 * a request that must be answered follows the one that must not, and its reply has to come first.
 */
#include "tests/tools/simulator/simRawClient.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QtEndian>
#include <QtTest>

using namespace Vek;
using namespace simTest;

namespace {

// The device reports these six bytes without the test having set them. A request carrying them is
// answered, one ending in 03 is not.
const QByteArray OwnMac = QByteArray::fromHex("025434300002");

// Drops the four header bytes: a two-byte length, high byte first, that counts the header too,
// then category and command. A datagram with no more than the header gives an empty array.
QByteArray payloadOf(const QNetworkDatagram& rDatagram)
{
    return rDatagram.data().mid(4);
}

} // namespace

// The discovery side, driven with raw UDP only. Broadcasts go to the
// loopback broadcast address, which stays inside the test's namespace.
class tst_simDeviceDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY2(m_device.start(Loopback2), qPrintable(m_device.errorString()));
        QVERIFY(m_client.bind());
    }
    void cleanup()
    {
        m_device.stop();
        m_client.socket().close();
    }

    void ethernetRequestIsAnsweredFromTheDeviceAddress_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("to");
        QTest::newRow("broadcast") << 0x80 << LoopbackBroadcast.toString();
        QTest::newRow("unicast") << 0x81 << Loopback2.toString();
    }
    void ethernetRequestIsAnsweredFromTheDeviceAddress()
    {
        QFETCH(int, category);
        QFETCH(QString, to);
        QVERIFY(m_device.setValue(QStringLiteral("DhcpEnabled"), 1));
        QVERIFY(m_device.setValue(QStringLiteral("DhcpName"), QByteArray("cam-left")));
        QVERIFY(m_device.setValue(QStringLiteral("Dns1"), QStringLiteral("127.0.0.11")));
        QVERIFY(m_device.setValue(QStringLiteral("Dns2"), QStringLiteral("127.0.0.12")));

        m_client.send(discoveryRequest(category, 0, "ETH_REQ"), QHostAddress(to));
        const QNetworkDatagram reply = m_client.receive();
        QVERIFY(reply.isValid());
        QCOMPARE(reply.senderAddress(), Loopback2);
        QCOMPARE(reply.senderPort(), int(DevicePort));
        const QByteArray data = reply.data();
        // Length 0x30 is 48: four header bytes and 44 of payload. The category comes back as it
        // was sent.
        QCOMPARE(data.left(4), QByteArray::fromHex("0030") + char(category) + '\0');

        const QByteArray payload = payloadOf(reply);
        QCOMPARE(payload.size(), 44);
        // Payload offsets: 0 is the DHCP switch, 1 the zero-padded name, 17 the MAC. Five
        // four-byte addresses start at 23 (host, mask, gateway, two DNS servers), so the last one
        // ends at 42 and the occupied count at 43 closes the 44 bytes.
        QCOMPARE(payload.at(0), '\x01');
        QCOMPARE(payload.mid(1, 15), QByteArray("cam-left").leftJustified(15, '\0'));
        QCOMPARE(payload.mid(17, 6), OwnMac);
        QCOMPARE(payload.mid(23, 4), QByteArray::fromHex("7f000002"));
        QCOMPARE(payload.mid(27, 4), QByteArray::fromHex("ff000000"));
        QCOMPARE(payload.mid(31, 4), QByteArray::fromHex("7f000001"));
        QCOMPARE(payload.mid(35, 4), QByteArray::fromHex("7f00000b"));
        QCOMPARE(payload.mid(39, 4), QByteArray::fromHex("7f00000c"));
        QCOMPARE(payload.at(43), '\0');
    }

    void occupiedCountFollowsTheControlConnections()
    {
        ControlClient first;
        ControlClient second;
        QVERIFY(first.connectTo());
        QVERIFY(second.connectTo());
        // A client socket can count as connected before the device has taken the connection, so
        // the device's own list has to reach two before the count is asked for.
        VEK_TRY_COMPARE(m_device.connections().size(), 2);
        m_client.send(discoveryRequest(0x81, 0, "ETH_REQ"));
        QCOMPARE(int(payloadOf(m_client.receive()).at(43)), 2);

        // A fixed count overrides the live one.
        QVERIFY(m_device.setValue(QStringLiteral("OccupiedCount"), 200));
        m_client.send(discoveryRequest(0x81, 0, "ETH_REQ"));
        // Where char is signed, 200 reads as -56, hence the cast to quint8 on both sides.
        QCOMPARE(quint8(payloadOf(m_client.receive()).at(43)), quint8(200));
    }

    void requestsAddressedByMac_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("GET_MODEL") << 64 << QByteArray("GET_MODEL") << QByteArray::fromHex("efbe55aa");
        QTest::newRow("GET_VERSION") << 66 << QByteArray("GET_VERSION")
                                     << QByteArray::fromHex("07010300" "11062420" "05000100" "0b000000");
        QTest::newRow("GET_MODEL_NAME") << 65 << QByteArray("GET_MODEL_NAME") << QByteArray("Tarn-40").leftJustified(16, '\0');
    }
    void requestsAddressedByMac()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, payload);

        // Another device's MAC: no reply, so the next reply is the one to ETH_REQ.
        m_client.send(discoveryRequest(0x80, command, name, QByteArray::fromHex("025434300003")), LoopbackBroadcast);
        m_client.send(discoveryRequest(0x80, 0, "ETH_REQ"), LoopbackBroadcast);
        // Byte 3 is the command. An answer to the foreign MAC would have come first and shown 64,
        // 65 or 66 here instead of 0.
        QCOMPARE(int(quint8(m_client.receive().data().at(3))), 0);

        m_client.send(discoveryRequest(0x80, command, name, OwnMac), LoopbackBroadcast);
        const QNetworkDatagram reply = m_client.receive();
        QCOMPARE(reply.senderAddress(), Loopback2);
        // The low length byte is the payload plus the header: GET_MODEL gives 00 08 80 40,
        // GET_VERSION with its 16 bytes 00 14 80 42. Starting from a QByteArray matters, as adding
        // bare chars would sum them as integers.
        QCOMPARE(reply.data().left(4), QByteArray(1, '\0') + char(payload.size() + 4) + '\x80' + char(command));
        QCOMPARE(payloadOf(reply), payload);
    }

    void presetCountAndNames()
    {
        QVERIFY(m_device.setValue(QStringLiteral("Preset3/Name"), QByteArray("Third")));
        m_client.send(discoveryRequest(0x81, 67, "GET_PRESET_COUNT"));
        // Length 6, category 0x81, command 0x43 (67), then the count, 4. The valid indexes below
        // are therefore 0 to 3.
        QCOMPARE(m_client.receive().data(), QByteArray::fromHex("000681430004"));

        // Zero-based index, as the device manager asks.
        m_client.send(discoveryRequest(0x81, 68, "GET_PRESET_NAME", QByteArray(), { 2 }));
        const QNetworkDatagram reply = m_client.receive();
        // 0x24 is 36: the header and a name field that is 32 bytes long whatever the name's
        // length. Index 2 finds the name stored under Preset3.
        QCOMPARE(reply.data().left(4), QByteArray::fromHex("00248144"));
        QCOMPARE(payloadOf(reply), QByteArray("Third").leftJustified(32, '\0'));

        // Index 4 is one past the last preset. It is still answered, with a name of 32 zero bytes.
        m_client.send(discoveryRequest(0x81, 68, "GET_PRESET_NAME", QByteArray(), { 4 }));
        QCOMPARE(payloadOf(m_client.receive()), QByteArray(32, '\0'));
    }

    void networkSettingsAreStoredAndReportedNeverRebound_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // The eight parameter bytes are the address followed by the gateway.
        QTest::newRow("address and gateway")
                << discoveryRequest(0x81, 3, "SET_IPADR", QByteArray(), { 192, 168, 0, 10, 192, 168, 0, 1 }) << 0
                << "HostAddress" << QVariant(QStringLiteral("192.168.0.10"));
        QTest::newRow("mask") << discoveryRequest(0x81, 11, "SET_NETMASK", QByteArray(), { 255, 255, 255, 0 }) << 0
                              << "HostMask" << QVariant(QStringLiteral("255.255.255.0"));
        QTest::newRow("DHCP on") << discoveryRequest(0x81, 2, "SET_DHCPMODE", QByteArray(), { 1 }) << 0
                                 << "DhcpEnabled" << QVariant(qint64(1));
        // A refused row expects the starting value, here 0, although the row before stored 1. That
        // holds only because stopping and starting the device brings its settings back.
        QTest::newRow("DHCP 2 refused") << discoveryRequest(0x81, 2, "SET_DHCPMODE", QByteArray(), { 2 }) << 1
                                        << "DhcpEnabled" << QVariant(qint64(0));
        QTest::newRow("address 0.0.0.0 refused")
                << discoveryRequest(0x81, 3, "SET_IPADR", QByteArray(), { 0, 0, 0, 0, 0, 0, 0, 0 }) << 1
                << "HostAddress" << QVariant(QStringLiteral("127.0.0.2"));
        QTest::newRow("address without gateway refused")
                << discoveryRequest(0x81, 3, "SET_IPADR", QByteArray(), { 10, 0, 0, 1 }) << 1 << "HostAddress"
                << QVariant(QStringLiteral("127.0.0.2"));
        QTest::newRow("mask with a hole refused")
                << discoveryRequest(0x81, 11, "SET_NETMASK", QByteArray(), { 255, 0, 255, 0 }) << 1 << "HostMask"
                << QVariant(QStringLiteral("255.0.0.0"));
    }
    void networkSettingsAreStoredAndReportedNeverRebound()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);

        m_client.send(request);
        const QNetworkDatagram reply = m_client.receive();
        // The answer is five bytes: the header with the request's category and command, then the
        // status, 0 for stored and 1 for refused. An accepted mask gives 00 05 81 0b 00.
        QCOMPARE(reply.data(), QByteArray::fromHex("0005") + request.mid(2, 2) + char(status));
        QCOMPARE(m_device.value(key), stored);

        // Still on its loopback address, reporting the stored settings.
        m_client.send(discoveryRequest(0x81, 0, "ETH_REQ"), Loopback2);
        const QNetworkDatagram settings = m_client.receive();
        QCOMPARE(settings.senderAddress(), Loopback2);
        const QByteArray payload = payloadOf(settings);
        // Addresses travel high byte first, so 7f 00 00 02 becomes 0x7f000002, the host-order
        // number QHostAddress expects. The offsets are not multiples of four, which qFromBigEndian
        // copes with when reading from a pointer.
        const auto addressAt = [&payload](int iOffset) {
            return QHostAddress(qFromBigEndian<quint32>(payload.constData() + iOffset)).toString();
        };
        QCOMPARE(int(payload.at(0)), m_device.value(QStringLiteral("DhcpEnabled")).toInt());
        QCOMPARE(addressAt(23), m_device.value(QStringLiteral("HostAddress")).toString());
        QCOMPARE(addressAt(27), m_device.value(QStringLiteral("HostMask")).toString());
        QCOMPARE(addressAt(31), m_device.value(QStringLiteral("Gateway")).toString());

        // The control side reports the same.
        ControlClient control;
        QVERIFY(control.connectTo(Loopback2));
        const QVector<int> discovered = control.request(28, { 3 }).parameters;
        // One leading value and three addresses of four values each, starting at 1, 5 and 9. The
        // size is checked first because the lambda indexes without a check.
        QCOMPARE(discovered.size(), 13);
        // Only the first byte needs the cast: 192 shifted left by 24 does not fit a signed int,
        // while the other shifts stay below 2^24.
        const auto discoveredAt = [&discovered](int iFirst) {
            return QHostAddress(quint32(discovered[iFirst]) << 24 | discovered[iFirst + 1] << 16
                                | discovered[iFirst + 2] << 8 | discovered[iFirst + 3])
                    .toString();
        };
        QCOMPARE(discoveredAt(1), m_device.value(QStringLiteral("HostAddress")).toString());
        QCOMPARE(discoveredAt(5), m_device.value(QStringLiteral("HostMask")).toString());
        QCOMPARE(discoveredAt(9), m_device.value(QStringLiteral("Gateway")).toString());
    }

    void malformedDatagramsAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        // Three bytes end before the command, so the header itself is incomplete.
        QTest::newRow("too short") << QByteArray::fromHex("000b81");
        // Command 0 is right and only the last letter differs: number and name have to agree.
        QTest::newRow("wrong name") << discoveryRequest(0x81, 0, "ETH_REG");
        QTest::newRow("preset count with a parameter") << discoveryRequest(0x81, 67, "GET_PRESET_COUNT", QByteArray(), { 1 });
        QTest::newRow("GET_MODEL by unicast") << discoveryRequest(0x81, 64, "GET_MODEL");
        QTest::newRow("reply category") << discoveryRequest(0x82, 0, "ETH_REQ");
        // The length claims 255 bytes, but the datagram has 11: the header and the seven letters
        // of a correct ETH_REQ.
        QTest::newRow("length beyond the datagram") << QByteArray::fromHex("00ff81004554485f524551");
    }
    void malformedDatagramsAreIgnored()
    {
        QFETCH(QByteArray, datagram);
        m_client.send(datagram);
        m_client.send(discoveryRequest(0x81, 67, "GET_PRESET_COUNT"));
        // The first reply belongs to the second request, so the malformed one got none, and the
        // device still works after it.
        QCOMPARE(m_client.receive().data(), QByteArray::fromHex("000681430004"));
        const QList<simRequestLogEntry> log = m_device.requestLog(0);
        QCOMPARE(log.size(), 2);
        // Ignored means unanswered, not unrecorded: the log keeps the malformed bytes as they
        // came.
        QCOMPARE(log.at(0).raw, datagram);
        QCOMPARE(log.at(1).commandName, QByteArray("GET_PRESET_COUNT"));
    }

private:
    // QtTest runs all functions and rows on one object, so both members live through the whole run
    // and depend on init and cleanup for a known state.
    simDevice m_device;
    DiscoveryClient m_client;
};

// Sets up a QCoreApplication, whose event loop the sockets need. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_simDeviceDiscovery)
#include "tst_simDeviceDiscovery.moc"
