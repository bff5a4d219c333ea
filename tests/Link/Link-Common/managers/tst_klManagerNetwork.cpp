#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "Link/Link-Common/managers/klTrackerRuntime.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/utils/klTypes.h"
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/utils/tcUtilsApplication.h"
#include "tools/simulator/simDevice.h"
#include "tools/simulator/simDiscoveryDatagram.h"

#include "tests/vekSlowFunction.h"

#include "tests/vekTestWait.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <QScopeGuard>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

using namespace Vek;

namespace {

const QHostAddress s_host(QStringLiteral("127.0.0.1"));
const QHostAddress s_first(QStringLiteral("127.0.0.2"));
const QHostAddress s_second(QStringLiteral("127.0.0.3"));
const QHostAddress s_stranger(QStringLiteral("127.0.0.4"));
const QHostAddress s_loopbackBroadcast(QStringLiteral("127.255.255.255"));

klDataRuntimeNetwork makeNetwork(const QHostAddress& rAddress, const QHostAddress& rBroadcast)
{
    klDataRuntimeNetwork network;
    network.setInterfaceName(QStringLiteral("lab"));
    network.setAddress(rAddress);
    network.setBroadcast(rBroadcast);
    return network;
}

// A broadcast Ethernet reply of a device with the MAC 02:00:00:00:hi:lo.
QByteArray ethernetReply(int iDevice, const QHostAddress& rAddress)
{
    QByteArray payload(44, '\0');
    payload[17] = 0x02;
    payload[21] = char(iDevice >> 8);
    payload[22] = char(iDevice & 0xFF);
    const quint32 address = rAddress.toIPv4Address();
    for (int i = 0; i < 4; ++i)
        payload[23 + i] = char(address >> (24 - 8 * i));
    return simDiscoveryDatagram::reply(simDiscoveryDatagram::Category_Broadcasting,
                                       simDiscoveryDatagram::Command_EthernetRequest, payload);
}

QStringList s_warnings;

void collectWarnings(QtMsgType eType, const QMessageLogContext&, const QString& rMessage)
{
    if (eType == QtWarningMsg)
        s_warnings.append(rMessage);
}

QStringList s_lines;

void collectLines(QtMsgType, const QMessageLogContext&, const QString& rMessage)
{
    s_lines.append(rMessage);
}

// The requests the device received, by discovery command name.
QList<simRequestLogEntry> requests(const simDevice& rDevice, const QByteArray& rName)
{
    QList<simRequestLogEntry> found;
    for (const simRequestLogEntry& entry : rDevice.requestLog(0)) {
        if (entry.commandName == rName)
            found.append(entry);
    }
    return found;
}

// Stands for every device of a network at its broadcast address: counts the
// follow-up requests per command and named MAC as they arrive.
class QueryListener : public QObject
{
public:
    explicit QueryListener(const QHostAddress& rAddress)
    {
        m_socket.bind(rAddress, klManagerProtocolUdp::Port);
        m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 1 << 20);
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] { collect(); });
    }
    bool isBound() const { return m_socket.state() == QAbstractSocket::BoundState; }

    // Reads what arrived; after each read, rCheck sees the total so far.
    void collect()
    {
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = m_socket.receiveDatagram();
            const QByteArray data = datagram.data();
            m_senderPort = quint16(qMax(0, datagram.senderPort()));
            simDiscoveryDatagram request;
            if (request.parse(data) == simDiscoveryDatagram::Status_Ok) {
                ++m_counts[request.commandName()][request.macAddress()];
                if (m_answer)
                    m_answer(request);
            }
            ++m_total;
        }
        if (m_check)
            m_check(m_total);
    }
    void setCheck(const std::function<void(int)>& rCheck) { m_check = rCheck; }
    // Sees each request as it is read, to answer it.
    void setAnswer(const std::function<void(const simDiscoveryDatagram&)>& rAnswer) { m_answer = rAnswer; }

    int total() const { return m_total; }
    // The port the requests came from; 0 before the first.
    quint16 senderPort() const { return m_senderPort; }
    // How often the device with the MAC was asked the command.
    int count(const QByteArray& rName, const QByteArray& rMac) const { return m_counts[rName].value(rMac); }
    // The most any device was asked the command.
    int most(const QByteArray& rName) const
    {
        int most = 0;
        for (int count : m_counts[rName])
            most = qMax(most, count);
        return most;
    }

private:
    QUdpSocket m_socket;
    QHash<QByteArray, QHash<QByteArray, int>> m_counts;
    int m_total = 0;
    std::function<void(int)> m_check;
    std::function<void(const simDiscoveryDatagram&)> m_answer;
    quint16 m_senderPort = 0;
};

// The MAC address of the device of ethernetReply's number.
QByteArray macOf(int iDevice)
{
    QByteArray mac = QByteArray::fromHex("020000000000");
    mac[4] = char(iDevice >> 8);
    mac[5] = char(iDevice & 0xFF);
    return mac;
}

// Sends the datagram on the socket as if from rFrom, a loopback address.
void sendFrom(int iSocket, const QByteArray& rData, const QHostAddress& rFrom, const QHostAddress& rTo, quint16 iPort)
{
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(iPort);
    to.sin_addr.s_addr = htonl(rTo.toIPv4Address());
    iovec data = {const_cast<char*>(rData.constData()), size_t(rData.size())};
    char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr message = {};
    message.msg_name = &to;
    message.msg_namelen = sizeof(to);
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = IPPROTO_IP;
    header->cmsg_type = IP_PKTINFO;
    header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info = {};
    info.ipi_spec_dst.s_addr = htonl(rFrom.toIPv4Address());
    std::memcpy(CMSG_DATA(header), &info, sizeof(info));
    if (::sendmsg(iSocket, &message, 0) != rData.size())
        qWarning("sendmsg from %s: %s", qPrintable(rFrom.toString()), std::strerror(errno));
}

// The address of the device of ethernetReply's number.
QHostAddress deviceAddress(int iDevice)
{
    return QHostAddress(QStringLiteral("127.0.%1.%2").arg(16 + iDevice / 250).arg(1 + iDevice % 250));
}

const QList<QByteArray> s_followUps = {"GET_MODEL", "GET_VERSION", "GET_MODEL_NAME"};

} // namespace

