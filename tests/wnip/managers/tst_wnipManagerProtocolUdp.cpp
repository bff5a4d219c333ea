/*
 * Drives wnipManagerProtocolUdp over real loopback UDP sockets, with no device needed. A Peer
 * plays the device: it keeps each datagram the manager sends and writes replies from its own bound
 * address, while Recorder turns the manager's virtual reply hooks into a list of calls. Each test
 * that exchanges datagrams creates its peers first, points the manager at one with setAddress(),
 * binds it and only then sends. Requests without a pause can be checked right after the call, but
 * replies and paused sends need the event loop, so those checks wait with VEK_TRY_*. The bursts
 * call slotReadSocket() directly to see what a single read does before the loop runs.
 */
#include "common/utils/tcUtilsApplication.h"
#include "wnip/managers/wnipManagerProtocolUdp.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModel.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModelName.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetVersion.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetCount.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetName.h"
#include "wnip/telegrams/wnipResponse_EthernetRequest.h"
#include "wnip/telegrams/wnipResponse_FirmwareVersionRequest.h"
#include "wnip/telegrams/wnipResponse_Reset.h"
#include "wnip/telegrams/wnipResponse_SetDhcpMode.h"

#include "tests/vekTestWait.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QUdpSocket>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <utility>

using namespace Vek;

namespace {

// Takes pairs of hex digits, so "000B8000" becomes the four bytes 00 0B 80 00. Zero bytes are kept
// because the text holds digits, not the bytes themselves.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Joins a binary head, the command name as plain ASCII without a terminating zero, and binary
// parameters. The head's first two bytes must count the whole result, head included, and nothing
// here computes them: a row with another name or tail needs its length worked out by hand.
QByteArray datagram(const char* head, const char* commandName, const char* tail = "")
{
    return hex(head) + QByteArray(commandName) + hex(tail);
}

// The devices' side: a socket on port 5002 of a loopback address. Datagrams
// are read straight from the socket, so what a synchronous send delivered
// is visible at once, without running the event loop.
class Peer : public QObject
{
public:
    // The clock stays the caller's and is read at each datagram, so it must outlive the peer and
    // be started before anything arrives. A failed bind is not reported here; tests ask isBound()
    // before they rely on the peer.
    explicit Peer(const QString& rAddress, const QElapsedTimer* pClock = nullptr)
        : m_clock(pClock)
    {
        m_socket.bind(QHostAddress(rAddress), wnipManagerProtocolUdp::Port);
        // Also collects while the event loop runs, so that a stamp tells when the datagram came in
        // and not when the test next asked for it.
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] { collect(); });
    }

    bool isBound() const { return m_socket.state() == QAbstractSocket::BoundState; }
    QHostAddress address() const { return m_socket.localAddress(); }

    // Empties the socket into m_received and returns everything since the last take(), so it can
    // be called again and again inside a wait condition without losing what an earlier call read.
    QList<QByteArray> collect()
    {
        while (m_socket.hasPendingDatagrams()) {
            // The pending size is -1 when it cannot be told, and a negative size must not reach
            // the QByteArray constructor. An empty datagram gives 0 and is still recorded as an
            // entry.
            QByteArray data(int(qMax<qint64>(m_socket.pendingDatagramSize(), 0)), Qt::Uninitialized);
            const qint64 size = m_socket.readDatagram(data.data(), data.size());
            if (size < 0)
                break;
            // Cuts the buffer to what was really read, since its bytes were left uninitialized and
            // would otherwise end up in a comparison.
            data.resize(int(size));
            m_received.append(data);
            // One stamp for each datagram, so that stamps().at(i) belongs to the datagram at the
            // same index; take() clears both lists together to keep it so. Without a clock the
            // stamp is 0.
            m_stamps.append(m_clock ? m_clock->elapsed() : 0);
        }
        return m_received;
    }
    // What arrived since the last call.
    QList<QByteArray> take()
    {
        collect();
        const QList<QByteArray> received = m_received;
        m_received.clear();
        m_stamps.clear();
        return received;
    }
    QList<qint64> stamps() const { return m_stamps; }

    // Written through the bound socket, so the receiver sees this peer's own address as the
    // sender. The dispatch and own-datagram tests depend on that.
    void send(const QByteArray& rData, const QHostAddress& rAddress, quint16 iPort)
    {
        m_socket.writeDatagram(rData, rAddress, iPort);
    }

private:
    QUdpSocket m_socket;
    // Not owned; null for a peer whose arrival times do not matter.
    const QElapsedTimer* m_clock;
    QList<QByteArray> m_received;
    QList<qint64> m_stamps;
};

// One reply as it reached a hook. The parameters are copied out of the telegram, so a test can
// look at them after the hook has returned.
struct Call
{
    QString hook;
    QHostAddress sender;
    QVector<int> parameters;
};

// Records every reply hook that is called.
class Recorder : public wnipManagerProtocolUdp
{
public:
    // In the order the hooks were entered. A reply handled inside another hook's event loop
    // therefore stands behind the one that was being handled.
    QList<Call> calls;
    // Run once, in the next reply hook, as a hook that shows a message box.
    std::function<void()> duringNextReply;

