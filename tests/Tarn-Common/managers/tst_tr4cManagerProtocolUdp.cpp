/*
 * Tests how the UDP manager asks a device for its network settings, sets the device's address, and
 * takes the DHCP flag from replies into the backend model. Requests go to a simulated device on a
 * second loopback address, and its log gives the exact bytes received. Replies are also sent by a
 * plain socket, so that odd and truncated ones can be tried. Both paths end in the model held by
 * the backend tracker, where the tests read the flag and count change notifications.
 */
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "common/utils/tcUtilsApplication.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QUdpSocket>
#include <QtTest>

using namespace Vek;

namespace {

const QHostAddress s_manager(QStringLiteral("127.0.0.1"));
const QHostAddress s_device(QStringLiteral("127.0.0.2"));

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A network-settings reply whose first payload byte is the DHCP flag.
QByteArray settingsReply(quint8 iCategory, int iDhcp)
{
    // The length field counts its own header: 44 payload bytes plus 4 make 48, so the reply starts
    // 00 30, then the category and a zero byte.
    QByteArray payload(44, '\0');
    payload[0] = char(iDhcp);
    payload.replace(23, 4, hex("C0A8000A"));
    const int length = payload.size() + 4;
    return QByteArray(1, char(length >> 8)) + char(length & 0xFF) + char(iCategory) + char(0) + payload;
}

// The locker stays in scope until the flag has been read for the return value.
bool backendDhcp()
{
    tr4cLockerBackend locker;
    return tr4cLockerBackend::model()->device()->dhcpEnabled();
}

// Call this before creating a signal spy, as the tests do, so that this commit is not counted
// among the notifications.
void setBackendDhcp(bool bEnabled)
{
    tr4cModelBackend* model = tr4cLockerBackend::model();
    tr4cDataBackendDevice* device = model->device();
    device->setDhcpEnabled(bEnabled);
    model->commit(*device);
}

// Finds the manager's socket among its child objects and reads the port it really got. The result
// is 0 without a socket or before a bind, so bind the manager first.
quint16 portOf(const tr4cManagerProtocolUdp& rManager)
{
    const QUdpSocket* socket = rManager.findChild<QUdpSocket*>();
    return socket ? socket->localPort() : 0;
}

} // namespace