class tst_klManagerNetwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        klTypes::registerMetaTypes();
        tcTrackerConverter::instance()->registerConverter(&m_addresses);
        tcTrackerConverter::instance()->registerConverter(&m_macs);
    }

    void init()
    {
        m_model = new klModelRuntime(nullptr);
        klTrackerRuntime::instance()->setModel(m_model);
        m_manager = new klManagerNetwork(nullptr);
    }

    void cleanup()
    {
        m_passQueued = false;
        m_devices.clear();
        delete m_manager;
        m_manager = nullptr;
        klTrackerRuntime::instance()->setModel(nullptr);
        delete m_model;
        m_model = nullptr;
    }

    // One device on the network: its entry holds every reply's values, and
    // a second Ethernet reply updates the entry.
    void discoversDevice()
    {
        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        simDevice* device = startDevice(s_first);
        device->setValue(QStringLiteral("DhcpName"), QByteArray("cam"));
        device->setValue(QStringLiteral("OccupiedCount"), 200);
        device->setValue(QStringLiteral("ModelName"), QByteArray("Tarn-40"));
        followDevices(0);

        m_manager->refresh(0);
        VEK_TRY_VERIFY(entry(0) && !entry(0)->modelName().isEmpty() && entry(0)->versionD() != 0
                       && !entry(0)->deviceType().isEmpty());
        const klDataRuntimeDevice found = *entry(0);
        QCOMPARE(m_model->deviceCount(0), 1);
        QCOMPARE(found.mac().toString(), QStringLiteral("02:54:34:30:00:02"));
        QCOMPARE(found.hostAddress(), s_first);
        QCOMPARE(found.hostMask(), QHostAddress(QStringLiteral("255.0.0.0")));
        QCOMPARE(found.gateway(), s_host);
        QCOMPARE(found.dns1(), QHostAddress(QStringLiteral("127.0.0.53")));
        QCOMPARE(found.dhcpName(), QStringLiteral("cam") + QString(12, QChar(0)));
        QCOMPARE(found.occupiedCount(), 200);
        QCOMPARE(found.deviceType(), QStringLiteral("efbe:55aa"));
        QCOMPARE(found.vendorId(), 0xEFBE);
        QCOMPARE(found.productId(), 0x55AA);
        QCOMPARE(found.modelName(), QStringLiteral("Tarn-40"));
        QCOMPARE(found.versionA(), 0x00030107);
        QCOMPARE(found.versionB(), 0x20240611);
        QCOMPARE(found.versionC(), 0x00010005);
        QCOMPARE(found.versionD(), 0x0000000B);
        // Targeted requests carry the device's MAC in the category the
        // device mirrors back.
        QVERIFY(!requests(*device, "GET_MODEL").isEmpty());

        device->setValue(QStringLiteral("OccupiedCount"), 5);
        m_manager->protocol(0)->slotBroadcastingEthernetRequest();
        VEK_TRY_COMPARE(entry(0)->occupiedCount(), 5);
        QCOMPARE(m_model->deviceCount(0), 1);
        QCOMPARE(entry(0)->modelName(), QStringLiteral("Tarn-40"));

        // The user's refresh empties the list at once, before any reply; the
        // new entry is completed again, however soon after the last one.
        m_manager->refresh(0, true);
        QCOMPARE(m_model->deviceCount(0), 0);
        VEK_TRY_VERIFY(entry(0) && entry(0)->deviceType() == QLatin1String("efbe:55aa")
                       && entry(0)->modelName() == QLatin1String("Tarn-40"));
        QCOMPARE(m_model->deviceCount(0), 1);
    }

    // Through the loopback broadcast address every device answers.
    void broadcastFindsEveryDevice()
    {
        m_model->insertNetwork(0, makeNetwork(s_host, s_loopbackBroadcast));
        startDevice(s_first);
        startDevice(s_second);
        m_manager->refresh(0);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 2);
        QList<QHostAddress> found = {entry(0)->hostAddress(), entry(1)->hostAddress()};
        std::sort(found.begin(), found.end(), [](const QHostAddress& a, const QHostAddress& b) {
            return a.toIPv4Address() < b.toIPv4Address();
        });
        QCOMPARE(found, (QList<QHostAddress>{s_first, s_second}));

        // A refresh forgets the removed devices' state with them.
        QCOMPARE(m_manager->protocol(0)->seenCount(), 2);
        QVERIFY(m_model->indexedCount(0) > 0);
        m_manager->refresh(0, true);
        QCOMPARE(m_manager->protocol(0)->seenCount(), 0);
        QCOMPARE(m_model->indexedCount(0), 0);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 2);
        QCOMPARE(m_manager->protocol(0)->seenCount(), 2);
    }

    void deviceType_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("type");
        QTest::newRow("padded") << 0x0001 << 0x00AB << QStringLiteral("0001:00ab");
        QTest::newRow("full") << 0xEFBE << 0x55AA << QStringLiteral("efbe:55aa");
        QTest::newRow("zero") << 0 << 0 << QStringLiteral("0000:0000");
    }

    void deviceType()
    {
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(QString, type);
        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        simDevice* device = startDevice(s_first);
        device->setValue(QStringLiteral("VendorId"), vendor);
        device->setValue(QStringLiteral("ProductId"), product);
        followDevices(0);
        m_manager->refresh(0);
        VEK_TRY_VERIFY(entry(0) && !entry(0)->deviceType().isEmpty());
        QCOMPARE(entry(0)->deviceType(), type);
    }

    // A device that reports no MAC gets a type of its own and is still asked
    // for its model, addressed to the all-zero MAC.
    void zeroMacDevice()
    {
        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        simDevice* device = startDevice(s_first);
        device->setValue(QStringLiteral("Mac"), QStringLiteral("00:00:00:00:00:00"));
        device->injectDiscoveryFault("GET_MODEL", simFault::noAnswer());
        m_manager->refresh(0);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 1);
        device->clearRequestLog();
        m_manager->updateDevices(0);
        QCOMPARE(entry(0)->deviceType(), QStringLiteral("wn:zt70"));
        VEK_TRY_COMPARE(requests(*device, "GET_MODEL").size(), 1);
        QCOMPARE(requests(*device, "GET_VERSION").size(), 1);
        QCOMPARE(requests(*device, "GET_MODEL_NAME").size(), 1);
    }

    // The devices of a large network are asked a part at a time, each
    // once, all of them soon.
    void queriesInRounds()
    {
        const QHostAddress listener(QStringLiteral("127.0.0.9"));
        QUdpSocket devices;
        QVERIFY(devices.bind(listener, klManagerProtocolUdp::Port));
        m_model->insertNetwork(0, makeNetwork(s_host, listener));
        // No second turn within this test.
        klManagerProtocolUdp::setRequeryInterval(3600000);
        const auto restore = qScopeGuard(
                [] { klManagerProtocolUdp::setRequeryInterval(klManagerProtocolUdp::RequeryInterval); });
        constexpr int Count = 200;
        for (int i = 0; i < Count; ++i) {
            klDataRuntimeDevice device;
            device.setMac(tcMacAddress(QStringLiteral("02:00:00:00:00:%1").arg(i + 1, 2, 16, QLatin1Char('0'))));
            device.setHostAddress(QHostAddress(QStringLiteral("127.0.1.%1").arg(i + 1)));
            m_model->insertDevice(0, i, device);
        }
        QList<QByteArray> received;
        const auto collect = [&] {
            while (devices.hasPendingDatagrams()) {
                QByteArray data(int(devices.pendingDatagramSize()), Qt::Uninitialized);
                devices.readDatagram(data.data(), data.size());
                received.append(data);
            }
            return received.size();
        };
        QElapsedTimer clock;
        clock.start();
        m_manager->updateDevices(0);
        // A burst, and what the rate allows while the pass ran.
        const int first = collect();
        QVERIFY2(first >= 3 * klManagerNetwork::MaxQueriesPerRound
                         && first <= 3 * klManagerNetwork::MaxQueriesPerRound
                                            + klManagerProtocolUdp::MaxQueryRate * clock.elapsed() / 1000 + 3,
                 qPrintable(QStringLiteral("%1 at once").arg(first)));
        VEK_TRY_COMPARE(collect(), 3 * Count);
        QTest::qWait(100);
        QCOMPARE(collect(), 3 * Count);
        QCOMPARE(QSet<QByteArray>(received.begin(), received.end()).size(), 3 * Count);

        // After a refresh, the devices found again are asked again.
        m_manager->refresh(0);
        for (int i = 0; i < Count; ++i) {
            klDataRuntimeDevice device;
            device.setMac(tcMacAddress(QStringLiteral("02:00:00:00:00:%1").arg(i + 1, 2, 16, QLatin1Char('0'))));
            device.setHostAddress(QHostAddress(QStringLiteral("127.0.1.%1").arg(i + 1)));
            m_model->insertDevice(0, i, device);
        }
        received.clear();
        collect();
        received.clear();
        m_manager->updateDevices(0);
        VEK_TRY_COMPARE(collect(), 3 * Count);
    }

    // However many devices never answer the follow-up queries, each is
    // asked each of them a few times, a turn apart, and then left alone:
    // later changes of the list ask nothing more. Beyond the list's bound,
    // devices replaced by newer ones are not asked more either.
    void silentDevicesLeftAlone_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("1000 devices") << 1000;
        QTest::newRow("2000 devices, more than a list holds") << 2000;
    }
    void silentDevicesLeftAlone()
    {
        QFETCH(int, count);
        const QHostAddress broadcast(QStringLiteral("127.0.0.9"));
        QueryListener devices(broadcast);
        QVERIFY(devices.isBound());
        m_model->insertNetwork(0, makeNetwork(s_host, broadcast));
        followDevicesOncePerTurn(0);
        klManagerProtocolUdp::setRequeryInterval(100);
        klManagerProtocolUdp::setQueryRate(20000);
        const auto restore = qScopeGuard([] {
            klManagerProtocolUdp::setRequeryInterval(klManagerProtocolUdp::RequeryInterval);
            klManagerProtocolUdp::setQueryRate(klManagerProtocolUdp::MaxQueryRate);
        });
        m_manager->refresh(0);
        klManagerProtocolUdp* protocol = m_manager->protocol(0);
        // The discovery replies come over a while, a part per turn.
        int replied = 0;
        QTimer replies;
        connect(&replies, &QTimer::timeout, this, [&] {
            for (int part = 0; part < 100 && replied < count; ++part, ++replied)
                protocol->processDatagram(ethernetReply(replied, deviceAddress(replied)), deviceAddress(replied));
        });
        replies.start(5);
        // Done when every reply came, no device waits for a place and the
        // devices have heard nothing for a few turns. (Counting each
        // device's asks at the listener would wait for ever for one that
        // its full receive buffer lost on a loaded machine.)
        int heard = -1;
        QElapsedTimer quiet;
        const auto settled = [&] {
            devices.collect();
            if (devices.total() != heard || replied < count || protocol->waitingCount() > 0) {
                heard = devices.total();
                quiet.start();
                return false;
            }
            return quiet.elapsed() > 5 * klManagerProtocolUdp::requeryInterval();
        };
        // At the real rate and interval this takes about 12 s for a full
        // list; the bound here is only for slow builds on a loaded machine.
        VEK_TRY_VERIFY_WITH_TIMEOUT(settled(), 180000);
        QCOMPARE(m_model->deviceCount(0), qMin(count, klManagerProtocolUdp::MaxDevices));
        {
            klLockerRuntime locker;
            for (int index = 0; index < m_model->deviceCount(0); ++index) {
                const QByteArray mac = m_model->device(0, index)->mac().address();
                QVERIFY2(devices.count("GET_MODEL", mac) > 0, mac.toHex().constData());
            }
        }

        // Idle from now on, whatever changes.
        const int total = devices.total();
        for (int i = 0; i < 3; ++i) {
            m_manager->updateDevices(0);
            QTest::qWait(2 * klManagerProtocolUdp::requeryInterval());
        }
        devices.collect();
        QCOMPARE(devices.total(), total);
        for (const QByteArray& name : s_followUps)
            QVERIFY2(devices.most(name) <= klManagerNetwork::MaxQueryAttempts,
                     qPrintable(QStringLiteral("a device was asked %1 %2 times").arg(QString::fromLatin1(name))
                                        .arg(devices.most(name))));
    }

    // More devices answer than the list holds, and the devices waiting for
    // a place take those of the silent ones: every device it keeps in the
    // end that answers gets its type, model name and versions soon, and a
    // silent one is asked no more than the few times.
    void listedDevicesTyped_data()
    {
        QTest::addColumn<int>("answering");
        QTest::addColumn<int>("silent");
        QTest::newRow("2000 answering") << 2000 << 0;
        QTest::newRow("1500 answering, 1000 silent") << 1500 << 1000;
    }
    void listedDevicesTyped()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(int, answering);
        QFETCH(int, silent);
        const int count = answering + silent;
        // Two of every five are silent while silent ones are left.
        QSet<QByteArray> silentMacs;
        for (int device = 0, left = silent; device < count && left > 0; ++device) {
            if (device % 5 == 1 || device % 5 == 3 || count - device <= left) {
                silentMacs.insert(macOf(device));
                --left;
            }
        }
        QCOMPARE(silentMacs.size(), silent);
        const QHostAddress broadcast(QStringLiteral("127.0.0.9"));
        QueryListener devices(broadcast);
        QVERIFY(devices.isBound());
        m_model->insertNetwork(0, makeNetwork(s_host, broadcast));
        followDevicesOncePerTurn(0);
        // The devices' replies come over the network from their own
        // addresses, to the socket that asked.
        QUdpSocket replier;
        QVERIFY(replier.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
        const auto send = [&](const QByteArray& rReply, int iDevice) {
            sendFrom(int(replier.socketDescriptor()), rReply, deviceAddress(iDevice), s_host, devices.senderPort());
        };
        devices.setAnswer([&](const simDiscoveryDatagram& rRequest) {
            const QByteArray mac = rRequest.macAddress();
            if (mac.size() != 6 || silentMacs.contains(mac))
                return;
            const int device = (quint8(mac.at(4)) << 8) | quint8(mac.at(5));
            QByteArray payload;
            int command = 0;
            if (rRequest.commandName() == "GET_MODEL") {
                command = simDiscoveryDatagram::Command_GetModel;
                payload = QByteArray::fromHex("efbe55aa");
            } else if (rRequest.commandName() == "GET_VERSION") {
                command = simDiscoveryDatagram::Command_GetVersion;
                payload = QByteArray(16, '\1');
            } else if (rRequest.commandName() == "GET_MODEL_NAME") {
                command = simDiscoveryDatagram::Command_GetModelName;
                payload = QByteArray("Tarn-40");
            } else {
                return;
            }
            send(simDiscoveryDatagram::reply(simDiscoveryDatagram::Category_Broadcasting, command, payload), device);
        });
        m_manager->refresh(0);
        VEK_TRY_VERIFY(devices.senderPort() != 0);
        // The discovery replies come in a burst, as fast as the socket
        // takes them.
        int replied = 0;
        QTimer replies;
        connect(&replies, &QTimer::timeout, this, [&] {
            for (int part = 0; part < 100 && replied < count; ++part, ++replied)
                send(ethernetReply(replied, deviceAddress(replied)), replied);
        });
        replies.start(2);
        const auto untyped = [&] {
            int missing = 0;
            klLockerRuntime locker;
            for (int index = 0; index < m_model->deviceCount(0); ++index) {
                const klDataRuntimeDevice* device = m_model->device(0, index);
                if (!silentMacs.contains(device->mac().address())
                    && (device->deviceType().isEmpty() || device->modelName().isEmpty() || device->versionA() == 0))
                    ++missing;
            }
            return missing;
        };
        const auto full = [&] {
            klLockerRuntime locker;
            return m_model->deviceCount(0) == klManagerProtocolUdp::MaxDevices;
        };
        // At the real rate and interval this takes seconds (the benchmark
        // times it); the bound is for sanitizer builds on a loaded machine.
        VEK_TRY_VERIFY_WITH_TIMEOUT(replied == count && full() && untyped() == 0, 240000);

        // The silent ones stay at the few times, whatever changes.
        for (int i = 0; i < 3; ++i) {
            m_manager->updateDevices(0);
            QTest::qWait(klManagerProtocolUdp::requeryInterval() + 100);
        }
        devices.collect();
        for (const QByteArray& name : s_followUps) {
            int most = 0;
            for (const QByteArray& mac : qAsConst(silentMacs))
                most = qMax(most, devices.count(name, mac));
            QVERIFY2(most <= klManagerNetwork::MaxQueryAttempts,
                     qPrintable(QStringLiteral("a silent device was asked %1 %2 times")
                                        .arg(QString::fromLatin1(name))
                                        .arg(most)));
        }
    }

    // The follow-up queries of a large network stay within the rate,
    // however often the list changes: what arrived by any time was sent
    // by then, so it is at most a burst and the rate's share of the time.
    void queryRateBounded()
    {
        const QHostAddress broadcast(QStringLiteral("127.0.0.9"));
        QueryListener devices(broadcast);
        QVERIFY(devices.isBound());
        m_model->insertNetwork(0, makeNetwork(s_host, broadcast));
        QCOMPARE(klManagerProtocolUdp::queryRate(), 900);
        QCOMPARE(klManagerProtocolUdp::MaxQueryBurst, 48);
        for (int i = 0; i < 1000; ++i) {
            QByteArray mac = QByteArray::fromHex("020000000000");
            mac[4] = char(i >> 8);
            mac[5] = char(i & 0xFF);
            klDataRuntimeDevice device;
            device.setMac(tcMacAddress(mac));
            device.setHostAddress(deviceAddress(i));
            m_model->insertDevice(0, i, device);
        }
        QElapsedTimer clock;
        int worst = 0;
        devices.setCheck([&](int iTotal) {
            const double allowed = klManagerProtocolUdp::MaxQueryBurst
                                   + klManagerProtocolUdp::MaxQueryRate * clock.nsecsElapsed() * 1e-9;
            worst = qMax(worst, int(std::ceil(iTotal - allowed)));
        });
        // A change of the list every few milliseconds.
        QTimer changes;
        connect(&changes, &QTimer::timeout, this, [this] { m_manager->updateDevices(0); });
        clock.start();
        m_manager->updateDevices(0);
        changes.start(5);
        VEK_TRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > 1500 && devices.total() > 900, 10000);
        changes.stop();
        devices.collect();
        QVERIFY2(worst <= 0, qPrintable(QStringLiteral("%1 datagrams over the rate").arg(worst)));
    }

    // Count first, then four names in order, then nothing; duplicated name
    // replies do not grow the list.
    void presets()
    {
        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        simDevice* device = startDevice(s_first);
        m_manager->refresh(0);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 1);
        device->clearRequestLog();

        m_manager->queryPresets(0, 0);
        VEK_TRY_COMPARE(entry(0)->presetsCount(), 4);
        QCOMPARE(device->requestLog(0).size(), 1);
        QCOMPARE(device->requestLog(0).first().commandName, QByteArray("GET_PRESET_COUNT"));
        QVERIFY(entry(0)->presetName().isEmpty());

        device->clearRequestLog();
        m_manager->queryPresets(0, 0);
        m_manager->queryPresets(0, 0);
        const QStringList expected = {QStringLiteral("Wide stage"), QStringLiteral("Speaker close"),
                                      QStringLiteral("Split view"), QStringLiteral("Audience")};
        VEK_TRY_COMPARE(entry(0)->presetName(), expected);
        const QList<simRequestLogEntry> asked = device->requestLog(0);
        QCOMPARE(asked.size(), 4);
        for (int index = 0; index < asked.size(); ++index) {
            QCOMPARE(asked.at(index).commandName, QByteArray("GET_PRESET_NAME"));
            QCOMPARE(asked.at(index).parameters, QVector<int>{index});
        }

        device->clearRequestLog();
        m_manager->queryPresets(0, 0);
        m_manager->protocol(0)->slotUdpGetPresetName(s_first, 0);
        m_manager->protocol(0)->slotUdpGetPresetName(s_first, 1);
        VEK_TRY_COMPARE(device->requestLog(0).size(), 2);
        QTest::qWait(100);
        QCOMPARE(entry(0)->presetName(), expected);
    }

    // The occupancy check: the reply of a listed device updates its count,
    // and every reply, listed or not, emits the signal.
    void occupancyCheck()
    {
        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        simDevice* device = startDevice(s_first);
        startDevice(s_stranger);
        m_manager->refresh(0);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 1);
        QSignalSpy finished(m_manager, &klManagerNetwork::signalUdpEthernetRequestFinished);

        device->setValue(QStringLiteral("OccupiedCount"), 1);
        m_manager->ethernetRequest(0, 0, true);
        QVERIFY(m_manager->isStartRequested());
        VEK_TRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<QHostAddress>(), s_first);
        QCOMPARE(entry(0)->occupiedCount(), 1);

        m_manager->protocol(0)->slotUdpEthernetRequest(s_stranger);
        VEK_TRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.last().first().value<QHostAddress>(), s_stranger);
        QCOMPARE(m_model->deviceCount(0), 1);

        // Invalid indices send nothing but still set the flag.
        device->clearRequestLog();
        m_manager->ethernetRequest(0, 5, false);
        m_manager->ethernetRequest(-1, 0, false);
        QVERIFY(!m_manager->isStartRequested());
        QTest::qWait(100);
        QCOMPARE(finished.size(), 2);
        QVERIFY(device->requestLog(0).isEmpty());
    }

    // Texts the devices report are kept to a bound, cut between characters.
    void boundedTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("short") << QByteArray("Tarn-40") << QStringLiteral("Tarn-40");
        QTest::newRow("1000 bytes") << QByteArray(1000, 'n') << QString(64, QLatin1Char('n'));
        QTest::newRow("pair across the bound") << QByteArray(63, 'a') + QByteArray("\xF0\x9F\x98\x80")
                                               << QString(63, QLatin1Char('a'));
        QTest::newRow("pair inside the bound") << QByteArray(62, 'a') + QByteArray("\xF0\x9F\x98\x80") + "zz"
                                               << QString(62, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    }

    void boundedTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, kept);
        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        klManagerProtocolUdp* protocol = m_manager->protocol(0);
        QCOMPARE(protocol->processDatagram(ethernetReply(1, s_first), s_first), 0);
        QCOMPARE(m_model->deviceCount(0), 1);

        protocol->processDatagram(simDiscoveryDatagram::reply(simDiscoveryDatagram::Category_Broadcasting,
                                                              simDiscoveryDatagram::Command_GetModelName, text),
                                  s_first);
        QCOMPARE(entry(0)->modelName(), kept);

        protocol->processDatagram(simDiscoveryDatagram::reply(simDiscoveryDatagram::Category_Unicast,
                                                              simDiscoveryDatagram::Command_GetPresetCount,
                                                              QByteArray("\0\4", 2)),
                                  s_first);
        QCOMPARE(entry(0)->presetsCount(), 4);
        protocol->processDatagram(simDiscoveryDatagram::reply(simDiscoveryDatagram::Category_Unicast,
                                                              simDiscoveryDatagram::Command_GetPresetName, text),
                                  s_first);
        QCOMPARE(entry(0)->presetName(), QStringList{kept});
    }

    // A flood of new MAC addresses: the full list keeps the devices it
    // holds and warns once; the new ones wait, and take the places of
    // listed devices that never answer their follow-up queries (never the
    // selected one's), the longest waiting first.
    void deviceListBounded()
    {
        const QHostAddress broadcast(QStringLiteral("127.0.0.9"));
        QueryListener devices(broadcast);
        QVERIFY(devices.isBound());
        m_model->insertNetwork(0, makeNetwork(s_host, broadcast));
        klManagerProtocolUdp* protocol = m_manager->protocol(0);
        const int bound = klManagerProtocolUdp::MaxDevices;
        QCOMPARE(bound, 1024);
        s_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        const auto restoreHandler = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        for (int device = 0; device < bound; ++device)
            protocol->processDatagram(ethernetReply(device, deviceAddress(device)), deviceAddress(device));
        QCOMPARE(m_model->deviceCount(0), bound);
        {
            klLockerRuntime locker;
            klDataRuntimeSelection selection(*m_model->selection());
            selection.setNetwork(0);
            selection.setDevice(0);
            m_model->setSelection(selection);
        }
        const QSignalSpy changes(m_model, &klModelRuntime::signalNotifyDevice);
        // Twice: a device answers every broadcast.
        for (int round = 0; round < 2; ++round) {
            for (int device = bound; device < bound + 3; ++device)
                protocol->processDatagram(ethernetReply(device, deviceAddress(device)), deviceAddress(device));
        }
        QCOMPARE(changes.size(), 0);
        QCOMPARE(protocol->waitingCount(), 3);
        const auto macs = [this] {
            QStringList found;
            for (int index = 0; index < 5; ++index)
                found.append(entry(index)->mac().toString());
            return found;
        };
        QCOMPARE(macs(), (QStringList{"02:00:00:00:00:00", "02:00:00:00:00:01", "02:00:00:00:00:02",
                                      "02:00:00:00:00:03", "02:00:00:00:00:04"}));
        QCOMPARE(s_warnings.filter(QStringLiteral("devices answer")).size(), 1);

        // No device answers its queries here.
        klManagerProtocolUdp::setRequeryInterval(50);
        klManagerProtocolUdp::setQueryRate(50000);
        const auto restore = qScopeGuard([] {
            klManagerProtocolUdp::setRequeryInterval(klManagerProtocolUdp::RequeryInterval);
            klManagerProtocolUdp::setQueryRate(klManagerProtocolUdp::MaxQueryRate);
        });
        followDevicesOncePerTurn(0);
        m_manager->updateDevices(0);
        VEK_TRY_VERIFY_WITH_TIMEOUT(protocol->waitingCount() == 0, 60000);
        QCOMPARE(m_model->deviceCount(0), bound);
        QCOMPARE(macs(), (QStringList{"02:00:00:00:00:00", "02:00:00:00:04:00", "02:00:00:00:04:01",
                                      "02:00:00:00:04:02", "02:00:00:00:00:04"}));
        // The new ones are asked in their turn.
        VEK_TRY_VERIFY(devices.count("GET_MODEL", macOf(bound + 2)) > 0);
    }

    // Replies beyond a full list wait to be handled while the listed
    // devices are asked: devices never asked are asked at once, whatever
    // waits.
    void fullListAsksAtOnce()
    {
        const QHostAddress broadcast(QStringLiteral("127.0.0.9"));
        QueryListener devices(broadcast);
        QVERIFY(devices.isBound());
        m_model->insertNetwork(0, makeNetwork(s_host, broadcast));
        klManagerProtocolUdp* protocol = m_manager->protocol(0);
        const int bound = klManagerProtocolUdp::MaxDevices;
        for (int device = 0; device < bound; ++device)
            protocol->processDatagram(ethernetReply(device, deviceAddress(device)), deviceAddress(device));
        QUdpSocket replier;
        QVERIFY(replier.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
        for (int device = bound; device < 2 * bound; ++device)
            sendFrom(int(replier.socketDescriptor()), ethernetReply(device, deviceAddress(device)),
                     deviceAddress(device), s_host, protocol->localPort());
        // On loopback they are in the socket now: read, and a part handled.
        protocol->slotReadSocket();
        const int pending = protocol->pendingCount();
        QVERIFY(pending > 0);
        m_manager->updateDevices(0);
        QCOMPARE(protocol->pendingCount(), pending);
        devices.collect();
        // A burst, and what the rate gave while the pass ran.
        QVERIFY2(devices.total() >= klManagerProtocolUdp::MaxQueryBurst, qPrintable(QString::number(devices.total())));
        QCOMPARE(devices.count("GET_MODEL", macOf(0)), 1);
        QCOMPARE(m_model->deviceCount(0), bound);
    }

    // Requests for one network go out once a second however often a
    // refresh comes, and the list keeps what they found; the user's
    // Refresh and networks read anew always ask. Counted at the device.
    void refreshesWithinASecond_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("listed"); // right after the second refresh
        QTest::newRow("again at once") << "again" << 1 << 1;
        QTest::newRow("the user's Refresh") << "user" << 2 << 0;
        QTest::newRow("networks read anew") << "networks" << 2 << 0;
        QTest::newRow("again a second later") << "later" << 2 << 0;
    }

    void refreshesWithinASecond()
    {
        QFETCH(QString, second);
        QFETCH(int, sent);
        QFETCH(int, listed);
        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        simDevice* device = startDevice(s_first);
        QElapsedTimer clock;
        clock.start();
        m_manager->refresh(0);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 1);
        if (second == QLatin1String("later")) {
            // Asked again, as a device list would, until one goes out.
            VEK_TRY_VERIFY_WITH_TIMEOUT((m_manager->refresh(0), m_model->deviceCount(0) == 0), 3000);
            QVERIFY2(clock.elapsed() >= klManagerNetwork::RequestInterval, qPrintable(QString::number(clock.elapsed())));
        } else {
            if (second == QLatin1String("networks"))
                m_manager->forgetRequests();
            m_manager->refresh(0, second == QLatin1String("user"));
            QCOMPARE(m_model->deviceCount(0), listed);
        }
        VEK_TRY_COMPARE(requests(*device, "ETH_REQ").size(), sent);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 1);
        QTest::qWait(100);
        QCOMPARE(requests(*device, "ETH_REQ").size(), sent);
    }

    // Two devices claim one address (as two units left at their factory
    // address do), the one that answers the follow-up queries and one that
    // answers discovery alone, in either order: both are listed and marked,
    // the answering one gets its type and the other none, since a reply
    // without a MAC goes to the device asked there; the occupancy check's
    // reply names its MAC and goes to that device. A device at an address
    // of its own is not marked.
    void addressSharedByTwoDevices_data()
    {
        QTest::addColumn<bool>("silentFirst");
        QTest::newRow("the answering device first") << false;
        QTest::newRow("the silent device first") << true;
    }

    void addressSharedByTwoDevices()
    {
        QFETCH(bool, silentFirst);
        klManagerProtocolUdp::setRequeryInterval(200);
        const auto restore = qScopeGuard(
                [] { klManagerProtocolUdp::setRequeryInterval(klManagerProtocolUdp::RequeryInterval); });
        m_model->insertNetwork(0, makeNetwork(s_host, s_loopbackBroadcast));
        simDevice* device = startDevice(s_first);
        startDevice(s_second);
        const QString answering = QString::fromLatin1(device->state().macAddress().toHex(':'));
        const QString silent = QStringLiteral("02:00:00:00:00:07");
        klManagerProtocolUdp* protocol = m_manager->protocol(0);
        // The silent device's replies come from the shared address, as the
        // device's own do.
        QUdpSocket socket;
        QVERIFY(socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
        const auto fromSilent = [&](int iCategory, int iOccupied) {
            QByteArray reply = ethernetReply(7, s_first);
            reply[4 + 43] = char(iOccupied);
            reply[2] = char(iCategory);
            sendFrom(int(socket.socketDescriptor()), reply, s_first, s_host, protocol->localPort());
        };
        followDevices(0);
        s_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        const auto restoreHandler = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        m_manager->refresh(0);
        if (silentFirst)
            fromSilent(simDiscoveryDatagram::Category_Broadcasting, 0);
        else
            VEK_TRY_COMPARE(m_model->deviceCount(0), 2);
        if (!silentFirst)
            fromSilent(simDiscoveryDatagram::Category_Broadcasting, 0);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 3);
        const auto indexOf = [this](const QString& rMac) {
            return klModelRuntime::findDeviceByMac(0, tcMacAddress(rMac));
        };
        QVERIFY(indexOf(answering) >= 0 && indexOf(silent) >= 0);
        QCOMPARE(silentFirst, indexOf(silent) < indexOf(answering));
        VEK_TRY_VERIFY(entry(indexOf(answering))->deviceType() == QLatin1String("efbe:55aa")
                       && entry(indexOf(answering))->modelName() == QLatin1String("Tarn-40")
                       && entry(indexOf(answering))->versionA() != 0);
        // Asked its few times, it has answered nothing, nor been given
        // what the other answered.
        QTest::qWait(4 * klManagerProtocolUdp::requeryInterval());
        const klDataRuntimeDevice quiet = *entry(indexOf(silent));
        QVERIFY(quiet.deviceType().isEmpty());
        QVERIFY(!quiet.value(QStringLiteral("ModelName")).isValid());
        QVERIFY(!quiet.value(QStringLiteral("VersionA")).isValid());
        QCOMPARE(quiet.hostAddress(), s_first);
        QVERIFY(quiet.addressShared());
        QVERIFY(entry(indexOf(answering))->addressShared());
        const int other = 3 - indexOf(silent) - indexOf(answering);
        QCOMPARE(entry(other)->hostAddress(), s_second);
        QVERIFY(!entry(other)->addressShared());
        const QStringList conflicts = s_warnings.filter(QStringLiteral("Address conflict"));
        QVERIFY2(!conflicts.isEmpty(), qPrintable(s_warnings.join(QLatin1Char('\n'))));
        for (const QString& part : {silent, answering, QStringLiteral("127.0.0.2")})
            QVERIFY2(conflicts.last().contains(part), qPrintable(conflicts.last()));

        // The occupancy checks' replies, each to the device it names.
        device->setValue(QStringLiteral("OccupiedCount"), 2);
        m_manager->ethernetRequest(0, indexOf(answering), true);
        VEK_TRY_COMPARE(entry(indexOf(answering))->occupiedCount(), 2);
        fromSilent(simDiscoveryDatagram::Category_Unicast, 5);
        VEK_TRY_COMPARE(entry(indexOf(silent))->occupiedCount(), 5);
        QCOMPARE(entry(indexOf(answering))->occupiedCount(), 2);
        QCOMPARE(m_model->deviceCount(0), 3);

        // A refresh forgets the sharing with the devices.
        m_manager->refresh(0, true);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 2);
        QTest::qWait(100);
        for (int index = 0; index < 2; ++index)
            QVERIFY(!entry(index)->addressShared());
    }

    // The check that our own connection to a device was released, with
    // two devices at its address: both answer it, and only the reply that
    // names the checked device's MAC counts, whichever of them is listed
    // first. Held, it is asked again; free, the check ends.
    void releaseCheckOfSharedAddress_data()
    {
        QTest::addColumn<bool>("silentFirst");
        QTest::addColumn<bool>("checkSilent");
        QTest::newRow("the free device checked, the held one listed first") << false << true;
        QTest::newRow("the held device checked, the free one listed first") << true << false;
    }
    void releaseCheckOfSharedAddress()
    {
        QFETCH(bool, silentFirst);
        QFETCH(bool, checkSilent);
        m_model->insertNetwork(0, makeNetwork(s_host, s_loopbackBroadcast));
        simDevice* device = startDevice(s_first);
        const QString held = QString::fromLatin1(device->state().macAddress().toHex(':'));
        const QString free = QStringLiteral("02:00:00:00:00:07");
        klManagerProtocolUdp* protocol = m_manager->protocol(0);
        // The second device's replies come from the shared address.
        QUdpSocket socket;
        QVERIFY(socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
        const auto fromFree = [&](int iCategory) {
            QByteArray reply = ethernetReply(7, s_first);
            reply[4 + 43] = char(0);
            reply[2] = char(iCategory);
            sendFrom(int(socket.socketDescriptor()), reply, s_first, s_host, protocol->localPort());
        };
        m_manager->refresh(0);
        if (silentFirst)
            fromFree(simDiscoveryDatagram::Category_Broadcasting);
        VEK_TRY_COMPARE(m_model->deviceCount(0), silentFirst ? 2 : 1);
        if (!silentFirst)
            fromFree(simDiscoveryDatagram::Category_Broadcasting);
        VEK_TRY_COMPARE(m_model->deviceCount(0), 2);
        const auto indexOf = [](const QString& rMac) { return klModelRuntime::findDeviceByMac(0, tcMacAddress(rMac)); };
        QCOMPARE(silentFirst, indexOf(free) < indexOf(held));

        device->setValue(QStringLiteral("OccupiedCount"), 2);
        device->clearRequestLog();
        QSignalSpy finished(m_manager, &klManagerNetwork::signalUdpEthernetRequestFinished);
        m_manager->releaseCheck(0, indexOf(checkSilent ? free : held));
        QVERIFY(m_manager->isReleaseChecking());
        // The held device answers first, the free one after it.
        VEK_TRY_COMPARE(finished.size(), 1);
        QCOMPARE(entry(indexOf(held))->occupiedCount(), 2);
        fromFree(simDiscoveryDatagram::Category_Unicast);
        VEK_TRY_COMPARE(finished.size(), 2);
        QCOMPARE(entry(indexOf(free))->occupiedCount(), 0);
        QCOMPARE(entry(indexOf(held))->occupiedCount(), 2);
        if (checkSilent) {
            QVERIFY(!m_manager->isReleaseChecking());
            return;
        }
        QVERIFY(m_manager->isReleaseChecking());
        // Asked again a while later; released by then, the check ends.
        device->setValue(QStringLiteral("OccupiedCount"), 0);
        VEK_TRY_COMPARE(requests(*device, "ETH_REQ").size(), 2);
        VEK_TRY_VERIFY(!m_manager->isReleaseChecking());
    }

    // Each Ethernet reply writes the entry it changed to the log, and only
    // with "general" switched on: never the whole tree, whose size grows
    // with every device.
    void replyDumpBehindItsCategory_data()
    {
        QTest::addColumn<bool>("general");
        QTest::newRow("general off") << false;
        QTest::newRow("general on") << true;
    }

    void replyDumpBehindItsCategory()
    {
        QFETCH(bool, general);
        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        klManagerProtocolUdp* protocol = m_manager->protocol(0);
        for (int device = 0; device < 20; ++device)
            protocol->processDatagram(ethernetReply(device, deviceAddress(device)), deviceAddress(device));
        tcUtilsApplication::setLogCategories({QStringLiteral("general")}, general);
        s_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectLines);
        protocol->processDatagram(ethernetReply(20, deviceAddress(20)), deviceAddress(20));
        qInstallMessageHandler(previous);
        tcUtilsApplication::setLogCategories({QStringLiteral("general")}, false);
        QCOMPARE(m_model->deviceCount(0), 21);
        if (!general) {
            QCOMPARE(s_lines, QStringList());
            return;
        }
        QCOMPARE(s_lines.filter(QStringLiteral("name:")).size(), 1);
        QVERIFY(s_lines.filter(QStringLiteral("name:")).first().endsWith(QStringLiteral("name: Device")));
        QCOMPARE(s_lines.filter(QStringLiteral("02:00:00:00:00:14")).size(), 1);
        QCOMPARE(s_lines.filter(QStringLiteral("02:00:00:00:00:13")).size(), 0);
    }

    // Negative indices, networks without an address, changed addresses.
    void binding()
    {
        QVERIFY(!m_manager->protocol(-1));
        m_manager->refresh(-1);
        m_manager->updateDevices(-1);
        m_manager->queryPresets(-1, 0);

        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        m_model->insertNetwork(1, makeNetwork(QHostAddress(), QHostAddress()));
        klManagerProtocolUdp* first = m_manager->protocol(0);
        QVERIFY(first->hasSocket());
        QCOMPARE(first->localAddress(), s_host);
        QCOMPARE(first->address(), s_first);
        QCOMPARE(first->network(), 0);
        QCOMPARE(m_manager->protocol(0), first);

        klManagerProtocolUdp* empty = m_manager->protocol(1);
        QVERIFY(!empty->hasSocket());
        m_manager->refresh(1);

        // A network the model does not know gets no socket either.
        QVERIFY(!m_manager->protocol(7)->hasSocket());

        const QHostAddress moved(QStringLiteral("127.0.0.5"));
        m_model->network(0)->setAddress(moved);
        m_model->network(0)->setBroadcast(s_loopbackBroadcast);
        QCOMPARE(m_manager->protocol(0), first);
        QCOMPARE(first->localAddress(), moved);
        QCOMPARE(first->address(), s_loopbackBroadcast);
    }

    // A device whose model reply never comes is asked again a second
    // apart, a few times, then no more until a refresh, whatever changes;
    // what it did answer is not asked again.
    void untypedDeviceIsNotFlooded()
    {
        VEK_SLOW_FUNCTION();
        m_model->insertNetwork(0, makeNetwork(s_host, s_first));
        simDevice* device = startDevice(s_first);
        device->injectDiscoveryFault("GET_MODEL", simFault::noAnswer());
        // Counted as they come: the device's log keeps only the latest.
        int models = 0;
        int versions = 0;
        int names = 0;
        QElapsedTimer clock;
        QList<qint64> times;
        connect(device, &simDevice::signalRequest, this, [&](const simRequestLogEntry& rEntry) {
            models += rEntry.commandName == "GET_MODEL";
            versions += rEntry.commandName == "GET_VERSION";
            names += rEntry.commandName == "GET_MODEL_NAME";
            if (rEntry.commandName == "GET_MODEL")
                times.append(clock.elapsed());
        });
        followDevices(0);
        clock.start();
        m_manager->refresh(0);
        VEK_TRY_COMPARE_WITH_TIMEOUT(models, klManagerNetwork::MaxQueryAttempts, 6000);
        QTest::qWait(1500);
        QCOMPARE(models, klManagerNetwork::MaxQueryAttempts);
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times.at(i) - times.at(i - 1) >= klManagerProtocolUdp::RequeryInterval - 20,
                     qPrintable(QStringLiteral("asked again after %1 ms").arg(times.at(i) - times.at(i - 1))));
        QCOMPARE(versions, 1);
        QCOMPARE(names, 1);
        QVERIFY(entry(0)->deviceType().isEmpty());
        QCOMPARE(entry(0)->versionA(), 0x00030107);

        // Later device changes ask nothing more: the device was asked
        // all it will be until the next refresh.
        models = 0;
        versions = 0;
        names = 0;
        for (int i = 0; i < 5; ++i)
            m_manager->updateDevices(0);
        QTest::qWait(klManagerProtocolUdp::RequeryInterval + 500);
        m_manager->updateDevices(0);
        QTest::qWait(200);
        QCOMPARE(models + versions + names, 0);

        // A refresh starts afresh.
        m_manager->refresh(0);
        VEK_TRY_COMPARE(models, 1);
    }

