#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QtTest>

using namespace Vek;

namespace {

const QHostAddress DeviceAddress(QStringLiteral("127.0.0.2"));

} // namespace

// The engine on its own, as the device plug-in uses it: connect, recall a
// preset, and the device receives exactly that telegram.
class tst_tr4cCoreClient : public QObject
{
    Q_OBJECT
private slots:
    void presetLoadReachesTheDevice_data()
    {
        QTest::addColumn<int>("preset");
        QTest::newRow("first preset") << 1;
        QTest::newRow("last preset") << 4;
    }
    void presetLoadReachesTheDevice()
    {
        QFETCH(int, preset);
        simDevice device;
        QVERIFY2(device.start(DeviceAddress), qPrintable(device.errorString()));

        tr4cManagerProtocolTcp engine;
        QVERIFY(engine.createSocket());
        engine.connectToHost(DeviceAddress, simDevice::DefaultPort);
        VEK_TRY_COMPARE(engine.state(), QAbstractSocket::ConnectedState);

        engine.requestPresetLoad(preset);
        VEK_TRY_COMPARE(device.requestLog().size(), 1);
        const simRequestLogEntry entry = device.requestLog().first();
        QCOMPARE(entry.command, int(tr40Telegram::Command_Preset));
        QCOMPARE(entry.parameters, (QVector<int>{2, preset}));
        // The device's answer ends the telegram in flight.
        VEK_TRY_VERIFY(!engine.isPending(tr40Telegram::Command_Preset));
    }
};

QTEST_GUILESS_MAIN(tst_tr4cCoreClient)
#include "tst_tr4cCoreClient.moc"