    // The tests need the manager's port to send replies to it, and find it through the socket
    // being a child object. 0 means there is no socket. With two sockets among the children the
    // answer could be the wrong one, which is why rebind() first waits for the old one to go.
    quint16 port() const
    {
        const QUdpSocket* socket = findChild<QUdpSocket*>();
        return socket ? socket->localPort() : 0;
    }
    QStringList hooks() const
    {
        QStringList names;
        for (const Call& call : calls)
            names.append(call.hook);
        return names;
    }

protected:
    void record(const char* hook, const wnipTelegram& rReply, const QHostAddress& rSender)
    {
        // Recorded before duringNextReply runs, so the outer reply is already counted while the
        // nested event loop is turning.
        calls.append({QString::fromLatin1(hook), rSender, rReply.parameters()});
        // The member is emptied before the function is called: a second reply handled inside its
        // event loop must find nothing to run, or the hooks would nest without end. The local copy
        // keeps the function alive while it runs.
        if (const std::function<void()> during = std::exchange(duringNextReply, nullptr))
            during();
    }

    // Each override hands record() its own name as text, and dispatch_data() compares that text.
    // The compiler checks the override but not the string, so a renamed hook has to be renamed in
    // both places.
    void replyBroadcastingEthernetRequest(const wnipResponseBroadcasting_EthernetRequest& r,
                                          const QHostAddress& s) override
    {
        record("replyBroadcastingEthernetRequest", r, s);
    }
    void replyBroadcastingGetVersion(const wnipResponseBroadcasting_GetVersion& r, const QHostAddress& s) override
    {
        record("replyBroadcastingGetVersion", r, s);
    }
    void replyBroadcastingGetModel(const wnipResponseBroadcasting_GetModel& r, const QHostAddress& s) override
    {
        record("replyBroadcastingGetModel", r, s);
    }
    void replyBroadcastingFirmwareVersionRequest(const wnipResponseBroadcasting_FirmwareVersionRequest& r,
                                                 const QHostAddress& s) override
    {
        record("replyBroadcastingFirmwareVersionRequest", r, s);
    }
    void replyBroadcastingGetModelName(const wnipResponseBroadcasting_GetModelName& r,
                                       const QHostAddress& s) override
    {
        record("replyBroadcastingGetModelName", r, s);
    }
    void replyBroadcastingReset(const wnipResponseBroadcasting_Reset& r, const QHostAddress& s) override
    {
        record("replyBroadcastingReset", r, s);
    }
    void replyBroadcastingSetDhcpMode(const wnipResponseBroadcasting_SetDhcpMode& r, const QHostAddress& s) override
    {
        record("replyBroadcastingSetDhcpMode", r, s);
    }
    void replyUdpEthernetRequest(const wnipResponseUdp_EthernetRequest& r, const QHostAddress& s) override
    {
        record("replyUdpEthernetRequest", r, s);
    }
    void replyUdpFirmwareVersionRequest(const wnipResponseUdp_FirmwareVersionRequest& r,
                                        const QHostAddress& s) override
    {
        record("replyUdpFirmwareVersionRequest", r, s);
    }
    void replyUdpGetPresetCount(const wnipResponseUdp_GetPresetCount& r, const QHostAddress& s) override
    {
        record("replyUdpGetPresetCount", r, s);
    }
    void replyUdpGetPresetName(const wnipResponseUdp_GetPresetName& r, const QHostAddress& s) override
    {
        record("replyUdpGetPresetName", r, s);
    }
};

using Action = std::function<void(wnipManagerProtocolUdp&, const QHostAddress& rDevice)>;

// One send of a queue scenario: to the destination (target -1) or to the
// address of peer 0 or 1.
struct Send
{
    // Index into the targets array of queue(): 0 is the destination's address given explicitly, 1
    // the other device. -1 uses the overload that takes no address.
    int target;
    QByteArray bytes;
    // Milliseconds for which this datagram holds back the ones behind it. It counts when entries
    // are compared: the same bytes with another pause are another entry.
    int pause;
};

// Three different loopback addresses, because both peers use the same fixed port and can only be
// bound side by side when their addresses differ. The manager has one of its own, so that its
// datagrams and a device's can be told apart by sender.
const QString s_manager = QStringLiteral("127.0.0.1");
const QString s_destination = QStringLiteral("127.0.0.2");
const QString s_device = QStringLiteral("127.0.0.3");

} // namespace

// Lets QTest::addColumn() and QFETCH carry these types in a QVariant. The macro has to stand at
// global scope, outside the unnamed namespace, and before the first use in a test table.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QList<Send>)