private:
    simDevice* startDevice(const QHostAddress& rAddress)
    {
        m_devices.emplace_back(new simDevice);
        simDevice* device = m_devices.back().get();
        if (!device->start(rAddress))
            qFatal("the simulated device does not start on %s", qPrintable(rAddress.toString()));
        return device;
    }

    // What the device list panel does: one pass a turn however many
    // changes came.
    void followDevicesOncePerTurn(int iNetwork)
    {
        connect(m_model, &klModelRuntime::signalNotifyDevice, m_manager, [this, iNetwork]() {
            if (m_passQueued)
                return;
            m_passQueued = true;
            QTimer::singleShot(0, m_manager, [this, iNetwork] {
                m_passQueued = false;
                m_manager->updateDevices(iNetwork);
            });
        });
    }
    bool m_passQueued = false;

    // What the device list panel does: complete the devices on each change.
    void followDevices(int iNetwork)
    {
        connect(m_model, &klModelRuntime::signalNotifyDevice, m_manager,
                [this, iNetwork]() { m_manager->updateDevices(iNetwork); });
    }

    const klDataRuntimeDevice* entry(int iDevice) const
    {
        klLockerRuntime locker;
        return m_model->device(0, iDevice);
    }

    tcConverter_QHostAddress m_addresses;
    tcConverter_tcMacAddress m_macs;
    klModelRuntime* m_model = nullptr;
    klManagerNetwork* m_manager = nullptr;
    std::vector<std::unique_ptr<simDevice>> m_devices;
};

QTEST_GUILESS_MAIN(tst_klManagerNetwork)
#include "tst_klManagerNetwork.moc"
