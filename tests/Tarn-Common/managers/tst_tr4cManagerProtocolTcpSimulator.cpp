#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "tools/simulator/simDevice.h"
#include "tools/simulator/simPicture.h"
#include "tools/simulator/simThreadedDevice.h"

#include "tests/vekTestWait.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

using namespace Vek;

namespace {

const QHostAddress DeviceAddress(QStringLiteral("127.0.0.2"));

class RecordingEngine : public tr4cManagerProtocolTcp
{
public:
    void rawFinished(tr40Telegram::Command eCommand, const QByteArray& rData) override
    {
        m_rawCommands.append(int(eCommand));
        m_rawData.append(rData);
    }

    QList<int> m_rawCommands;
    QList<QByteArray> m_rawData;
};

bool anyTimerActive(const QObject& rEngine)
{
    const QList<QTimer*> timers = rEngine.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QTimer* timer : timers) {
        if (timer->isActive())
            return true;
    }
    return false;
}

// The simulated device on its own thread, with what the tests ask of it.
class ThreadedDevice : public simThreadedDevice<simDevice>
{
public:
    bool start(const QHostAddress& rAddress)
    {
        bool started = false;
        call([&]() { started = (*this)->start(rAddress); });
        return started;
    }
    QList<simRequestLogEntry> log()
    {
        QList<simRequestLogEntry> log;
        call([&]() { log = (*this)->requestLog(); });
        return log;
    }
};

QList<int> commands(const QList<simRequestLogEntry>& rLog)
{
    QList<int> result;
    for (const simRequestLogEntry& entry : rLog)
        result.append(entry.command);
    return result;
}

} // namespace

// The engine against the simulated device.
class tst_tr4cManagerProtocolTcpSimulator : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY2(m_device.start(DeviceAddress), qPrintable(m_device.errorString()));
        m_engine.reset(new RecordingEngine);
        m_engine->setRawInterval(200);
        QVERIFY(m_engine->createSocket());
        m_engine->connectToHost(DeviceAddress, simDevice::DefaultPort);
        VEK_TRY_COMPARE(m_engine->state(), QAbstractSocket::ConnectedState);
        VEK_TRY_COMPARE(m_device.connections().size(), 1);
    }
    void cleanup()
    {
        m_engine.reset();
        m_device.stop();
    }

    // The picture arrives once, whole, and the queued telegram follows it.
    void dumpInputDeliversThePictureOnce()
    {
        m_engine->requestDumpInput(1);
        m_engine->requestGetDeviceStatus();
        VEK_TRY_COMPARE(m_engine->m_rawData.size(), 1);
        QCOMPARE(m_engine->m_rawCommands.first(), int(tr40Telegram::Command_DumpInput));
        const QByteArray expected = simPicture::jpeg(1, QSize(960, 540), 74);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(m_engine->m_rawData.first(), expected);
        QVERIFY(!m_engine->isRawMode());

        const int connection = m_device.connections().first();
        VEK_TRY_COMPARE(commands(m_device.requestLog(connection)),
                        QList<int>() << tr40Telegram::Command_DumpInput << tr40Telegram::Command_GetDeviceStatus);
        VEK_TRY_VERIFY(!anyTimerActive(*m_engine));
        QCOMPARE(m_engine->m_rawData.size(), 1);
        QCOMPARE(m_engine->state(), QAbstractSocket::ConnectedState);
    }

    // A chunk that announces some 4 GiB ends the transfer at once: nothing
    // is buffered or delivered, and the connection is closed.
    void hugeChunkAborts()
    {
        m_device.injectFault(tr40Telegram::Command_DumpInput, simFault::hugeChunkLength(), 1);
        m_engine->requestDumpInput(2);
        VEK_TRY_COMPARE(m_engine->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!m_engine->isRawMode());
        QVERIFY(!anyTimerActive(*m_engine));
        QVERIFY(m_engine->m_rawData.isEmpty());
    }

    // An answer cut short ends on the time-out instead of holding the
    // engine; after reconnecting the next request is answered as usual.
    void partialAnswerEndsOnTheTimeOut()
    {
        m_engine->setConnectionInterval(300);
        m_device.injectFault(tr40Telegram::Command_GetDeviceStatus, simFault::partialAnswer(), 1);
        m_engine->requestGetDeviceStatus();
        m_engine->requestGetGenlockStatus();
        VEK_TRY_COMPARE(m_engine->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!anyTimerActive(*m_engine));

        m_engine->connectToHost(m_engine->address(), m_engine->port());
        VEK_TRY_COMPARE(m_engine->state(), QAbstractSocket::ConnectedState);
        VEK_TRY_COMPARE(m_device.connections().size(), 1);
        // A whole answer in time: under load the short interval above could
        // end this exchange too.
        m_engine->setConnectionInterval(5000);
        m_engine->requestGetTrackSelect();
        QVERIFY(anyTimerActive(*m_engine));
        VEK_TRY_VERIFY(!anyTimerActive(*m_engine));
        QCOMPARE(m_device.connections().size(), 1);
        const int connection = m_device.connections().first();
        QCOMPARE(commands(m_device.requestLog(connection)), QList<int>() << tr40Telegram::Command_GetTrackSelect);
        QCOMPARE(m_engine->state(), QAbstractSocket::ConnectedState);
    }

    // During the real freeze after an output change the settings queued
    // behind it go out as fast as the device answers them, not one per
    // round of the freeze.
    void queueMovesAtTheDevicePaceDuringTheFreeze()
    {
        const QHostAddress address(QStringLiteral("127.0.0.3"));
        ThreadedDevice device;
        QVERIFY(device.start(address));
        RecordingEngine engine;
        QVERIFY(engine.createSocket());
        engine.connectToHost(address, simDevice::DefaultPort);
        VEK_TRY_COMPARE(engine.state(), QAbstractSocket::ConnectedState);

        // Queued from the freeze's first round, behind the output change.
        const int followUps = 12;
        QTimer::singleShot(0, &engine, [&]() {
            for (int input = 1; input <= 2; ++input) {
                for (int frame = 1; frame <= 4; ++frame)
                    engine.requestSetTrackSpeed(input, frame, 2, 300, 300, 16);
            }
            for (int frame = 1; frame <= 4; ++frame)
                engine.requestSetAnimationStatus(1, frame, 1);
        });
        QElapsedTimer elapsed;
        elapsed.start();
        engine.requestSetOutputsConfiguration(3, 9);
        QVERIFY2(elapsed.elapsed() >= tr4cManagerProtocolTcp::FreezeInterval,
                 QByteArray::number(elapsed.elapsed()).constData());

        // All of them went out during the freeze, the last one soon after
        // the output change (one per round would take 1200 ms at best).
        const QList<simRequestLogEntry> log = device.log();
        QCOMPARE(log.size(), 1 + followUps);
        QCOMPARE(log.first().command, int(tr40Telegram::Command_SetOutputsConfiguration));
        const qint64 last = log.first().time.msecsTo(log.last().time);
        QVERIFY2(last < 600, QByteArray::number(last).constData());
        QCOMPARE(engine.queueLength(), 0);
        QCOMPARE(engine.state(), QAbstractSocket::ConnectedState);
    }

private:
    simDevice m_device;
    QScopedPointer<RecordingEngine> m_engine;
};

QTEST_GUILESS_MAIN(tst_tr4cManagerProtocolTcpSimulator)
#include "tst_tr4cManagerProtocolTcpSimulator.moc"