class tst_wnipManagerProtocolUdp : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. Some of them announce a warning with ignoreMessage(), and an
    // announced message that never comes fails the test, so the warning category is switched on
    // first.
    void initTestCase()
    {
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
    }

    void constructed()
    {
        wnipManagerProtocolUdp manager;
        // An untouched manager sends to the broadcast address. The tests below that send therefore
        // call setAddress() with a peer's address before they bind, which keeps their traffic on
        // the loopback interface.
        QCOMPARE(manager.address(), QHostAddress(QHostAddress::Broadcast));
        QVERIFY(!manager.hasSocket());
        QVERIFY(manager.localAddress().isNull());
    }

    // Every request slot: the exact bytes, at the destination or at the
    // address given to the slot.
    void requests_data()
    {
        // The action gets the manager and the device's address; rows for the destination leave the
        // address unused. The flag names the peer that must receive the bytes, and the other one
        // must then receive nothing.
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("toDestination");
        QTest::addColumn<QByteArray>("bytes");

        const tcMacAddress mac(QStringLiteral("00:11:22:33:44:55"));
        // The length covers everything: 4 bytes of head and 7 of "ETH_REQ" make 11, or 000B. The
        // third byte is 80 for broadcasting requests and 81 for unicast ones, the fourth is the
        // command.
        QTest::newRow("broadcasting ETH_REQ")
                << Action([](wnipManagerProtocolUdp& m, const QHostAddress&) { m.slotBroadcastingEthernetRequest(); })
                << true << datagram("000B8000", "ETH_REQ");
        // Broadcasting requests meant for one device carry its six MAC bytes between head and
        // name: 4 + 6 + 11 letters are 21, or 0015.
        QTest::newRow("GET_VERSION") << Action([mac](wnipManagerProtocolUdp& m, const QHostAddress&) {
            m.slotBroadcastingGetVersion(mac);
        }) << true << datagram("00158042001122334455", "GET_VERSION");
        QTest::newRow("GET_MODEL") << Action([mac](wnipManagerProtocolUdp& m, const QHostAddress&) {
            m.slotBroadcastingGetModel(mac);
        }) << true << datagram("00138040001122334455", "GET_MODEL");
        QTest::newRow("GET_MODEL_NAME") << Action([mac](wnipManagerProtocolUdp& m, const QHostAddress&) {
            m.slotBroadcastingGetModelName(mac);
        }) << true << datagram("00188041001122334455", "GET_MODEL_NAME");
        // Spelled out byte by byte, 45 54 48 5F 52 45 51 being "ETH_REQ", so one row checks the
        // format without the help of datagram(). The next row expects the same bytes at an
        // explicit address.
        QTest::newRow("unicast ETH_REQ to the destination")
                << Action([](wnipManagerProtocolUdp& m, const QHostAddress&) { m.slotUdpEthernetRequest(); })
                << true << hex("000B81004554485F524551");
        QTest::newRow("unicast ETH_REQ to a device") << Action([](wnipManagerProtocolUdp& m, const QHostAddress& d) {
            m.slotUdpEthernetRequest(d);
        }) << false << datagram("000B8100", "ETH_REQ");
        QTest::newRow("GET_PRESET_COUNT") << Action([](wnipManagerProtocolUdp& m, const QHostAddress& d) {
            m.slotUdpGetPresetsCount(d);
        }) << false << datagram("00148143", "GET_PRESET_COUNT");
        // The preset number follows the name as one byte. 4 + 15 + 1 are 20, or 0014, the same
        // length as GET_PRESET_COUNT, whose name is one letter longer and has no parameter.
        QTest::newRow("GET_PRESET_NAME") << Action([](wnipManagerProtocolUdp& m, const QHostAddress& d) {
            m.slotUdpGetPresetName(d, 3);
        }) << false << datagram("00148144", "GET_PRESET_NAME", "03");
        QTest::newRow("SET_DHCPMODE on")
                << Action([](wnipManagerProtocolUdp& m, const QHostAddress&) { m.slotUdpSetDhcpMode(true); })
                << true << datagram("00118102", "SET_DHCPMODE", "01");
        QTest::newRow("SET_DHCPMODE off")
                << Action([](wnipManagerProtocolUdp& m, const QHostAddress&) { m.slotUdpSetDhcpMode(false); })
                << true << datagram("00118102", "SET_DHCPMODE", "00");
        // Both addresses follow the name with their most significant byte first, in the order of
        // the arguments: the 10 that ends the first one is the 0A in the middle. 4 + 9 + 8 bytes
        // are 21, or 0015.
        QTest::newRow("SET_IPADR") << Action([](wnipManagerProtocolUdp& m, const QHostAddress&) {
            m.slotUdpSetIpAddress(QHostAddress(QStringLiteral("192.168.0.10")),
                                  QHostAddress(QStringLiteral("192.168.0.1")));
        }) << true << hex("00158103") + "SET_IPADR" + hex("C0A8000AC0A80001");
        QTest::newRow("SET_NETMASK") << Action([](wnipManagerProtocolUdp& m, const QHostAddress&) {
            m.slotUdpSetNetworkMask(QHostAddress(QStringLiteral("255.255.255.0")));
        }) << true << datagram("0013810B", "SET_NETMASK", "FFFFFF00");
        // A ready datagram goes out as it is, with no head and no length put before it.
        QTest::newRow("ready datagram to the destination")
                << Action([](wnipManagerProtocolUdp& m, const QHostAddress&) { m.slotWriteSocket("abc", 0); })
                << true << QByteArray("abc");
        QTest::newRow("ready datagram to a device") << Action([](wnipManagerProtocolUdp& m, const QHostAddress& d) {
            m.slotWriteSocket(d, "abc", 0);
        }) << false << QByteArray("abc");
    }
    void requests()
    {
        QFETCH(Action, action);
        QFETCH(bool, toDestination);
        QFETCH(QByteArray, bytes);
        Peer destination(s_destination);
        Peer device(s_device);
        QVERIFY(destination.isBound() && device.isBound());
        wnipManagerProtocolUdp manager;
        manager.setAddress(destination.address());
        QVERIFY(manager.bind(QHostAddress(s_manager)));
        // Checks that the manager really holds the address asked for; its sends come from there.
        QCOMPARE(manager.localAddress(), QHostAddress(s_manager));

        action(manager, device.address());
        // Sends with pause 0 leave at once.
        const QList<QByteArray> expected{bytes};
        // Both peers are compared with whole lists, so a request that is sent twice, or to both
        // addresses, fails as well as one that is not sent. take() runs no event loop, so a send
        // put off to a later turn would fail too.
        QCOMPARE(destination.take(), toDestination ? expected : QList<QByteArray>());
        QCOMPARE(device.take(), toDestination ? QList<QByteArray>() : expected);
    }

    // Which hook each datagram reaches. Each is followed by a preset-count
    // reply, so a datagram that reaches no hook is known to be done with.
    void dispatch_data()
    {
        // A reply has the layout of a request: two bytes of length, the category (80 broadcasting,
        // 81 unicast), the command, then the parameters. In 0006800001FF the length is 6, which
        // leaves the two parameters 01 and FF, expected as 1 and 255 and not as a signed -1.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("hook");
        QTest::addColumn<QVector<int>>("parameters");

        // An empty hook name stands for a datagram that must reach no hook; dispatch() then
        // expects the sentinel's call alone.
        const QString none;
        QTest::newRow("broadcasting 0") << hex("0006800001FF") << "replyBroadcastingEthernetRequest"
                                        << QVector<int>{1, 255};
        QTest::newRow("broadcasting 1") << hex("000680010102") << "replyBroadcastingFirmwareVersionRequest"
                                        << QVector<int>{1, 2};
        QTest::newRow("broadcasting 2") << hex("0005800200") << "replyBroadcastingSetDhcpMode" << QVector<int>{0};
        QTest::newRow("broadcasting 3 is only read") << hex("0005800300") << none << QVector<int>();
        QTest::newRow("broadcasting 4") << hex("0005800401") << "replyBroadcastingReset" << QVector<int>{1};
        QTest::newRow("broadcasting 64") << hex("0008804001020304") << "replyBroadcastingGetModel"
                                         << QVector<int>{1, 2, 3, 4};
        // Seven bytes with a length of 6: the last 00 lies beyond the length and must not turn up
        // as a third parameter.
        QTest::newRow("broadcasting 65") << hex("00068041414200") << "replyBroadcastingGetModelName"
                                         << QVector<int>{0x41, 0x42};
        QTest::newRow("broadcasting 66") << hex("0005804207") << "replyBroadcastingGetVersion" << QVector<int>{7};
        // Command 67 has a hook only in the unicast category, so the category has to be looked at
        // before the command.
        QTest::newRow("broadcasting 67 ignored") << hex("000680430002") << none << QVector<int>();
        QTest::newRow("unicast 0") << hex("0005810001") << "replyUdpEthernetRequest" << QVector<int>{1};
        QTest::newRow("unicast 1") << hex("000681010304") << "replyUdpFirmwareVersionRequest" << QVector<int>{3, 4};
        for (const int command : {2, 3, 4, 9, 10, 11, 12, 13, 14, 15}) {
            QByteArray data = hex("0005810000");
            // Puts the command into the fourth byte of a common pattern: for 9 the row sends 00 05
            // 81 09 00.
            data[3] = char(command);
            QTest::newRow(qPrintable(QStringLiteral("unicast %1 is only read").arg(command))) << data << none
                                                                                              << QVector<int>();
        }
        QTest::newRow("unicast 5 ignored") << hex("0005810500") << none << QVector<int>();
        QTest::newRow("unicast 64 ignored") << hex("0008814001020304") << none << QVector<int>();
        QTest::newRow("unicast 67") << hex("000681430009") << "replyUdpGetPresetCount" << QVector<int>{0, 9};
        // The closing zero is inside the length of 6 and stays a parameter, unlike the one in the
        // broadcasting 65 row.
        QTest::newRow("unicast 68") << hex("000681445800") << "replyUdpGetPresetName" << QVector<int>{0x58, 0};
        QTest::newRow("unicast 68, byte beyond the length") << hex("00058144585A") << "replyUdpGetPresetName"
                                                            << QVector<int>{0x58};

        QTest::newRow("empty datagram") << QByteArray() << none << QVector<int>();
        QTest::newRow("one byte") << hex("00") << none << QVector<int>();
        // The length says 0x30, or 48 bytes, and only 5 came. A telegram that is not complete must
        // not be handled with the part that is there.
        QTest::newRow("truncated ETH_REQ reply") << hex("0030810001") << none << QVector<int>();
        // Lengths from 0 to 3 are shorter than the four-byte head. What follows looks like a good
        // ETH_REQ reply, yet no hook may be called for it.
        QTest::newRow("length 2 before an ETH_REQ reply") << hex("0002810001") << none << QVector<int>();
        QTest::newRow("length 3 before an ETH_REQ reply") << hex("0003800001") << none << QVector<int>();
        QTest::newRow("length 0") << hex("0000810001") << none << QVector<int>();
        QTest::newRow("category 0x82") << hex("0005820001") << none << QVector<int>();
    }
    void dispatch()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, hook);
        QFETCH(QVector<int>, parameters);
        Peer device(s_device);
        QVERIFY(device.isBound());
        Recorder manager;
        manager.setAddress(device.address());
        manager.bind(QHostAddress(s_manager));

        // Command 0x43 is 67, the preset count, with the parameters 0 and 0x42. No row of the
        // table has these parameters, so the wait below cannot end on the datagram under test.
        const QByteArray sentinel = hex("000681430042");
        device.send(data, manager.localAddress(), manager.port());
        device.send(sentinel, manager.localAddress(), manager.port());
        // The sentinel is sent second from the same socket. Once it is the last call recorded, the
        // datagram before it has been dealt with, and the absence of a call for it means something
        // without waiting out a fixed time.
        VEK_TRY_VERIFY(!manager.calls.isEmpty() && manager.calls.last().parameters == QVector<int>({0, 0x42}));

        QStringList hooks;
        if (!hook.isEmpty())
            hooks << hook;
        hooks << QStringLiteral("replyUdpGetPresetCount");
        // The whole list is compared, so a datagram that reaches a second hook, or the wrong one,
        // fails the row.
        QCOMPARE(manager.hooks(), hooks);
        if (!hook.isEmpty()) {
            QCOMPARE(manager.calls.first().parameters, parameters);
            QCOMPARE(manager.calls.first().sender, device.address());
        }
    }

    void ownDatagramsDropped()
    {
        // Has the manager's address but the peers' port, so what it sends looks to the manager
        // like a datagram of its own.
        Peer own(s_manager);
        Peer device(s_device);
        QVERIFY(own.isBound() && device.isBound());
        Recorder manager;
        manager.setAddress(device.address());
        manager.bind(QHostAddress(s_manager));

        const QByteArray reply = hex("0005810001");
        own.send(reply, manager.localAddress(), manager.port());
        device.send(reply, manager.localAddress(), manager.port());
        // The own datagram is sent first: if it were handled, its call would come first too, and
        // the sender check on the next line would show it.
        VEK_TRY_COMPARE(manager.calls.size(), 1);
        QCOMPARE(manager.calls.first().sender, device.address());
        // Handed over directly with only an address and no port, the same reply is refused again:
        // the sender's address alone decides, and 0 is returned.
        QCOMPARE(manager.processDatagram(reply, QHostAddress(s_manager)), 0);
        QCOMPARE(manager.calls.size(), 1);
    }

    // A pause holds back the next datagram for that long; pause 0 holds
    // back nothing.
    void pause()
    {
        // Declared before the peer that keeps a pointer to it, so that it is destroyed after it.
        QElapsedTimer clock;
        Peer destination(s_destination, &clock);
        QVERIFY(destination.isBound());
        wnipManagerProtocolUdp manager;
        manager.setAddress(destination.address());
        manager.bind(QHostAddress(s_manager));

        clock.start();
        // "A" itself leaves at once and only starts the 500 ms; "B" is what has to wait, although
        // its own pause is 0.
        manager.slotWriteSocket("A", 500);
        manager.slotWriteSocket("B", 0);
        QCOMPARE(destination.collect(), QList<QByteArray>{"A"});
        VEK_TRY_COMPARE_WITH_TIMEOUT(destination.collect().size(), 2, 5000);
        QCOMPARE(destination.collect().at(1), QByteArray("B"));
        // Only the lower limit is checked. A busy machine can deliver later than 500 ms but must
        // never deliver earlier.
        QVERIFY2(destination.stamps().at(1) >= 500, qPrintable(QString::number(destination.stamps().at(1))));

        // Not busy any more: both go out within the calls.
        destination.take();
        manager.slotWriteSocket("C", 0);
        manager.slotWriteSocket("D", 0);
        QCOMPARE(destination.take(), (QList<QByteArray>{"C", "D"}));
    }

    // What a pause holds back, and what it sends when it ends. Each row starts
    // with a paused datagram; a marker to each peer shows when all is out.
    void queue_data()
    {
        QTest::addColumn<QList<Send>>("sends");
        QTest::addColumn<QList<QByteArray>>("atDestination");
        QTest::addColumn<QList<QByteArray>>("atDevice");

        // Long enough that the rest of a row is queued while the first datagram still holds it
        // back, and short enough to be waited out in each row.
        const int hold = 100;
        // "H" leaves at once. The first "B" waits, the second has the same target, bytes and pause
        // and is not added, and "C" is: the destination gets H, B, C.
        QTest::newRow("equal entry queued once")
                << QList<Send>{{-1, "H", hold}, {-1, "B", 0}, {-1, "B", 0}, {-1, "C", 0}}
                << QList<QByteArray>{"H", "B", "C"} << QList<QByteArray>();
        QTest::newRow("equal entry to an explicit address queued once")
                << QList<Send>{{-1, "H", hold}, {1, "B", 0}, {1, "B", 0}}
                << QList<QByteArray>{"H"} << QList<QByteArray>{"B"};
        QTest::newRow("same bytes to two addresses queued twice")
                << QList<Send>{{-1, "H", hold}, {0, "B", 0}, {1, "B", 0}}
                << QList<QByteArray>{"H", "B"} << QList<QByteArray>{"B"};
        // Both sends end at the same peer, but one names no address and the other does. They are
        // not equal as entries, so "B" arrives twice.
        QTest::newRow("destination and its explicit address are two entries")
                << QList<Send>{{-1, "H", hold}, {-1, "B", 0}, {0, "B", 0}}
                << QList<QByteArray>{"H", "B", "B"} << QList<QByteArray>();
        QTest::newRow("same bytes with two pauses queued twice")
                << QList<Send>{{-1, "H", hold}, {-1, "B", 0}, {-1, "B", 10}}
                << QList<QByteArray>{"H", "B", "B"} << QList<QByteArray>();
        QTest::newRow("everything behind the pause goes out in order")
                << QList<Send>{{-1, "H", hold}, {-1, "B", 0}, {1, "C", 0}, {-1, "D", 0}}
                << QList<QByteArray>{"H", "B", "D"} << QList<QByteArray>{"C"};
        // "B" goes out when the first pause ends and starts another, after which "C" and "H"
        // follow. The second "H" equals the first but is not dropped, because the first has left
        // the queue long before: only waiting entries are compared.
        QTest::newRow("a queued pause holds back the rest")
                << QList<Send>{{-1, "H", hold}, {-1, "B", hold}, {-1, "C", 0}, {-1, "H", hold}}
                << QList<QByteArray>{"H", "B", "C", "H"} << QList<QByteArray>();
    }
    void queue()
    {
        QFETCH(QList<Send>, sends);
        QFETCH(QList<QByteArray>, atDestination);
        QFETCH(QList<QByteArray>, atDevice);
        Peer destination(s_destination);
        Peer device(s_device);
        QVERIFY(destination.isBound() && device.isBound());
        const QHostAddress targets[] = {destination.address(), device.address()};
        wnipManagerProtocolUdp manager;
        manager.setAddress(destination.address());
        manager.bind(QHostAddress(s_manager));

        for (const Send& send : sends) {
            if (send.target < 0)
                manager.slotWriteSocket(send.bytes, send.pause);
            else
                manager.slotWriteSocket(targets[send.target], send.bytes, send.pause);
        }
        // Up to here the event loop has not run, so just the first datagram may be out. If more
        // arrived, the pause held nothing back and the row would prove nothing.
        QCOMPARE(destination.collect(), QList<QByteArray>{sends.first().bytes});
        // The markers join the queue behind everything else, so their arrival shows that the row's
        // datagrams are out. They have the same bytes but different addresses and are thus two
        // entries.
        manager.slotWriteSocket(targets[0], "end", 0);
        manager.slotWriteSocket(targets[1], "end", 0);
        VEK_TRY_VERIFY(!destination.collect().isEmpty() && destination.collect().last() == "end");
        VEK_TRY_VERIFY(!device.collect().isEmpty() && device.collect().last() == "end");

        QCOMPARE(destination.take(), atDestination + QList<QByteArray>{"end"});
        QCOMPARE(device.take(), atDevice + QList<QByteArray>{"end"});
    }

    // Without a socket a datagram is dropped with a warning, and holds
    // nothing back.
    void sendWithoutSocket()
    {
        Peer destination(s_destination);
        QVERIFY(destination.isBound());
        wnipManagerProtocolUdp manager;
        manager.setAddress(destination.address());

        // Has to be announced before the call that logs it, and covers one message: each send
        // without a socket gets its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No discovery socket is bound"));
        // The 200 ms must not count. If this dropped datagram started a pause, "B" below would
        // still be held back when take() looks for it right after the call.
        manager.slotWriteSocket("A", 200);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No discovery socket is bound"));
        manager.slotUdpEthernetRequest();

        QVERIFY(manager.bind(QHostAddress(s_manager)));
        manager.slotWriteSocket("B", 0);
        // "B" alone: "A" and the request were dropped for good and are not kept until a socket
        // exists.
        QCOMPARE(destination.take(), QList<QByteArray>{"B"});

        manager.deleteSocket();
        QVERIFY(!manager.hasSocket());
        QVERIFY(manager.localAddress().isNull());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No discovery socket is bound"));
        manager.slotWriteSocket("C", 0);
        // Deleting once more when the socket is already gone must do no harm.
        manager.deleteSocket();
        QCOMPARE(destination.take(), QList<QByteArray>());
    }

    // The queue outlives the socket: what a pause held back goes out through
    // the socket bound when the pause ends.
    void socketReplacedDuringPause()
    {
        Peer destination(s_destination);
        QVERIFY(destination.isBound());
        wnipManagerProtocolUdp manager;
        manager.setAddress(destination.address());
        manager.bind(QHostAddress(s_manager));

        manager.slotWriteSocket("A", 100);
        manager.slotWriteSocket("B", 0);
        // "B" is waiting now. Deleting the socket must neither drop it nor end the pause, and the
        // new socket, on another address, takes it over.
        manager.deleteSocket();
        QVERIFY(manager.bind(QHostAddress(QStringLiteral("127.0.0.4"))));
        QCOMPARE(destination.take(), QList<QByteArray>{"A"});
        VEK_TRY_COMPARE(destination.collect(), QList<QByteArray>{"B"});
    }

    // A storm of 300 replies that arrive before the event loop gets to
    // them: none is lost.
    void replyStorm()
    {
        Peer device(s_device);
        QVERIFY(device.isBound());
        Recorder manager;
        manager.setAddress(device.address());
        manager.bind(QHostAddress(s_manager));
        QUdpSocket* socket = manager.findChild<QUdpSocket*>();
        // The replies wait in the socket's receive buffer until the event loop runs, so none being
        // lost depends on the size the system really granted, not on the size that was asked for.
        QVERIFY(socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt()
                >= wnipManagerProtocolUdp::ReceiveBufferSize);

        constexpr int Storm = 300;
        for (int i = 0; i < Storm; ++i)
            device.send(hex("0005810001"), manager.localAddress(), manager.port());
        VEK_TRY_COMPARE(manager.calls.size(), Storm);
    }

    // A burst is handled a part at a time: one read handles at most
    // MaxDatagramsPerRead, or what fits in the time budget but at least one,
    // the next turns of the event loop the rest, none lost.
    void burstInParts_data()
    {
        QTest::addColumn<int>("burst");
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("firstRead");
        constexpr int Part = wnipManagerProtocolUdp::MaxDatagramsPerRead;
        // A budget no machine runs out of, so that only the part counts.
        constexpr int Ample = 3600000;
        QTest::newRow("one") << 1 << Ample << 1;
        QTest::newRow("one part") << Part << Ample << Part;
        QTest::newRow("one more than a part") << Part + 1 << Ample << Part;
        // The first read takes one part; the 5 beyond two parts show that a last, incomplete part
        // is handled too.
        QTest::newRow("several parts") << 2 * Part + 5 << Ample << Part;
        // With no time at all each read still handles one datagram, otherwise the rest would wait
        // for ever.
        QTest::newRow("budget spent") << 5 << 0 << 1;
    }
    void burstInParts()
    {
        QFETCH(int, burst);
        QFETCH(int, budget);
        QFETCH(int, firstRead);
        Peer device(s_device);
        QVERIFY(device.isBound());
        Recorder manager;
        manager.setReadTimeBudget(budget);
        manager.setAddress(device.address());
        manager.bind(QHostAddress(s_manager));
        for (int i = 0; i < burst; ++i)
            device.send(hex("0005810001"), manager.localAddress(), manager.port());
        // Read as the socket's signal would, before the event loop runs.
        manager.slotReadSocket();
        // Nothing but the direct call has run so far, so this is the work of a single read. The
        // wait after it then needs the manager to go on by itself.
        QCOMPARE(manager.calls.size(), firstRead);
        VEK_TRY_COMPARE(manager.calls.size(), burst);
    }

    // A burst larger than a read stays in the socket's buffer beyond what
    // one turn reads: reading thousands of replies at once held the turn
    // as long as handling them did. The socket signals again for the
    // rest; none is lost.
    void burstReadInParts()
    {
        Peer device(s_device);
        QVERIFY(device.isBound());
        Recorder manager;
        manager.setAddress(device.address());
        manager.bind(QHostAddress(s_manager));
        constexpr int Read = wnipManagerProtocolUdp::MaxDatagramsPerSocketRead;
        // With 40 more than a read takes, the socket still holds some even when the second look at
        // it takes one extra.
        constexpr int Burst = Read + 40;
        QUdpSocket* socket = manager.findChild<QUdpSocket*>();
        // What the system takes for each small datagram, and more.
        if (socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt() < Burst * 1024)
            QSKIP("the system grants the socket too small a buffer for the burst");
        for (int i = 0; i < Burst; ++i)
            device.send(hex("0005810001"), manager.localAddress(), manager.port());
        // Makes sure that the burst is waiting in the socket; without it the limit checked below
        // would be kept for the wrong reason.
        QVERIFY(socket->hasPendingDatagrams());
        // As the socket's signal would, before the event loop runs. One
        // more than a read at most: after the hooks the socket is read
        // once more, in case one of them ran an event loop of its own.
        manager.slotReadSocket();
        // Handled and still waiting together are what left the socket in this turn. The calls
        // alone would not show it, since a turn handles fewer than it may read.
        const int taken = manager.calls.size() + manager.pendingCount();
        QVERIFY2(taken <= Read + 1, qPrintable(QStringLiteral("%1 read in one turn").arg(taken)));
        QVERIFY(socket->hasPendingDatagrams());
        // Finishes only if the socket signals again for what was left in it, since no new datagram
        // arrives to wake it.
        VEK_TRY_COMPARE(manager.calls.size(), Burst);
        QCOMPARE(manager.droppedCount(), qint64(0));
    }

    // A flood that comes faster than it is handled waits up to a bound in
    // datagrams and in bytes; the rest is read, dropped, counted and
    // logged, and what waited is handled all the same.
    void floodBounded_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("flood");
        QTest::addColumn<int>("bound");
        constexpr int Small = 5;
        constexpr int Large = 1024;
        QTest::newRow("small datagrams, bound in datagrams")
                << Small << 5000 << wnipManagerProtocolUdp::MaxPendingDatagrams;
        // Whole datagrams that fit into the byte limit, hence the division by their size. Here the
        // bytes must run out before the count of datagrams does.
        QTest::newRow("large datagrams, bound in bytes")
                << Large << 2000 << wnipManagerProtocolUdp::MaxPendingBytes / Large;
    }
    void floodBounded()
    {
        QFETCH(int, size);
        QFETCH(int, flood);
        QFETCH(int, bound);
        Peer device(s_device);
        QVERIFY(device.isBound());
        Recorder manager;
        // One datagram a turn: the rest wait.
        manager.setReadTimeBudget(0);
        manager.setAddress(device.address());
        manager.bind(QHostAddress(s_manager));
        // The length field stays 5 whatever the size, so the padding lies beyond the telegram: a
        // 1024-byte datagram has 1019 zeros that take up room in the queue but do not change the
        // reply.
        const QByteArray datagram = hex("0005810001") + QByteArray(size - 5, '\0');
        tcUtilsApplication::setLogCategories({QStringLiteral("network")}, true);
        // Switches the category off again even when a failed comparison returns early from the
        // test, so that the later tests do not run with it.
        const auto restore = qScopeGuard(
                [] { tcUtilsApplication::setLogCategories({QStringLiteral("network")}, false); });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Discovery datagrams dropped"));
        // Read as the socket's signal would, the event loop never getting
        // to the turns that handle them; a part at a time, so that the
        // socket's own buffer never overflows.
        constexpr int Part = 100;
        for (int sent = 0; sent < flood; sent += Part) {
            for (int i = 0; i < Part; ++i)
                device.send(datagram, manager.localAddress(), manager.port());
            manager.slotReadSocket();
        }
        QCOMPARE(manager.pendingCount(), bound);
        // Each datagram of the flood is handled, waiting or dropped, so the dropped ones are the
        // flood less the bound and less the one handled.
        const qint64 dropped = manager.droppedCount();
        // The first read handled one.
        QCOMPARE(dropped, qint64(flood - bound - 1));
        // With a budget of 0 the waiting datagrams go one a turn. The count of dropped ones must
        // stay as it was, because emptying the queue loses nothing more.
        VEK_TRY_COMPARE(manager.pendingCount(), 0);
        QCOMPARE(manager.droppedCount(), dropped);
    }

    // A reply hook that runs an event loop of its own (a message box, open
    // for a while) as the socket's signal is delivered: what arrives
    // meanwhile is handled once it returns, and the socket goes on reading.
    void hookRunsEventLoop_data()
    {
        QTest::addColumn<int>("meanwhile");
        QTest::newRow("nothing arrives meanwhile") << 0;
        QTest::newRow("one arrives") << 1;
        QTest::newRow("several arrive") << 5;
        // More than one read can handle, so after the hook returns the manager has to come back
        // for the rest on its own.
        QTest::newRow("more than a part arrive") << wnipManagerProtocolUdp::MaxDatagramsPerRead + 3;
    }
    void hookRunsEventLoop()
    {
        QFETCH(int, meanwhile);
        Peer device(s_device);
        QVERIFY(device.isBound());
        Recorder manager;
        manager.setAddress(device.address());
        manager.bind(QHostAddress(s_manager));
        const QByteArray reply = hex("0005810001");
        // Runs inside the first reply's hook: the new replies are sent while the manager is in the
        // middle of a read, and qWait() then turns a nested event loop in which the socket may
        // signal again.
        manager.duringNextReply = [&] {
            for (int i = 0; i < meanwhile; ++i)
                device.send(reply, manager.localAddress(), manager.port());
            QTest::qWait(50);
        };
        device.send(reply, manager.localAddress(), manager.port());
        VEK_TRY_COMPARE(manager.calls.size(), 1 + meanwhile);
        // Sent one at a time, each after the one before was handled, so each needs a fresh signal
        // from the socket. With 5 replies meanwhile the counts are 7, 8 and 9; a socket left
        // silent by the nested loop would stop at 6.
        for (int round = 0; round < 3; ++round) {
            device.send(reply, manager.localAddress(), manager.port());
            VEK_TRY_COMPARE(manager.calls.size(), 2 + meanwhile + round);
        }
    }

    void rebind()
    {
        Peer device(s_device);
        QVERIFY(device.isBound());
        Recorder manager;
        manager.setAddress(device.address());
        QVERIFY(manager.bind(QHostAddress(s_manager)));
        // Becomes null when the socket is destroyed, which shows that the old one is deleted and
        // not just set aside.
        QPointer<QUdpSocket> first = manager.findChild<QUdpSocket*>();

        QVERIFY(manager.bind(QHostAddress(QStringLiteral("127.0.0.4"))));
        QCOMPARE(manager.localAddress(), QHostAddress(QStringLiteral("127.0.0.4")));
        // Waits because the deletion may be put off to the event loop. Only afterwards is the new
        // socket the sole child, and port() below sure to name it.
        VEK_TRY_VERIFY(first.isNull());
        QCOMPARE(manager.findChildren<QUdpSocket*>().size(), 1);
        device.send(hex("0005810001"), manager.localAddress(), manager.port());
        VEK_TRY_COMPARE(manager.calls.size(), 1);

        // A failed bind still leaves a socket, with a null local address.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot bind the discovery socket"));
        // The address is from a block reserved for documentation, so no interface should have it.
        // bind() returns true all the same: a caller learns of the failure from the null
        // localAddress(), not from the result.
        QVERIFY(manager.bind(QHostAddress(QStringLiteral("192.0.2.1"))));
        QVERIFY(manager.hasSocket());
        QVERIFY(manager.localAddress().isNull());
    }
};

// Gives the tests a QCoreApplication, which the sockets' signals and the timers need, without
// requiring a display. The moc file is included below because the class with Q_OBJECT is defined
// in this source and not in a header.
QTEST_GUILESS_MAIN(tst_wnipManagerProtocolUdp)
#include "tst_wnipManagerProtocolUdp.moc"
