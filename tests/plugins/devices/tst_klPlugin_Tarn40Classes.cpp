#include "plugins/devices/klManagerProtocolTcp_Tarn40.h"
#include "plugins/devices/klPlugin_Tarn40.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QPointer>
#include <QtTest>

using namespace Vek;

namespace {

const QString DeviceType = QStringLiteral("efbe:55aa");

// The plug-in whose next socket cannot be made.
class klPluginFailingSocket : public klPlugin_Tarn40
{
public:
    bool m_fail = true;

protected:
    bool createSocket(klManagerProtocolTcp_Tarn40* pManager) override
    {
        return m_fail ? false : klPlugin_Tarn40::createSocket(pManager);
    }
};

} // namespace

// What the loaded module cannot be made to do: a socket that cannot be made.
class tst_klPlugin_Tarn40Classes : public QObject
{
    Q_OBJECT
private slots:
    // A connection without a socket is dropped at once: nothing is left to
    // send through, and the next attempt starts afresh.
    void connectionWithoutSocketIsDropped()
    {
        const QHostAddress address(QStringLiteral("127.0.0.2"));
        simDevice device;
        QVERIFY(device.start(address));
        klPluginFailingSocket plugin;
        plugin.initialize();

        QVERIFY(!plugin.createConnection(DeviceType, address));
        VEK_TRY_VERIFY(plugin.findChildren<klManagerProtocolTcp_Tarn40*>().isEmpty());
        QCOMPARE(plugin.connectionState(DeviceType, address), 0);
        plugin.connectDevice(DeviceType, address, simDevice::DefaultPort);
        plugin.loadPreset(DeviceType, address, 1);
        QTest::qWait(100);
        QVERIFY(device.connections().isEmpty());

        plugin.m_fail = false;
        QVERIFY(plugin.createConnection(DeviceType, address));
        QCOMPARE(plugin.findChildren<klManagerProtocolTcp_Tarn40*>().size(), 1);
        plugin.connectDevice(DeviceType, address, simDevice::DefaultPort);
        VEK_TRY_COMPARE(plugin.connectionState(DeviceType, address), 3);
        plugin.loadPreset(DeviceType, address, 1);
        VEK_TRY_COMPARE(device.requestLog().size(), 1);
    }
};

QTEST_MAIN(tst_klPlugin_Tarn40Classes)
#include "tst_klPlugin_Tarn40Classes.moc"