class tst_tr4cManagerProtocolUdp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
    }
    void init()
    {
        // Every test row gets a fresh model, so no flag or notification carries over from the row
        // before.
        m_model = new tr4cModelBackend(nullptr);
        tr4cTrackerBackend::instance()->setModel(m_model);
    }
    void cleanup()
    {
        // The tracker lets go of the model before it is deleted, otherwise it would keep a
        // dangling pointer.
        tr4cTrackerBackend::instance()->setModel(nullptr);
        delete m_model;
        m_model = nullptr;
    }

    // The device asked by the manager: the request's bytes, and the flag its
    // reply sets.
    void ethernetRequestAgainstTheDevice_data()
    {
        QTest::addColumn<int>("deviceDhcp");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // The flag starts opposite to the expected result, so a reply that is not taken over
        // cannot pass.
        QTest::newRow("DHCP on") << 1 << false << true;
        QTest::newRow("DHCP off") << 0 << true << false;
    }
    void ethernetRequestAgainstTheDevice()
    {
        QFETCH(int, deviceDhcp);
        QFETCH(bool, before);
        QFETCH(bool, after);
        simDevice device;
        QVERIFY2(device.start(s_device), qPrintable(device.errorString()));
        QVERIFY(device.setValue(QStringLiteral("DhcpEnabled"), deviceDhcp));
        setBackendDhcp(before);
        QSignalSpy notified(m_model, &tr4cModelBackend::signalNotifyDevice);

        tr4cManagerProtocolUdp manager;
        manager.setAddress(s_device);
        QVERIFY(manager.bind(s_manager));
        manager.slotUdpEthernetRequest();

        // The reply arrives through the event loop, so wait for the model's notification before
        // reading the flag.
        VEK_TRY_COMPARE(notified.size(), 1);
        QCOMPARE(backendDhcp(), after);
        const QList<simRequestLogEntry> log = device.requestLog(0);
        QCOMPARE(log.size(), 1);
        // Length 000B is 11: four header bytes and the seven characters ETH_REQ.
        QCOMPARE(log.first().raw.toHex(' '), hex("000B81004554485F524551").toHex(' '));
        QCOMPARE(log.first().peer, s_manager);
    }

    void setIpAddressAgainstTheDevice()
    {
        simDevice device;
        QVERIFY2(device.start(s_device), qPrintable(device.errorString()));
        tr4cManagerProtocolUdp manager;
        manager.setAddress(s_device);
        QVERIFY(manager.bind(s_manager));
        manager.slotUdpSetIpAddress(QHostAddress(QStringLiteral("192.168.0.10")),
                                    QHostAddress(QStringLiteral("192.168.0.1")));

        VEK_TRY_COMPARE(device.requestLog(0).size(), 1);
        QCOMPARE(device.requestLog(0).first().raw.toHex(' '),
                 (hex("00158103") + "SET_IPADR" + hex("C0A8000AC0A80001")).toHex(' '));
    }

    // Replies as they come from the network. Each row ends with a reply
    // that sets DHCP on, so the replies before it are known to be handled.
    void dhcpFromReplies_data()
    {
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::addColumn<int>("commits");
        QTest::addColumn<QString>("warning");

        const QByteArray on = settingsReply(0x81, 1);
        QTest::newRow("1 is on") << QList<QByteArray>{on} << false << true << 1 << QString();
        QTest::newRow("0 is off") << QList<QByteArray>{settingsReply(0x81, 0)} << true << false << 1 << QString();
        // Only the value 1 means on; any other non-zero byte must not be read as true.
        QTest::newRow("2 is off") << QList<QByteArray>{settingsReply(0x81, 2)} << true << false << 1 << QString();
        QTest::newRow("0xFF is off") << QList<QByteArray>{settingsReply(0x81, 0xFF)} << true << false << 1
                                     << QString();
        QTest::newRow("broadcasting reply changes nothing")
                << QList<QByteArray>{settingsReply(0x80, 0), on} << false << true << 1 << QString();
        // The length of 4 is correct here, but covers the header alone, so there is no payload
        // byte to read.
        QTest::newRow("reply without the DHCP byte changes nothing")
                << QList<QByteArray>{hex("00048100"), on} << false << true << 1
                << QStringLiteral("without the DHCP byte ignored");
        // The header still announces 48 bytes while only 20 arrive.
        QTest::newRow("truncated reply changes nothing")
                << QList<QByteArray>{settingsReply(0x81, 0).left(20), on} << false << true << 1 << QString();
    }
    void dhcpFromReplies()
    {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QFETCH(int, commits);
        QFETCH(QString, warning);
        QUdpSocket peer;
        // Bound to the address given to the manager below, so the replies carry the device's
        // address as their sender.
        QVERIFY(peer.bind(s_device, 5002));
        setBackendDhcp(before);
        QSignalSpy notified(m_model, &tr4cModelBackend::signalNotifyDevice);
        tr4cManagerProtocolUdp manager;
        manager.setAddress(s_device);
        QVERIFY(manager.bind(s_manager));

        // Must be registered before the replies are sent; the test also fails if the expected
        // warning does not appear.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        for (const QByteArray& reply : replies)
            peer.writeDatagram(reply, s_manager, portOf(manager));
        VEK_TRY_VERIFY(backendDhcp() == after);
        // One notification even for rows with two replies shows that the ignored one did not
        // notify.
        QCOMPARE(notified.size(), commits);
    }

    void withoutBackendModel()
    {
        tr4cTrackerBackend::instance()->setModel(nullptr);
        tr4cManagerProtocolUdp manager;
        // Hands the reply over directly, so neither a bound socket nor the event loop is involved.
        QCOMPARE(manager.processDatagram(settingsReply(0x81, 1), s_device), 0);
        // The flag is read through the tracker's model, so the model has to be back in place
        // first.
        tr4cTrackerBackend::instance()->setModel(m_model);
        QCOMPARE(backendDhcp(), true);
    }

private:
    tr4cModelBackend* m_model = nullptr;
};

// The sockets need an event loop but no windows, so a core application is enough.
QTEST_GUILESS_MAIN(tst_tr4cManagerProtocolUdp)
#include "tst_tr4cManagerProtocolUdp.moc"
