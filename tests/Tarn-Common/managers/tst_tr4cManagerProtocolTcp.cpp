#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"

#include "common/utils/tcUtilsApplication.h"

#include "tests/Tarn-Common/support/tr4cScriptedServer.h"
#include "tests/Tarn-Common/support/tr4cTestFrames.h"
#include "tests/Tarn-Common/support/tr4cTraceTail.h"
#include "tests/vekSlowFunction.h"

#include "tests/vekTestWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Vek;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

const QByteArray DeviceStatus = hex("0006aa022e2e");
const QByteArray GenlockStatus = hex("0006aa022929");
const QByteArray TrackSelect = hex("0006aa02adad");
const QByteArray GenlockConfiguration = hex("0006aa02a7a7");

// A raw chunk: length (little-endian), 4 bytes not interpreted, data.
QByteArray chunkHeader(quint32 length)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((length >> shift) & 0xFF));
    return bytes + hex("00000000");
}

QByteArray chunk(const QByteArray& rData)
{
    return chunkHeader(quint32(rData.size())) + rData;
}

QByteArray endMarker()
{
    return chunkHeader(0);
}

QByteArray picture(int iSize)
{
    QByteArray bytes(iSize, '\0');
    for (int i = 0; i < iSize; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

// Records what the engine hands to its client.
class RecordingEngine : public tr4cManagerProtocolTcp
{
public:
    using tr4cManagerProtocolTcp::tr4cManagerProtocolTcp;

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

QTcpSocket* socketOf(const QObject& rEngine)
{
    return rEngine.findChild<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly);
}

bool connectEngine(tr4cManagerProtocolTcp& rEngine, tr4cScriptedServer& rServer)
{
    if (!rServer.isListening() || !rEngine.createSocket())
        return false;
    const int connections = rServer.connections();
    rEngine.connectToHost(rServer.address(), rServer.port());
    return Vek::vekWaitFor([&]() {
        return rServer.connections() > connections && rServer.isPeerConnected()
                && rEngine.state() == QAbstractSocket::ConnectedState;
    });
}

bool reconnectEngine(tr4cManagerProtocolTcp& rEngine, tr4cScriptedServer& rServer)
{
    const int connections = rServer.connections();
    rEngine.connectToHost(rEngine.address(), rEngine.port());
    return Vek::vekWaitFor([&]() {
        return rServer.connections() > connections && rServer.isPeerConnected()
                && rEngine.state() == QAbstractSocket::ConnectedState;
    });
}

} // namespace

class tst_tr4cManagerProtocolTcp : public QObject
{
    Q_OBJECT
private slots:
    // The freeze reaches the windows through the application's interface.
    void initTestCase()
    {
        tr4cInterfaceGui::setInstance(&m_gui);
        // The freeze's plain "halt:" lines are expected below.
        tcUtilsApplication::setLogCategories({QStringLiteral("general")}, true);
    }
    void cleanupTestCase() { tr4cInterfaceGui::setInstance(nullptr); }

    void defaults()
    {
        tr4cManagerProtocolTcp engine;
        QCOMPARE(engine.port(), -1);
        QVERIFY(engine.address().isNull());
        QCOMPARE(engine.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!engine.isRawMode());
        QCOMPARE(engine.isUpdatingFromDevice(), 0);
        engine.setUpdatingFromDevice(1);
        QCOMPARE(engine.isUpdatingFromDevice(), 1);
        // Without a socket connecting does nothing, not even the storing.
        engine.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), 5002);
        QCOMPARE(engine.port(), -1);
        QVERIFY(engine.address().isNull());
        QCOMPARE(engine.state(), QAbstractSocket::UnconnectedState);
    }

    // One telegram in flight: the others wait and each answer releases the
    // next, in order.
    void oneTelegramInFlight()
    {
        tr4cScriptedServer server;
        RecordingEngine engine;
        QVERIFY(connectEngine(engine, server));

        tr4cTraceTail trace;
        engine.requestGetDeviceStatus();
        engine.requestGetGenlockStatus();
        engine.requestGetTrackSelect();
        QCOMPARE(trace.lines(QStringLiteral("write")), QStringList() << QStringLiteral("write: 0006aa022e2e"));
        QCOMPARE(trace.lines(QStringLiteral("buffer")),
                 QStringList() << QStringLiteral("buffer: 0006aa022929") << QStringLiteral("buffer: 0006aa02adad"));

        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        server.send(tr4cScriptedServer::accepted());
        VEK_TRY_COMPARE(server.envelopes().size(), 2);
        server.send(tr4cScriptedServer::accepted());
        VEK_TRY_COMPARE(server.envelopes().size(), 3);
        QCOMPARE(server.envelopes(), QList<QByteArray>() << DeviceStatus << GenlockStatus << TrackSelect);
        // Each telegram reached the server only after the answer to the one before.
        QCOMPARE(server.answersBefore(), QList<int>() << 0 << 1 << 2);

        server.send(tr4cScriptedServer::accepted());
        VEK_TRY_COMPARE(trace.lines(QStringLiteral("read")).size(), 3);
        // The answer is handled once the events pending at its read have run.
        VEK_TRY_VERIFY(!engine.isPending(tr40Telegram::Command_GetTrackSelect));
        // Idle again: the next telegram goes out at once.
        engine.requestGetGenlockConfiguration();
        QCOMPARE(trace.lines().last(), QStringLiteral("write: 0006aa02a7a7"));
    }

    // An answer in two pieces: two "read" lines, one completion.
    void answerInTwoPieces()
    {
        tr4cScriptedServer server;
        RecordingEngine engine;
        QVERIFY(connectEngine(engine, server));
        engine.requestGetDeviceStatus();
        VEK_TRY_COMPARE(server.envelopes().size(), 1);

        tr4cTraceTail trace;
        server.send(hex("0006aa"));
        VEK_TRY_COMPARE(trace.lines(QStringLiteral("read")), QStringList() << QStringLiteral("read: 0006aa"));
        // Still waiting for the rest: a new telegram is queued.
        engine.requestGetGenlockStatus();
        QCOMPARE(trace.lines().last(), QStringLiteral("buffer: 0006aa022929"));

        server.send(hex("028080"));
        VEK_TRY_COMPARE(server.envelopes().size(), 2);
        QCOMPARE(trace.lines(QStringLiteral("read")),
                 QStringList() << QStringLiteral("read: 0006aa") << QStringLiteral("read: 0006aa028080"));
        QCOMPARE(server.envelopes().at(1), GenlockStatus);
    }

    // Whatever whole envelope arrives completes the exchange; bytes behind
    // it go with it and are not glued in front of the next answer.
    void wholeEnvelopeCompletes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("accepted") << hex("0006aa028080");
        QTest::newRow("error") << hex("0006aa024040");
        QTest::newRow("read answer of another command") << hex("0007aa031c021e");
        QTest::newRow("checksum wrong") << hex("0006aa022e2f");
        QTest::newRow("no start byte") << hex("000611223344");
        QTest::newRow("length below 2") << hex("0000");
        QTest::newRow("followed by the start of another") << hex("0006aa0280800006aa02");
    }
    void wholeEnvelopeCompletes()
    {
        QFETCH(QByteArray, answer);
        tr4cScriptedServer server;
        RecordingEngine engine;
        QVERIFY(connectEngine(engine, server));
        engine.requestGetDeviceStatus();
        engine.requestGetGenlockStatus();
        VEK_TRY_COMPARE(server.envelopes().size(), 1);

        tr4cTraceTail trace;
        server.send(answer);
        VEK_TRY_COMPARE(server.envelopes().size(), 2);
        server.send(tr4cScriptedServer::accepted());
        VEK_TRY_COMPARE(trace.lines(QStringLiteral("read")).size(), 2);
        QCOMPARE(trace.lines(QStringLiteral("read")).last(), QStringLiteral("read: 0006aa028080"));
    }

    // No byte within the interval: the connection is closed, the queue
    // dropped, the engine idle.
    void noAnswerClosesTheConnection()
    {
        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setConnectionInterval(100);
        QVERIFY(connectEngine(engine, server));
        engine.requestGetDeviceStatus();
        engine.requestGetGenlockStatus();
        engine.requestGetTrackSelect();

        VEK_TRY_COMPARE(server.disconnections(), 1);
        VEK_TRY_COMPARE(engine.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!anyTimerActive(engine));
        QCOMPARE(server.envelopes(), QList<QByteArray>() << DeviceStatus);

        QVERIFY(reconnectEngine(engine, server));
        tr4cTraceTail trace;
        engine.requestGetGenlockConfiguration();
        QCOMPARE(trace.lines().last(), QStringLiteral("write: 0006aa02a7a7"));
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        QCOMPARE(server.envelopes().first(), GenlockConfiguration);
    }

    // An answer that stays incomplete does not hold the engine for good: the
    // wait is bounded like the wait for a first byte, and the stale bytes do
    // not reach the next connection.
    void incompleteAnswerEndsInBoundedTime_data()
    {
        QTest::addColumn<QByteArray>("partial");
        QTest::newRow("length only") << hex("0006");
        QTest::newRow("frame cut short") << hex("0006aa02");
        QTest::newRow("length far beyond the frame") << hex("ffffaa022e2e");
    }
    void incompleteAnswerEndsInBoundedTime()
    {
        QFETCH(QByteArray, partial);
        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setConnectionInterval(200);
        QVERIFY(connectEngine(engine, server));
        engine.requestGetDeviceStatus();
        engine.requestGetGenlockStatus();
        VEK_TRY_COMPARE(server.envelopes().size(), 1);

        server.send(partial);
        VEK_TRY_COMPARE(server.disconnections(), 1);
        QVERIFY(!anyTimerActive(engine));

        QVERIFY(reconnectEngine(engine, server));
        tr4cTraceTail trace;
        engine.requestGetTrackSelect();
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        QCOMPARE(server.envelopes().first(), TrackSelect);
        server.send(tr4cScriptedServer::accepted());
        VEK_TRY_COMPARE(trace.lines(QStringLiteral("read")), QStringList() << QStringLiteral("read: 0006aa028080"));
    }

    // Disconnect with a telegram in flight, connect again at once: the old
    // deadline does not close the new connection, and nothing of the old
    // exchange is left.
    void reconnectAfterDisconnectInFlight()
    {
        const int interval = 300;
        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setConnectionInterval(interval);
        QVERIFY(connectEngine(engine, server));
        engine.requestGetDeviceStatus();
        engine.requestGetGenlockStatus();
        VEK_TRY_COMPARE(server.envelopes().size(), 1);

        engine.disconnectFromHost();
        QVERIFY(!anyTimerActive(engine));
        QVERIFY(reconnectEngine(engine, server));

        // Well past the old deadline the new connection is still up.
        QSignalSpy closed(socketOf(engine), &QTcpSocket::disconnected);
        QVERIFY(!closed.wait(2 * interval));
        QCOMPARE(engine.state(), QAbstractSocket::ConnectedState);

        tr4cTraceTail trace;
        engine.requestGetTrackSelect();
        QCOMPARE(trace.lines().last(), QStringLiteral("write: 0006aa02adad"));
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        QCOMPARE(server.envelopes().first(), TrackSelect);
    }

    // The device closing the connection ends the exchange just the same.
    void peerClosesWithTelegramInFlight()
    {
        tr4cScriptedServer server;
        RecordingEngine engine;
        QVERIFY(connectEngine(engine, server));
        engine.requestDumpInput(1);
        engine.requestGetGenlockStatus();
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        server.send(chunk("partial pict"));
        VEK_TRY_VERIFY(anyTimerActive(engine));

        server.closePeer();
        VEK_TRY_COMPARE(engine.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!anyTimerActive(engine));
        QVERIFY(!engine.isRawMode());

        QVERIFY(reconnectEngine(engine, server));
        tr4cTraceTail trace;
        engine.requestGetTrackSelect();
        QCOMPARE(trace.lines().last(), QStringLiteral("write: 0006aa02adad"));
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        QCOMPARE(server.envelopes().first(), TrackSelect);
        QVERIFY(engine.m_rawData.isEmpty());
    }

    // A telegram written while no connection exists (none made yet, or one
    // that failed: neither reports a disconnection) must not time out on the
    // connection made next.
    void telegramWrittenWhileUnconnected()
    {
        const int interval = 300;
        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setConnectionInterval(interval);
        QVERIFY(engine.createSocket());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("device not open")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("device not open")));
        engine.requestGetDeviceStatus();
        QVERIFY(anyTimerActive(engine));
        // Disconnect ends the exchange also where there is no connection.
        engine.disconnectFromHost();
        QVERIFY(!anyTimerActive(engine));
        tr4cTraceTail trace;
        engine.requestGetDeviceStatus();
        QCOMPARE(trace.lines().last(), QStringLiteral("write: 0006aa022e2e"));
        QVERIFY(anyTimerActive(engine));

        engine.connectToHost(server.address(), server.port());
        QVERIFY(Vek::vekWaitFor([&]() { return engine.state() == QAbstractSocket::ConnectedState; }));
        QVERIFY(!anyTimerActive(engine));
        QSignalSpy closed(socketOf(engine), &QTcpSocket::disconnected);
        QVERIFY(!closed.wait(2 * interval));
        // And the engine is idle: the next telegram is written.
        engine.requestGetGenlockStatus();
        VEK_TRY_COMPARE(server.envelopes(), QList<QByteArray>() << GenlockStatus);
    }

    // The picture of a dump-input request arrives as raw chunks and is
    // handed over once, after the device has been silent for the interval;
    // then the queue moves on.
    void rawTransfer()
    {
        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setRawInterval(150);
        QVERIFY(connectEngine(engine, server));
        engine.requestDumpInput(1);
        engine.requestGetDeviceStatus();
        QVERIFY(engine.isRawMode());
        VEK_TRY_COMPARE(server.envelopes().size(), 1);

        tr4cTraceTail trace;
        const QByteArray data = picture(3000);
        const QByteArray stream = chunk(data.left(1000)) + chunk(data.mid(1000, 1500)) + chunk(data.mid(2500))
                + endMarker();
        server.send(stream.left(5));
        server.send(stream.mid(5, 1200));
        server.send(stream.mid(1205));

        VEK_TRY_COMPARE(engine.m_rawData.size(), 1);
        QCOMPARE(engine.m_rawCommands.first(), int(tr40Telegram::Command_DumpInput));
        QCOMPARE(engine.m_rawData.first(), data);
        QCOMPARE(trace.lines(QStringLiteral("read")).last(), QStringLiteral("read: ") + QString::fromLatin1(data.toHex()));
        QVERIFY(!engine.isRawMode());

        VEK_TRY_COMPARE(server.envelopes().size(), 2);
        QCOMPARE(server.envelopes().at(1), DeviceStatus);
        server.send(tr4cScriptedServer::accepted());
        VEK_TRY_VERIFY(!anyTimerActive(engine));
        QCOMPARE(engine.m_rawData.size(), 1);
    }

    // A dump-input request that gets no byte at all times out like any
    // other and leaves raw mode.
    void rawRequestWithoutAnswer()
    {
        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setConnectionInterval(100);
        QVERIFY(connectEngine(engine, server));
        engine.requestDumpInput(2);
        QVERIFY(engine.isRawMode());
        VEK_TRY_COMPARE(server.disconnections(), 1);
        QVERIFY(!engine.isRawMode());
        QVERIFY(engine.m_rawData.isEmpty());
    }

    // Chunk lengths come from the network: a chunk or a picture beyond its
    // limit aborts the transfer at once, without buffering its data and
    // without handing anything over; the connection is closed because the
    // rest of the stream can no longer be told apart.
    void rawLimits_data()
    {
        QTest::addColumn<qint64>("maxChunk");
        QTest::addColumn<qint64>("maxPicture");
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QByteArray>("data");

        const QByteArray tail(64 * 1024, 'x');
        // The real limits.
        QTest::newRow("length 2^32 - 1") << qint64(-1) << qint64(-1) << chunkHeader(0xFFFFFFFFu) + tail << false
                                         << QByteArray();
        QTest::newRow("length 2^31") << qint64(-1) << qint64(-1) << chunkHeader(0x80000000u) + tail << false
                                     << QByteArray();
        QTest::newRow("one byte beyond 32 MiB") << qint64(-1) << qint64(-1)
                                                << chunkHeader(32 * 1024 * 1024 + 1) + tail << false << QByteArray();
        QTest::newRow("32 MiB waits for its data") << qint64(-1) << qint64(-1)
                                                   << chunkHeader(32 * 1024 * 1024) + tail << true << QByteArray();
        // Small limits, so that the pictures stay small.
        QByteArray four;
        for (int i = 0; i < 4; ++i)
            four += chunk(picture(1024));
        QTest::newRow("picture at the limit") << qint64(1024) << qint64(4096) << four + endMarker() << true
                                              << picture(1024).repeated(4);
        QTest::newRow("picture beyond the limit") << qint64(1024) << qint64(4096) << four + chunk("!") + endMarker()
                                                  << false << QByteArray();
        QTest::newRow("chunk beyond the limit") << qint64(1024) << qint64(4096) << chunk(picture(1025)) + endMarker()
                                                << false << QByteArray();
    }
    void rawLimits()
    {
        QFETCH(qint64, maxChunk);
        QFETCH(qint64, maxPicture);
        QFETCH(QByteArray, stream);
        QFETCH(bool, delivered);
        QFETCH(QByteArray, data);

        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setRawInterval(150);
        if (maxChunk > 0)
            engine.setRawLimits(maxChunk, maxPicture);
        QVERIFY(connectEngine(engine, server));
        engine.requestDumpInput(1);
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        server.send(stream);

        if (delivered) {
            VEK_TRY_COMPARE(engine.m_rawData.size(), 1);
            QCOMPARE(engine.m_rawData.first(), data);
            QCOMPARE(engine.state(), QAbstractSocket::ConnectedState);
        } else {
            VEK_TRY_COMPARE(server.disconnections(), 1);
            QVERIFY(!engine.isRawMode());
            // No timer left that could still deliver a picture.
            QVERIFY(!anyTimerActive(engine));
            QVERIFY(engine.m_rawData.isEmpty());
        }
    }

    // Without a socket (never created, or dropped) a telegram is dropped
    // with a warning instead of crashing.
    void sendWithoutSocket()
    {
        tcUtilsApplication::setLogCategories(QStringList() << QStringLiteral("warning"), true);
        RecordingEngine engine;
        tr4cTraceTail trace;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[W\\] no connection, telegram dropped: 0006aa022e2e$")));
        engine.requestGetDeviceStatus();
        QCOMPARE(trace.lines(), QStringList() << QStringLiteral("request: command[2e] (device status / get)"));
        QVERIFY(!anyTimerActive(engine));

        tr4cScriptedServer server;
        QVERIFY(connectEngine(engine, server));
        engine.requestGetGenlockStatus();
        engine.requestGetTrackSelect();
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        engine.deleteSocket();
        QVERIFY(!anyTimerActive(engine));
        QCOMPARE(engine.state(), QAbstractSocket::UnconnectedState);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("telegram dropped: 0006aa02a7a7$")));
        engine.requestGetGenlockConfiguration();
        VEK_TRY_COMPARE(server.disconnections(), 1);
        QCOMPARE(server.envelopes(), QList<QByteArray>() << GenlockStatus);
        tcUtilsApplication::setLogCategories(QStringList() << QStringLiteral("warning"), false);
    }

    // Small telegrams must not wait on Nagle's algorithm.
    void lowDelay()
    {
        tr4cScriptedServer server;
        RecordingEngine engine;
        QVERIFY(connectEngine(engine, server));
        VEK_TRY_COMPARE(socketOf(engine)->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
    }

    // Command 27 freezes the windows first; the wait for its answer starts
    // only after the freeze.
    void outputsConfigurationFreezes()
    {
        QWidget window;
        window.show();
        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setFreezeInterval(300);
        QVERIFY(connectEngine(engine, server));

        tr4cTraceTail trace;
        bool checked = false;
        QTimer::singleShot(0, this, [&]() {
            checked = true;
            QVERIFY(!window.isEnabled());
            QCOMPARE(trace.lines().last(), QStringLiteral("write: 0008aa041b030c2a"));
            QVERIFY(!anyTimerActive(engine));
        });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 300$")));
        engine.requestSetOutputsConfiguration(3, 12);
        QVERIFY(checked);
        QVERIFY(window.isEnabled());
        QVERIFY(anyTimerActive(engine));
    }

    // The answer to command 27 may come during the freeze and release the
    // queue; an exchange that is over then leaves no timer behind.
    void answerDuringTheFreeze()
    {
        tr4cScriptedServer server;
        server.setAutoAnswer([](const QByteArray&) { return tr4cScriptedServer::accepted(); });
        RecordingEngine engine;
        engine.setFreezeInterval(300);
        QVERIFY(connectEngine(engine, server));

        QTimer::singleShot(0, this, [&]() { engine.requestGetDeviceStatus(); });
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 300$")));
        engine.requestSetOutputsConfiguration(3, 12);
        QCOMPARE(server.envelopes(), QList<QByteArray>() << hex("0008aa041b030c2a") << DeviceStatus);
        QVERIFY(!anyTimerActive(engine));
        QCOMPARE(engine.state(), QAbstractSocket::ConnectedState);
    }

    // A setting waiting in the queue is replaced where it stands by a newer
    // one of the same target; the one in flight is never touched, and a
    // setting never moves past what may change its meaning. Each row sends
    // its telegrams while the first is in flight; the device answers all.
    void waitingSettingsAreReplaced_data()
    {
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QList<QByteArray>>("written");
        const QByteArray poll = envelope(46, {});
        const QByteArray genlockStatus = envelope(41, {});
        auto rect = [](int iInput, int iFrame, int iLeft) {
            return envelope(33, {iInput, iFrame, 0, iLeft, 0, 99, 0, 1, 0, 50, 0, 2, 0, 8, 0, 3, 0, 9});
        };
        auto speed = [](int iInput, int iFrame, int iSpeed) {
            return envelope(34, {iInput, iFrame, 2, 0, iSpeed, 0, 0, 5});
        };
        auto status = [](int iInput, int iFrame, int iStatus) { return envelope(47, {iInput, iFrame, iStatus}); };
        auto outputs = [](int iOutput, int iType) { return envelope(27, {iOutput, iType}); };
        auto multiviewer = [](int iMultiviewer, int iCommand, int iValue) {
            return envelope(36, {iMultiviewer, iCommand, iValue});
        };
        auto gpo = [](int iGpo, int iTriggers) { return envelope(44, {iGpo, iTriggers}); };
        auto reset = [](int iInput, int iFrame) { return envelope(35, {iInput, iFrame, 1}); };
        auto name = [](int iType, char cText) { return envelope(29, {iType, 1, cText}); };
        using L = QList<QByteArray>;

        QTest::newRow("rectangle of the same frame replaced where it stands")
                << L{poll, rect(1, 1, 10), genlockStatus, rect(1, 1, 20), rect(1, 1, 30)}
                << L{poll, rect(1, 1, 30), genlockStatus};
        QTest::newRow("rectangles of other frames and inputs kept")
                << L{poll, rect(1, 1, 10), rect(1, 2, 20), rect(2, 1, 30), rect(1, 2, 40)}
                << L{poll, rect(1, 1, 10), rect(1, 2, 40), rect(2, 1, 30)};
        QTest::newRow("drag: one rectangle, status and speed per frame")
                << L{poll, rect(1, 1, 1), status(1, 1, 0), speed(1, 1, 7), rect(1, 1, 2), status(1, 1, 0),
                     speed(1, 1, 7), rect(1, 1, 3), status(1, 1, 1), speed(1, 1, 8)}
                << L{poll, rect(1, 1, 3), status(1, 1, 1), speed(1, 1, 8)};
        QTest::newRow("the telegram in flight is not touched")
                << L{rect(1, 1, 10), rect(1, 1, 20)} << L{rect(1, 1, 10), rect(1, 1, 20)};
        QTest::newRow("multiviewer by number and sub-command")
                << L{poll, multiviewer(1, 1, 2), multiviewer(1, 2, 1), multiviewer(2, 1, 3), multiviewer(1, 1, 4)}
                << L{poll, multiviewer(1, 1, 4), multiviewer(1, 2, 1), multiviewer(2, 1, 3)};
        QTest::newRow("gpo by number")
                << L{poll, gpo(1, 3), gpo(2, 4), gpo(1, 5)} << L{poll, gpo(1, 5), gpo(2, 4)};
        QTest::newRow("genlock and track select are one setting of the device")
                << L{poll, envelope(39, {1, 0}), envelope(45, {1, 1, 1}), envelope(39, {0, 1}),
                     envelope(45, {2, 3, 1})}
                << L{poll, envelope(39, {0, 1}), envelope(45, {2, 3, 1})};
        QTest::newRow("output by output")
                << L{poll, outputs(3, 8), genlockStatus, outputs(16, 1), outputs(16, 2)}
                << L{poll, outputs(3, 8), outputs(16, 2), genlockStatus};
        QTest::newRow("a setting goes ahead of waiting reads, behind the settings")
                << L{poll, genlockStatus, gpo(1, 1), envelope(161, {1, 1}), poll, rect(1, 2, 5), genlockStatus}
                << L{poll, gpo(1, 1), rect(1, 2, 5), genlockStatus, envelope(161, {1, 1}), poll, genlockStatus};
        QTest::newRow("nothing moves before an output change")
                << L{poll, rect(1, 1, 10), outputs(3, 8), rect(1, 1, 20), outputs(16, 1), outputs(3, 9)}
                << L{poll, rect(1, 1, 10), outputs(3, 8), rect(1, 1, 20), outputs(16, 1), outputs(3, 9)};
        QTest::newRow("an output change moves past no setting")
                << L{poll, outputs(3, 8), gpo(1, 2), outputs(3, 9)} << L{poll, outputs(3, 8), gpo(1, 2), outputs(3, 9)};
        QTest::newRow("nothing moves past an input change")
                << L{poll, rect(1, 1, 10), envelope(26, {1, 5}), rect(1, 1, 20), envelope(26, {1, 1})}
                << L{poll, rect(1, 1, 10), envelope(26, {1, 5}), rect(1, 1, 20), envelope(26, {1, 1})};
        QTest::newRow("nothing moves past a preset")
                << L{poll, gpo(1, 1), envelope(25, {2, 1}), gpo(1, 2), envelope(25, {1, 1}), gpo(1, 3)}
                << L{poll, gpo(1, 1), envelope(25, {2, 1}), gpo(1, 2), envelope(25, {1, 1}), gpo(1, 3)};
        QTest::newRow("settings move past a reset and a name")
                << L{poll, gpo(1, 1), reset(1, 1), name(17, 'a'), gpo(1, 2)}
                << L{poll, gpo(1, 2), reset(1, 1), name(17, 'a')};
        QTest::newRow("names by type")
                << L{poll, name(17, 'a'), name(33, 'p'), name(17, 'b'), name(34, 'q'), name(33, 'r')}
                << L{poll, name(17, 'b'), name(33, 'r'), name(34, 'q')};
        QTest::newRow("arrow clicks: one rectangle, status, speed and reset per frame")
                << L{poll, rect(1, 1, 1), status(1, 1, 0), speed(1, 1, 1), reset(1, 1), status(1, 1, 0),
                     rect(1, 1, 2), status(1, 1, 0), speed(1, 1, 2), reset(1, 1), status(1, 1, 0),
                     rect(1, 1, 3), status(1, 1, 0), speed(1, 1, 3), reset(1, 1), status(1, 1, 0)}
                << L{poll, rect(1, 1, 3), speed(1, 1, 3), reset(1, 1), status(1, 1, 0)};
        QTest::newRow("a reset goes behind what its frame got since the older one")
                << L{poll, reset(1, 1), rect(1, 1, 5), speed(2, 1, 3), reset(1, 1)}
                << L{poll, rect(1, 1, 5), speed(2, 1, 3), reset(1, 1)};
        QTest::newRow("a status does not pass a reset of its frame")
                << L{poll, status(1, 1, 1), reset(1, 1), status(1, 1, 2), status(1, 2, 1), status(1, 2, 2)}
                << L{poll, status(1, 1, 1), reset(1, 1), status(1, 1, 2), status(1, 2, 2)};
        QTest::newRow("a repeated reset takes the statuses of its frame along")
                << L{poll, status(1, 1, 1), reset(1, 1), status(1, 1, 2), status(1, 2, 1), reset(1, 1)}
                << L{poll, status(1, 2, 1), reset(1, 1)};
        QTest::newRow("reads are never replaced")
                << L{poll, genlockStatus, envelope(161, {1, 1}), genlockStatus, envelope(161, {1, 1})}
                << L{poll, genlockStatus, envelope(161, {1, 1}), genlockStatus, envelope(161, {1, 1})};
    }
    void waitingSettingsAreReplaced()
    {
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QList<QByteArray>, written);
        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setFreezeInterval(0);
        QVERIFY(connectEngine(engine, server));

        tr4cTraceTail trace;
        for (const QByteArray& package : sent)
            engine.slotWriteSocket(tr40Telegram::Command(quint8(package.at(4))), package);
        QCOMPARE(engine.queueLength(), written.size() - 1);
        // Every telegram queued is traced as it came, replaced or not.
        QCOMPARE(trace.lines(QStringLiteral("buffer")).size(), sent.size() - 1);
        server.setAutoAnswer([](const QByteArray&) { return tr4cScriptedServer::accepted(); });
        server.send(tr4cScriptedServer::accepted());
        VEK_TRY_COMPARE(server.envelopes(), written);
        VEK_TRY_VERIFY(!engine.isPending(tr40Telegram::Command(quint8(written.last().at(4)))));
    }

    // The settings that had not reached the device when the exchange
    // ended (the first of each row is in flight) are kept, the newest of
    // each target, and go out on the next connection when asked for, preset
    // saves and recalls in their place among them; reads are not kept. Each row sends its telegrams, ends the exchange as
    // named, connects again and sends what was kept.
    void settingsOutliveTheExchange_data()
    {
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QList<QByteArray>>("resent");
        const QByteArray poll = envelope(46, {});
        const QByteArray genlockStatus = envelope(41, {});
        auto rect = [](int iLeft) {
            return envelope(33, {1, 1, 0, iLeft, 0, 99, 0, 1, 0, 50, 0, 2, 0, 8, 0, 3, 0, 9});
        };
        auto gpo = [](int iGpo, int iTriggers) { return envelope(44, {iGpo, iTriggers}); };
        using L = QList<QByteArray>;
        QTest::newRow("time-out: settings kept, reads not")
                << L{poll, rect(10), genlockStatus, gpo(1, 3)} << "time-out" << L{rect(10), gpo(1, 3)};
        QTest::newRow("time-out: the setting in flight kept, the newest of a target wins")
                << L{gpo(1, 3), rect(10), gpo(1, 4), rect(20)} << "time-out" << L{gpo(1, 4), rect(20)};
        QTest::newRow("the device closes the connection")
                << L{poll, gpo(2, 1), envelope(35, {1, 1, 1})} << "closed" << L{gpo(2, 1), envelope(35, {1, 1, 1})};
        QTest::newRow("the user disconnects")
                << L{poll, envelope(39, {1, 0})} << "disconnected" << L{envelope(39, {1, 0})};
        QTest::newRow("a name is read back after it")
                << L{poll, envelope(29, {33, 1, 'p'}), envelope(29, {17, 1, 'n'})} << "time-out"
                << L{envelope(29, {33, 1, 'p'}), envelope(29, {17, 1, 'n'}), envelope(28, {33}), envelope(28, {17})};
        QTest::newRow("a setting made while connecting again is newer")
                << L{poll, rect(10), gpo(1, 3)} << "time-out, rectangle while connecting"
                << L{rect(20), rect(20), gpo(1, 3)};
        QTest::newRow("a preset recalled is kept and drops the settings before it")
                << L{gpo(1, 3), envelope(25, {2, 1}), rect(10)} << "time-out" << L{envelope(25, {2, 1}), rect(10)};
        QTest::newRow("a preset recalled in flight is kept")
                << L{envelope(25, {2, 2}), gpo(1, 3)} << "time-out" << L{envelope(25, {2, 2}), gpo(1, 3)};
        QTest::newRow("a preset saved is kept in its place")
                << L{gpo(1, 3), envelope(25, {1, 1}), rect(10)} << "time-out"
                << L{gpo(1, 3), envelope(25, {1, 1}), rect(10)};
        QTest::newRow("a preset saved stores the setting before it, not the newer one")
                << L{poll, envelope(29, {33, 1, 'p'}), gpo(1, 3), envelope(25, {1, 1}), gpo(1, 4)} << "time-out"
                << L{envelope(29, {33, 1, 'p'}), gpo(1, 3), envelope(25, {1, 1}), gpo(1, 4), envelope(28, {33})};
        QTest::newRow("clearing the queue drops them")
                << L{poll, rect(10), gpo(1, 3)} << "time-out, cleared" << L{};
    }
    void settingsOutliveTheExchange()
    {
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, end);
        QFETCH(QList<QByteArray>, resent);
        const QByteArray rect20 = envelope(33, {1, 1, 0, 20, 0, 99, 0, 1, 0, 50, 0, 2, 0, 8, 0, 3, 0, 9});
        tr4cScriptedServer server;
        RecordingEngine engine;
        engine.setFreezeInterval(0);
        engine.setConnectionInterval(200);
        QVERIFY(connectEngine(engine, server));
        for (const QByteArray& package : sent)
            engine.slotWriteSocket(tr40Telegram::Command(quint8(package.at(4))), package);
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        QCOMPARE(engine.keptSettings(), 0);

        if (end.startsWith(QLatin1String("time-out")))
            VEK_TRY_COMPARE(server.disconnections(), 1);
        else if (end == QLatin1String("closed"))
            server.closePeer();
        else
            engine.disconnectFromHost();
        VEK_TRY_COMPARE(engine.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(engine.queueLength(), 0);
        if (end.endsWith(QLatin1String("cleared")))
            engine.clearQueue();

        server.setAutoAnswer([](const QByteArray& rRequest) {
            // A name read gets a name, every setting its acceptance.
            return quint8(rRequest.at(4)) == 28 ? envelope(28, {quint8(rRequest.at(5)), 1, 'x'})
                                               : tr4cScriptedServer::accepted();
        });
        if (end.endsWith(QLatin1String("while connecting"))) {
            // Written before the connection is up, sent once it is.
            engine.connectToHost(engine.address(), engine.port());
            QCOMPARE(engine.state(), QAbstractSocket::ConnectingState);
            engine.slotWriteSocket(tr40Telegram::Command_SetTrackRectangle, rect20);
            QVERIFY(Vek::vekWaitFor([&]() { return engine.state() == QAbstractSocket::ConnectedState; }));
        } else {
            QVERIFY(reconnectEngine(engine, server));
        }
        engine.sendKeptSettings();
        QCOMPARE(engine.keptSettings(), 0);
        engine.requestGetTrackSelect();
        VEK_TRY_COMPARE(server.envelopes(), resent + QList<QByteArray>{TrackSelect});
    }

    // A read whose target has a setting waiting behind it in the queue
    // would report the value that setting replaces: one still waiting is
    // not sent, and the answer of one in flight is not handed on. Each row
    // sends its telegrams while the first is in flight; the device answers
    // every read with its request's parameters and 7s.
    void readsOlderThanAWaitingSetting_data()
    {
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QList<int>>("unsent");
        QTest::addColumn<QStringList>("answers");
        auto rect = [](int iInput, int iFrame) {
            return envelope(33, {iInput, iFrame, 0, 10, 0, 99, 0, 1, 0, 50, 0, 2, 0, 8, 0, 3, 0, 9});
        };
        using L = QList<QByteArray>;
        using I = QList<int>;
        using S = QStringList;
        QTest::newRow("rectangle read, then its frame's rectangle set")
                << L{envelope(161, {1, 2}), envelope(161, {1, 2}), rect(1, 3), rect(1, 2), envelope(161, {1, 2})}
                << I{1} << S{"a1 dropped", "a1 used"};
        QTest::newRow("rectangle read, then another frame's set")
                << L{envelope(161, {1, 2}), envelope(161, {1, 2}), rect(1, 3), rect(2, 2)} << I{}
                << S{"a1 used", "a1 used"};
        QTest::newRow("setting sent before the read")
                << L{envelope(44, {1, 5}), envelope(172, {1})} << I{} << S{"ac used"};
        QTest::newRow("GPO by number")
                << L{envelope(172, {2}), envelope(172, {2}), envelope(44, {1, 5})} << I{} << S{"ac used", "ac used"};
        QTest::newRow("speed and status by frame")
                << L{envelope(162, {2, 4}), envelope(175, {2, 4}), envelope(175, {2, 3}), envelope(47, {2, 4, 1}),
                     envelope(34, {2, 4, 2, 0, 9, 0, 0, 5})}
                << I{1} << S{"a2 dropped", "af used"};
        QTest::newRow("multiviewer by sub-command")
                << L{envelope(164, {1, 2}), envelope(164, {1, 3}), envelope(164, {1, 2}), envelope(36, {1, 2, 1})}
                << I{2} << S{"a4 dropped", "a4 used"};
        QTest::newRow("output by output")
                << L{envelope(155, {3}), envelope(155, {16}), envelope(155, {3}), envelope(27, {3, 8})} << I{2}
                << S{"9b dropped", "9b used"};
        QTest::newRow("input type, not the input's signals")
                << L{envelope(154, {1}), envelope(37, {1}), envelope(154, {1}), envelope(26, {1, 5})} << I{2}
                << S{"9a dropped", "25 used"};
        QTest::newRow("genlock and track select of the whole device")
                << L{envelope(167, {}), envelope(173, {}), envelope(39, {1, 0}), envelope(45, {1, 1, 1})} << I{1}
                << S{"a7 dropped"};
    }
    void readsOlderThanAWaitingSetting()
    {
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QList<int>, unsent);
        QFETCH(QStringList, answers);
        tr4cScriptedServer server;
        server.setAutoAnswer([](const QByteArray& rRequest) {
            const int command = quint8(rRequest.at(4));
            if (QSet<int>{25, 26, 27, 29, 33, 34, 35, 36, 39, 44, 45, 47}.contains(command))
                return tr4cScriptedServer::accepted();
            QVector<int> parameters;
            for (int i = 5; i < rRequest.size() - 1; ++i)
                parameters.append(quint8(rRequest.at(i)));
            return envelope(command, parameters + QVector<int>(18 - parameters.size(), 7));
        });
        RecordingEngine engine;
        engine.setFreezeInterval(0);
        QVERIFY(connectEngine(engine, server));

        tr4cTraceTail trace;
        for (const QByteArray& package : sent)
            engine.slotWriteSocket(tr40Telegram::Command(quint8(package.at(4))), package);
        // Behind the read in flight the settings go ahead of the reads
        // waiting, each in its order.
        QList<QByteArray> written{sent.first()};
        QList<QByteArray> reads;
        for (int i = 1; i < sent.size(); ++i) {
            if (unsent.contains(i))
                continue;
            const int command = quint8(sent.at(i).at(4));
            if (QSet<int>{25, 26, 27, 29, 33, 34, 35, 36, 39, 44, 45, 47}.contains(command))
                written.append(sent.at(i));
            else
                reads.append(sent.at(i));
        }
        written += reads;
        VEK_TRY_COMPARE(server.envelopes(), written);
        VEK_TRY_VERIFY(!engine.isPending(tr40Telegram::Command(quint8(written.last().at(4)))));
        QCOMPARE(trace.lines(QStringLiteral("unsent")).size(), unsent.size());
        QStringList seen;
        const QRegularExpression command(QStringLiteral("^answer: command\\[([0-9a-f]+)\\]"));
        for (const QString& line : trace.lines(QStringLiteral("answer"))) {
            const QString number = command.match(line).captured(1);
            const int answer = number.toInt(nullptr, 16);
            if (answer != tr40Telegram::Command_ResponseAccepted && answer != tr40Telegram::Command_ResponseError)
                seen.append(number + (line.contains(QStringLiteral("not used")) ? " dropped" : " used"));
        }
        QCOMPARE(seen, answers);
    }

    // A connection attempt ends: refused at once, or given up after the
    // connection interval when the device never answers the connect (a
    // listener whose queue is full drops it); one that comes up reports no
    // failure.
    void connectAttempts_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("fails");
        QTest::newRow("refused") << "nobody" << true;
        QTest::newRow("no answer") << "full" << true;
        QTest::newRow("accepted") << "server" << false;
    }
    void connectAttempts()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(QString, peer);
        QFETCH(bool, fails);
        const int interval = 400;
        const QHostAddress local(QStringLiteral("127.0.0.1"));
        quint16 port = 0;
        QTcpServer server;
        std::vector<std::unique_ptr<QTcpSocket>> fillers;
        int listener = -1;
        if (peer == QLatin1String("server")) {
            QVERIFY(server.listen(local));
            port = server.serverPort();
        } else {
            listener = ::socket(AF_INET, SOCK_STREAM, 0);
            QVERIFY(listener >= 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
            socklen_t length = sizeof(address);
            QCOMPARE(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
            port = ntohs(address.sin_port);
            if (peer == QLatin1String("nobody")) {
                ::close(listener);
                listener = -1;
            } else {
                QCOMPARE(::listen(listener, 0), 0);
                // Never accepted: once the queue is full a connect hangs.
                for (int i = 0; i < 4; ++i) {
                    fillers.emplace_back(new QTcpSocket);
                    fillers.back()->connectToHost(local, port);
                }
                VEK_TRY_VERIFY(std::count_if(fillers.begin(), fillers.end(), [](const auto& rSocket) {
                                   return rSocket->state() == QAbstractSocket::ConnectedState;
                               }) >= 1);
            }
        }
        tr4cManagerProtocolTcp engine;
        QVERIFY(engine.createSocket());
        engine.setConnectionInterval(interval);
        QSignalSpy failed(&engine, &tr4cManagerProtocolTcp::signalConnectFailed);
        QElapsedTimer clock;
        clock.start();
        engine.connectToHost(local, port);
        if (fails) {
            QVERIFY(failed.wait(5000));
            QCOMPARE(engine.state(), QAbstractSocket::UnconnectedState);
            // A coarse timer may fire up to 5 % early.
            if (peer == QLatin1String("full"))
                QVERIFY2(clock.elapsed() >= interval * 95 / 100 - 5, qPrintable(QString::number(clock.elapsed())));
        } else {
            VEK_TRY_COMPARE(engine.state(), QAbstractSocket::ConnectedState);
        }
        // One report per attempt, none once it has ended: the attempt's
        // interval has run out twice over.
        QTest::qWait(int(qMax<qint64>(0, 2 * interval - clock.elapsed())));
        QCOMPARE(failed.count(), fails ? 1 : 0);
        if (listener >= 0)
            ::close(listener);
    }

    // Command 27 written from the queue, that is from inside the read
    // handler: its answer is read and the next telegram written during the
    // freeze, and no answer timer is left to drop the connection after it.
    void queuedOutputsConfigurationAnsweredDuringTheFreeze()
    {
        VEK_SLOW_FUNCTION();
        QWidget window;
        window.show();
        tr4cScriptedServer server;
        server.setAutoAnswer([](const QByteArray&) { return tr4cScriptedServer::accepted(); });
        RecordingEngine engine;
        engine.setFreezeInterval(500);
        // Short, yet long enough for an answer that the freeze's 100 ms
        // rounds pick up late on a loaded machine.
        engine.setConnectionInterval(1000);
        QVERIFY(connectEngine(engine, server));

        bool doneDuringTheFreeze = false;
        QTimer probe;
        probe.setInterval(20);
        connect(&probe, &QTimer::timeout, this, [&]() {
            if (!window.isEnabled() && server.envelopes().size() == 3 && engine.queueLength() == 0
                && !engine.isPending(tr40Telegram::Command_GetGenlockStatus))
                doneDuringTheFreeze = true;
        });
        probe.start();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 500$")));
        engine.requestGetDeviceStatus();
        engine.requestSetOutputsConfiguration(3, 12);
        engine.requestGetGenlockStatus();
        VEK_TRY_VERIFY(doneDuringTheFreeze);
        QCOMPARE(server.envelopes(), QList<QByteArray>() << DeviceStatus << hex("0008aa041b030c2a") << GenlockStatus);
        VEK_TRY_VERIFY(window.isEnabled());
        // Longer than an answer timer started after the freeze would run.
        QTest::qWait(1500);
        QCOMPARE(server.disconnections(), 0);
        QCOMPARE(engine.state(), QAbstractSocket::ConnectedState);
        QVERIFY(!anyTimerActive(engine));
    }

    // The three intervals at their real values, run side by side: each
    // engine has its own device (the freeze runs the other engines' events
    // between its rounds).
    void realIntervals()
    {
        VEK_SLOW_FUNCTION();
        QElapsedTimer elapsed;
        // The answer interval: a request the device never answers.
        tr4cScriptedServer silentServer;
        RecordingEngine silent;
        QVERIFY(connectEngine(silent, silentServer));
        // The raw interval: a picture whose end the device never marks.
        tr4cScriptedServer rawServer;
        RecordingEngine raw;
        QVERIFY(connectEngine(raw, rawServer));
        raw.requestDumpInput(1);
        VEK_TRY_COMPARE(rawServer.envelopes().size(), 1);
        // The freeze: a setting that freezes the windows.
        QWidget window;
        window.show();
        tr4cScriptedServer freezeServer;
        RecordingEngine freezing;
        QVERIFY(connectEngine(freezing, freezeServer));

        elapsed.start();
        silent.requestGetDeviceStatus();
        const qint64 rawSent = elapsed.elapsed();
        rawServer.send(chunk(picture(100)) + endMarker());
        bool disabled = false;
        QTimer::singleShot(2000, this, [&]() { disabled = !window.isEnabled(); });
        const qint64 freezeStart = elapsed.elapsed();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("halt: 2500$")));
        freezing.requestSetMappingLevel(2);
        QVERIFY2(elapsed.elapsed() - freezeStart >= 2500, QByteArray::number(elapsed.elapsed() - freezeStart).constData());
        QVERIFY(disabled);
        QVERIFY(window.isEnabled());
        QVERIFY(anyTimerActive(freezing));

        // Both end after the freeze: each is timed as the test sees it.
        VEK_TRY_COMPARE_WITH_TIMEOUT(raw.m_rawData.size(), 1, 8000);
        const qint64 rawEnded = elapsed.elapsed() - rawSent;
        QCOMPARE(raw.m_rawData.first(), picture(100));
        VEK_TRY_COMPARE_WITH_TIMEOUT(silentServer.disconnections(), 1, 10000);
        const qint64 closed = elapsed.elapsed();
        // Coarse timers may fire up to 5 % early, their due time cut to a
        // whole millisecond.
        QVERIFY2(closed >= 4750 - 1, QByteArray::number(closed).constData());
        QVERIFY2(rawEnded >= 2850 - 1, QByteArray::number(rawEnded).constData());
    }

private:
    tr4cInterfaceGui_Widgets m_gui;
};

QTEST_MAIN(tst_tr4cManagerProtocolTcp)
#include "tst_tr4cManagerProtocolTcp.moc"
