#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/mains/tr4cUtilsWiring.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/support/tr4cScriptedServer.h"
#include "tests/Tarn-Common/support/tr4cTestFrames.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include "tests/vekTestWait.h"

#include <QAction>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

using namespace Vek;

namespace {

const QHostAddress s_local(QStringLiteral("127.0.0.1"));
// Where the network-identity datagrams go; a socket of the test listens.
const QHostAddress s_udpDevice(QStringLiteral("127.0.0.3"));

// One telegram as the server received it: the command, then the parameters.
QList<int> telegram(const QByteArray& rEnvelope)
{
    QList<int> result;
    // length (2), start byte, length byte, command, parameters, checksum
    for (int i = 4; i < rEnvelope.size() - 1; ++i)
        result.append(quint8(rEnvelope.at(i)));
    return result;
}

QList<QList<int>> telegrams(const QList<QByteArray>& rEnvelopes)
{
    QList<QList<int>> result;
    for (const QByteArray& envelope : rEnvelopes)
        result.append(telegram(envelope));
    return result;
}

QList<int> commandsOf(const QList<QByteArray>& rEnvelopes)
{
    QList<int> result;
    for (const QByteArray& envelope : rEnvelopes)
        result.append(quint8(envelope.at(4)));
    return result;
}

// Rectangle bytes as they go out: hi and lo of left, right, top, bottom.
QList<int> rectangle(int iLeft, int iTop, int iRight, int iBottom)
{
    QList<int> result;
    for (int value : {iLeft, iRight, iTop, iBottom})
        result << ((value >> 8) & 0xFF) << (value & 0xFF);
    return result;
}

// The models' one edit, in the three steps the cases spell out.
template <class Lookup, class Change, class Commit>
void editRuntime(Lookup lookup, Change change, Commit commit)
{
    const bool edited = tr4cUtilsModel::edit<tr4cLockerRuntime>([&](tr4cModelRuntime& m) { return lookup(&m); },
                                                                [&](tr4cModelRuntime& m, auto& node) {
                                                                    change(&node);
                                                                    commit(&m, node);
                                                                });
    QVERIFY(edited);
}

void setFrame(int iTrack, int iFrame, double dX, double dY, double dWidth, double dHeight)
{
    editRuntime([&](tr4cModelRuntime* m) { return m->frame(iTrack, iFrame); },
                [&](tr4cDataRuntimeFrame* f) {
                    f->setX(dX);
                    f->setY(dY);
                    f->setWidth(dWidth);
                    f->setHeight(dHeight);
                },
                [&](tr4cModelRuntime* m, const tcData& f) { m->commitTrack(iTrack, iFrame, f); });
}

void setBackendConnected(bool bConnected)
{
    tr4cModelBackend* model = tr4cLockerBackend::model();
    tr4cDataBackendCommunicator* communicator = model->communicator();
    communicator->setConnected(bConnected);
    model->commit(*communicator);
}

void setFirmwareUpdate(bool bUpdate)
{
    tr4cModelBackend* model = tr4cLockerBackend::model();
    tr4cDataBackendCommunicator* communicator = model->communicator();
    communicator->setFirmwareUpdate(bUpdate);
    model->commit(*communicator);
}

void setRetrievingData(bool bActive)
{
    tr4cModelBackend* model = tr4cLockerBackend::model();
    tr4cDataBackendRetrievingData* retrieving = model->retrievingData();
    retrieving->setActive(bActive);
    model->commit(*retrieving);
}

int overrideCursorDepth()
{
    // Pops until nothing is left, then pushes the same number back.
    int depth = 0;
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        ++depth;
    }
    for (int i = 0; i < depth; ++i)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    return depth;
}

} // namespace

// The communicator against a scripted device that accepts every telegram:
// the server's envelopes show exactly what was sent and in which order.
class tst_tr4cManagerCommunicator : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

private slots:
    void initTestCase()
    {
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        QVERIFY(m_dataDirectory.isValid());
        installTestConstants(m_dataDirectory.path());
        m_window.reset(new QMainWindow);
        tcTrackerGui::instance()->setWidget(m_window.data());
        tr4cInterfaceGui::setInstance(&m_gui);
        QVERIFY(m_udpDevice.bind(s_udpDevice, 5002));
    }
    void cleanupTestCase()
    {
        tr4cInterfaceGui::setInstance(nullptr);
        tcTrackerGui::instance()->setWidget(nullptr);
        m_window.reset();
    }

    void init()
    {
        m_backend.reset(new tr4cModelBackend);
        m_runtime.reset(new tr4cModelRuntime);
        m_configuration.reset(new tr4cModelConfiguration);
        m_registration.setModel<tr4cTrackerBackend>(m_backend.data());
        m_registration.setModel<tr4cTrackerRuntime>(m_runtime.data());
        m_registration.setModel<tr4cTrackerConfiguration>(m_configuration.data());
        // An hour: no poll comes between a test and what it counts.
        setRefresh(3600 * 1000);

        m_session.reset(new tr4cManagerSession(nullptr));
        m_udp.reset(new tr4cManagerProtocolUdp);
        m_udp->setAddress(s_udpDevice);
        QVERIFY(m_udp->bind(s_local));
        m_communicator.reset(new tr4cManagerCommunicator);
        m_registration.setManager(&tr4cTrackerManagers::setManagerCommunicator, m_communicator.data());
        m_registration.setManager(&tr4cTrackerManagers::setManagerSession, m_session.data());
        m_registration.setManager(&tr4cTrackerManagers::setManagerProtocolUdp, m_udp.data());
        tr4cUtilsWiring::wireCommunicator();

        m_server.reset(new tr4cScriptedServer(s_local));
        QVERIFY(m_server->isListening());
        m_server->setAutoAnswer([](const QByteArray&) { return tr4cScriptedServer::accepted(); });
        m_engine.reset(new tr4cManagerProtocolTcp);
        // Output changes freeze the windows; not in these tests.
        m_engine->setFreezeInterval(0);
        QVERIFY(m_engine->createSocket());
        m_registration.set(&tr4cManagerCommunicator::setProtocolTcp, m_engine.data());
        m_engine->connectToHost(s_local, m_server->port());
        VEK_TRY_COMPARE(m_engine->state(), QAbstractSocket::ConnectedState);
        VEK_TRY_COMPARE(m_server->connections(), 1);
        drainUdp();
        m_marked = 0;
    }
    void cleanup()
    {
        m_communicator.reset();
        m_engine.reset();
        m_server.reset();
        m_udp.reset();
        m_session.reset();
        m_registration.clear();
        m_configuration.reset();
        m_runtime.reset();
        m_backend.reset();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    // The device comes up: its whole state is asked for in a fixed order,
    // the network identity twice, and polling starts; a repeated commit
    // of the same state asks for nothing.
    void risingEdgeReadsEverythingBack()
    {
        setBackendConnected(true);
        VEK_TRY_COMPARE(m_server->envelopes().size(), 53);
        QCOMPARE(telegrams(m_server->envelopes()), readBack());
        VEK_TRY_COMPARE(ethernetRequests(), 2);
        QVERIFY(m_communicator->isConnected());
        QVERIFY(m_communicator->isSyncActive());
        QCOMPARE(m_communicator->syncInterval(), 3600 * 1000);

        drainUdp();
        m_marked = 53;
        setBackendConnected(true);
        QCOMPARE(sentAfterMarker(), QList<QList<int>>());
        QCOMPARE(ethernetRequests(), 0);
    }

    // The poll period from the configuration; one that cannot be used would
    // poll on every idle pass of the event loop.
    void pollPeriod_data()
    {
        QTest::addColumn<int>("refresh");
        QTest::addColumn<int>("interval");
        QTest::newRow("fresh configuration") << 250 << 250;
        QTest::newRow("configured") << 100 << 100;
        QTest::newRow("zero gives the default") << 0 << 250;
        QTest::newRow("negative gives the default") << -40 << 250;
    }
    void pollPeriod()
    {
        QFETCH(int, refresh);
        QFETCH(int, interval);
        if (refresh == 250)
            m_configuration.reset(new tr4cModelConfiguration);
        else
            setRefresh(refresh);
        tr4cTrackerConfiguration::instance()->setModel(m_configuration.data());
        setBackendConnected(true);
        QCOMPARE(m_communicator->syncInterval(), interval);
        QVERIFY(m_communicator->isSyncActive());
    }

    // Every connection starts with the read-back, also one the user asked
    // for (which marks the connection as wanted before it comes up) and
    // one after a loss that came once the read-back had ended (one cut off
    // goes on instead, as the simulated device's tests show).
    void everyConnectionReadsBack()
    {
        m_communicator->setConnected(true);
        setBackendConnected(true);
        VEK_TRY_COMPARE(m_server->envelopes().size(), 53);
        VEK_TRY_VERIFY(!m_communicator->isReadingBack());

        m_communicator->setConnected(false);
        setBackendConnected(false);
        m_communicator->setConnected(true);
        m_server.reset(new tr4cScriptedServer(s_local));
        m_server->setAutoAnswer([](const QByteArray&) { return tr4cScriptedServer::accepted(); });
        m_engine->disconnectFromHost();
        VEK_TRY_COMPARE(m_engine->state(), QAbstractSocket::UnconnectedState);
        m_engine->connectToHost(s_local, m_server->port());
        VEK_TRY_COMPARE(m_server->connections(), 1);
        setBackendConnected(true);
        VEK_TRY_COMPARE(m_server->envelopes().size(), 53);
        QCOMPARE(telegrams(m_server->envelopes()), readBack());
    }

    // A loss asks once, unless the user or a firmware update closed the
    // connection; Yes reconnects to the engine's address and port.
    void lossAsksTheUser_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("userClosed");
        QTest::addColumn<bool>("firmwareUpdate");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("connections");
        QTest::newRow("Yes reconnects") << int(QMessageBox::Yes) << false << false << 1 << 2;
        QTest::newRow("No stays disconnected") << int(QMessageBox::No) << false << false << 1 << 1;
        QTest::newRow("closed by the user") << int(QMessageBox::Yes) << true << false << 0 << 1;
        QTest::newRow("firmware update") << int(QMessageBox::Yes) << false << true << 0 << 1;
    }
    void lossAsksTheUser()
    {
        QFETCH(int, answer);
        QFETCH(bool, userClosed);
        QFETCH(bool, firmwareUpdate);
        QFETCH(int, questions);
        QFETCH(int, connections);
        setBackendConnected(true);
        if (firmwareUpdate)
            setFirmwareUpdate(true);
        if (userClosed)
            m_communicator->setConnected(false);
        m_engine->disconnectFromHost();
        VEK_TRY_COMPARE(m_engine->state(), QAbstractSocket::UnconnectedState);

        tr4cModalAnswerer answerer{QMessageBox::StandardButton(answer)};
        setBackendConnected(false);
        // Asked once the reporting handler has returned.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(answerer.count(), questions);
        if (questions)
            QCOMPARE(answerer.seen().first().title, QStringLiteral("Connection timeout"));
        QCOMPARE(m_communicator->isConnected(), connections > 1);
        VEK_TRY_COMPARE(m_server->connections(), connections);
        // A second report of the loss asks nothing more.
        setBackendConnected(false);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(answerer.count(), questions);
    }

    // The status bar: Connect wants the connection and opens it unless one
    // is open or on its way; Disconnect closes it without a question.
    void statusBarConnects()
    {
        tr4cControlStatusBarContent control;
        control.slotConnect();
        QVERIFY(m_communicator->isConnected());
        QCOMPARE(m_engine->state(), QAbstractSocket::ConnectedState);

        setBackendConnected(true);
        control.slotDisconnect();
        QVERIFY(!m_communicator->isConnected());
        VEK_TRY_COMPARE(m_engine->state(), QAbstractSocket::UnconnectedState);
        tr4cModalAnswerer answerer{QMessageBox::Yes};
        setBackendConnected(false);
        QCOMPARE(answerer.count(), 0);

        control.actionConnect()->trigger();
        VEK_TRY_COMPARE(m_server->connections(), 2);
        QVERIFY(m_communicator->isConnected());
    }

    // Polls never pile up: while one status request waits no other is
    // queued; nothing is polled before the connection is up, nor while a
    // session file loads.
    void pollKeepsOneStatusRequest()
    {
        m_communicator->slotSyncFromDevice();
        QCOMPARE(sentAfterMarker(), QList<QList<int>>());

        setBackendConnected(true);
        const int readBackEnd = m_marked + 53;
        VEK_TRY_COMPARE(m_server->envelopes().size(), readBackEnd);
        m_server->setAutoAnswer([](const QByteArray& rEnvelope) {
            return quint8(rEnvelope.at(4)) == 46 ? QByteArray() : tr4cScriptedServer::accepted();
        });
        // Nothing while a session file loads.
        m_session->setLoading(true);
        m_communicator->slotSyncFromDevice();
        QVERIFY(!m_engine->isPending(tr40Telegram::Command_GetDeviceStatus));
        m_session->setLoading(false);

        for (int tick = 0; tick < 5; ++tick)
            m_communicator->slotSyncFromDevice();
        VEK_TRY_COMPARE(m_server->envelopes().size(), readBackEnd + 1);
        QCOMPARE(telegram(m_server->envelopes().last()), QList<int>{46});
        QVERIFY(m_engine->isPending(tr40Telegram::Command_GetDeviceStatus));
        QCOMPARE(m_engine->queueLength(), 0);

        // Once answered, the next tick asks again.
        m_server->send(QByteArray::fromHex("0015aa112e00000000000000000000000000000000002e"));
        VEK_TRY_VERIFY(!m_engine->isPending(tr40Telegram::Command_GetDeviceStatus));
        m_communicator->slotSyncFromDevice();
        VEK_TRY_COMPARE(m_server->envelopes().size(), readBackEnd + 2);
    }

    // Conversion of a frame into the device's inclusive pixel rectangle.
    void deviceRectangle_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("top left corner") << -1.0 << -1.0 << 1920.0 << 1080.0 << QRect(0, 0, 1920, 1080);
        QTest::newRow("right edge") << 1.0 << -1.0 << 1920.0 << 1080.0 << QRect(5760, 0, 1920, 1080);
        QTest::newRow("centre") << 0.0 << 0.0 << 1920.0 << 1080.0 << QRect(2880, 1620, 1920, 1080);
        QTest::newRow("wider than the canvas") << -1.0 << -1.0 << 8000.0 << 1080.0 << QRect(0, 0, 7680, 1080);
        QTest::newRow("wider, from the right") << 1.0 << 1.0 << 8000.0 << 5000.0 << QRect(0, 0, 7680, 4320);
        QTest::newRow("half pixel rounds up") << 0.0 << -1.0 << 1919.0 << 1079.5 << QRect(2881, 0, 1919, 1080);
        QTest::newRow("negative half rounds up") << -1.0 - 1.0 / 1920.0 << -1.0 << 5760.0 << 1.0
                                                 << QRect(0, 0, 5760, 1);
        QTest::newRow("no size: one pixel, never an empty one") << 0.0 << 0.0 << 0.0 << 0.0
                                                                << QRect(3840, 2160, 1, 1);
        QTest::newRow("off the canvas: at its edges") << 5.0 << -7.0 << 100.0 << 100.0 << QRect(7580, 0, 100, 100);
        QTest::newRow("not a number: the item's defaults") << qQNaN() << qInf() << qQNaN() << -qInf()
                                                           << QRect(2880, 1620, 1920, 1080);
        QTest::newRow("huge") << 1e300 << -1e300 << 1e300 << 1e300 << QRect(0, 0, 7680, 4320);
    }
    void deviceRectangle()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QRect, expected);
        QCOMPARE(tr4cManagerCommunicator::deviceRectangle(x, y, width, height), expected);
    }

    // A moved frame costs three telegrams, for that frame only; the same
    // values again cost nothing, nor does a change within the tolerance.
    void movedFrameIsSentOnce()
    {
        setConnectedQuietly();
        setFrame(1, 2, -1.0, -1.0, 1920.0, 1080.0);
        QList<QList<int>> expected;
        expected << (QList<int>{33, 2, 3} + rectangle(0, 0, 1919, 1079) + rectangle(2880, 1620, 4799, 2699))
                 << QList<int>{47, 2, 3, 0} << QList<int>{34, 2, 3, 1, 0, 1, 0, 0, 0};
        QCOMPARE(sentAfterMarker(), expected);

        setFrame(1, 2, -1.0, -1.0, 1920.0, 1080.0);
        setFrame(1, 2, -1.0 + 0.00005, -1.0, 1920.0, 1080.0);
        QCOMPARE(sentAfterMarker(), QList<QList<int>>());
    }

    // Values that the device client writes are not sent back.
    void nothingSentWhileUpdatingFromDevice()
    {
        setConnectedQuietly();
        m_engine->setUpdatingFromDevice(1);
        setFrame(0, 0, 0.5, 0.5, 1000.0, 1000.0);
        editRuntime([](tr4cModelRuntime* m) { return m->signalGenlock(); },
                    [](tr4cDataRuntimeSignalGenlock* g) { g->setMode(true); },
                    [](tr4cModelRuntime* m, const tcData& g) { m->commit(g); });
        editRuntime([](tr4cModelRuntime* m) { return m->multiviewer(0); },
                    [](tr4cDataRuntimeMultiviewer* v) { v->setSdiOutput(true); },
                    [](tr4cModelRuntime* m, const tcData& v) { m->commitTrack(0, v); });
        m_engine->setUpdatingFromDevice(0);
        QCOMPARE(sentAfterMarker(), QList<QList<int>>());

        // Nor is it taken as sent: the next edit of the frame goes out.
        setFrame(0, 0, 0.5, 0.5, 1000.0, 1000.0);
        QCOMPARE(commandsOf(sentEnvelopesAfterMarker()), (QList<int>{33, 47, 34}));
    }

    // Each runtime or backend edit becomes its request.
    void editsBecomeRequests_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QList<QList<int>>>("expected");
        const QList<QList<int>> rectangles1 = {{161, 1, 1}, {161, 1, 2}, {161, 1, 3}, {161, 1, 4}};
        QTest::newRow("genlock") << "genlock" << QList<QList<int>>{{39, 1, 1}};
        QTest::newRow("input 1 DisplayPort, then its rectangles")
                << "input1 dp" << (QList<QList<int>>{{26, 1, 4}} + rectangles1);
        QTest::newRow("input 2 DisplayPort sends nothing") << "input2 dp" << QList<QList<int>>{};
        QTest::newRow("input 2 second input")
                << "input2 second"
                << QList<QList<int>>{{26, 2, 16}, {161, 2, 1}, {161, 2, 2}, {161, 2, 3}, {161, 2, 4}};
        QTest::newRow("output 720p60") << "output" << QList<QList<int>>{{27, 3, 9}};
        QTest::newRow("GPO of track 1") << "gpo" << QList<QList<int>>{{44, 2, 5}};
        QTest::newRow("multiviewer SDI output only") << "sdi" << QList<QList<int>>{{36, 2, 3, 1}};
        QTest::newRow("multiviewer mode and assignment")
                << "mode" << QList<QList<int>>{{36, 1, 1, 3}, {36, 1, 2, 2}};
        QTest::newRow("page change sends the unchanged mode") << "page" << QList<QList<int>>{{36, 2, 1, 4}};
        QTest::newRow("mapping level type A") << "sdi3g" << QList<QList<int>>{{27, 16, 1}};
        QTest::newRow("track select") << "select" << QList<QList<int>>{{45, 2, 4, 2}};
        QTest::newRow("animation status") << "status" << QList<QList<int>>{{47, 1, 2, 1}};
    }
    void editsBecomeRequests()
    {
        QFETCH(QString, edit);
        QFETCH(QList<QList<int>>, expected);
        setConnectedQuietly();
        if (edit == QLatin1String("genlock")) {
            editRuntime([](tr4cModelRuntime* m) { return m->signalGenlock(); },
                        [](tr4cDataRuntimeSignalGenlock* g) {
                            g->setMode(true);
                            g->setTermination(true);
                        },
                        [](tr4cModelRuntime* m, const tcData& g) { m->commit(g); });
        } else if (edit == QLatin1String("input1 dp")) {
            editRuntime([](tr4cModelRuntime* m) { return m->signalInput1(); },
                        [](tr4cDataRuntimeSignalInput1* i) { i->setType(tr4cTypes::InputType_DP); },
                        [](tr4cModelRuntime* m, const tcData& i) { m->commit(i); });
        } else if (edit == QLatin1String("input2 dp") || edit == QLatin1String("input2 second")) {
            const auto type = edit.endsWith(QLatin1String("dp")) ? tr4cTypes::InputType_DP
                                                                 : tr4cTypes::InputType_SecondInput;
            editRuntime([](tr4cModelRuntime* m) { return m->signalInput2(); },
                        [type](tr4cDataRuntimeSignalInput2* i) { i->setType(type); },
                        [](tr4cModelRuntime* m, const tcData& i) { m->commit(i); });
        } else if (edit == QLatin1String("output")) {
            editRuntime([](tr4cModelRuntime* m) { return m->signalOutputs(); },
                        [](tr4cDataRuntimeSignalOutputs* o) { o->setFormat(tr4cTypes::OutputFormat_720p60); },
                        [](tr4cModelRuntime* m, const tcData& o) { m->commit(o); });
        } else if (edit == QLatin1String("gpo")) {
            editRuntime([](tr4cModelRuntime* m) { return m->gpoOutputs(1, 0); },
                        [](tr4cDataRuntimeGpoOutputs* g) { g->setGpoOutputs(5); },
                        [](tr4cModelRuntime* m, const tcData& g) { m->commitTrack(1, 0, g); });
        } else if (edit == QLatin1String("sdi")) {
            editRuntime([](tr4cModelRuntime* m) { return m->multiviewer(1); },
                        [](tr4cDataRuntimeMultiviewer* v) { v->setSdiOutput(true); },
                        [](tr4cModelRuntime* m, const tcData& v) { m->commitTrack(1, v); });
        } else if (edit == QLatin1String("mode")) {
            editRuntime([](tr4cModelRuntime* m) { return m->multiviewer(0); },
                        [](tr4cDataRuntimeMultiviewer* v) {
                            v->setMode(tr4cTypes::MultiviewerMode_Quad);
                            v->setAssignment(1);
                        },
                        [](tr4cModelRuntime* m, const tcData& v) { m->commitTrack(0, v); });
        } else if (edit == QLatin1String("page")) {
            editRuntime([](tr4cModelRuntime* m) { return m->track(1); },
                        [](tr4cDataRuntimeTrack* t) { t->setCurrentPage(2); },
                        [](tr4cModelRuntime* m, const tcData& t) { m->commitAt(1, t); });
            QCOMPARE(m_backend->track(1)->currentPage(), 2);
        } else if (edit == QLatin1String("sdi3g")) {
            tr4cDataBackendSdi3gOutput* output = m_backend->sdi3gOutput();
            output->setType(tr4cTypes::Sdi3gOutput_TypeA);
            m_backend->commit(*output);
        } else if (edit == QLatin1String("select")) {
            tr4cDataBackendTrackSelect* select = m_backend->trackSelect();
            select->setTrackIndex(1);
            select->setFrameIndex(3);
            select->setFrameType(1);
            m_backend->commit(*select);
        } else if (edit == QLatin1String("status")) {
            editRuntime([](tr4cModelRuntime* m) { return m->animation(0, 1); },
                        [](tr4cDataRuntimeAnimation* a) { a->setStatus(tr4cTypes::AnimationStatus_Play); },
                        [](tr4cModelRuntime*, const tcData&) {});
            m_communicator->sendAnimationStatus(0, 1);
        } else {
            QFAIL("unknown edit");
        }
        QCOMPARE(sentAfterMarker(), expected);
    }

    // The dialog operations.
    void dialogOperations()
    {
        setConnectedQuietly();
        tr4cManagerCommunicator::setDeviceName(QStringLiteral("ab"));
        tr4cManagerCommunicator::setPresetName(3, QStringLiteral("c"));
        tr4cManagerCommunicator::setPresetName(4, QStringLiteral("ignored"));
        tr4cManagerCommunicator::sendTriggers(1, 3);
        // The settings in order, ahead of the name reads that follow them;
        // each name is read back after it was set.
        QCOMPARE(sentAfterMarker(), (QList<QList<int>>{{29, 17, 2, 'a', 'b'}, {29, 36, 1, 'c'},
                                                        {34, 2, 4, 1, 0, 1, 0, 0, 0}, {28, 17}, {28, 36}}));
    }

    // A picture transfer shows the busy dialog and one wait cursor however
    // often the item is committed, and removes both at its end.
    void retrievingDataPushesOneCursor()
    {
        setConnectedQuietly();
        m_server->setAutoAnswer([](const QByteArray&) { return QByteArray(); });
        tr4cManagerCommunicator::dumpInput(1);
        QVERIFY(m_backend->retrievingData()->active());
        QCOMPARE(m_backend->retrievingData()->input(), 1);
        QVERIFY(tr4cTrackerDialogMisc::instance()->isDialogRetrievingDataVisible());
        QCOMPARE(overrideCursorDepth(), 1);
        setRetrievingData(true);
        QCOMPARE(overrideCursorDepth(), 1);
        VEK_TRY_COMPARE(m_server->envelopes().size(), m_marked + 1);
        QCOMPARE(telegram(m_server->envelopes().last()).mid(0, 2), (QList<int>{42, 2}));
        // No poll while the picture comes in.
        m_communicator->slotSyncFromDevice();
        QVERIFY(!m_engine->isPending(tr40Telegram::Command_GetDeviceStatus));

        setRetrievingData(false);
        QVERIFY(!tr4cTrackerDialogMisc::instance()->isDialogRetrievingDataVisible());
        QCOMPARE(overrideCursorDepth(), 0);
        setRetrievingData(false);
        QCOMPARE(overrideCursorDepth(), 0);
    }

    // A session-like take-over pushes every value of the model, whatever
    // the backend says was sent last and whatever the load queued.
    void syncPushesEverything()
    {
        setConnectedQuietly();
        tr4cModelRuntime loaded;
        {
            tr4cDataRuntimeMultiviewer* view = loaded.multiviewer(1);
            view->setSdiOutput(true);
            loaded.commitTrack(1, *view);
        }
        // The requests that the take-over queues go when sync starts over.
        const int base = m_server->envelopes().size();
        m_server->setAutoAnswer([](const QByteArray&) { return QByteArray(); });
        m_engine->requestGetTrackSelect();
        VEK_TRY_COMPARE(m_server->envelopes().size(), base + 1);
        m_runtime->copyFrom(loaded);
        m_communicator->sync();
        m_server->setAutoAnswer([](const QByteArray&) { return tr4cScriptedServer::accepted(); });
        m_server->send(tr4cScriptedServer::accepted());
        QList<int> expected = {173, 39, 26, 26, 27, 36, 36, 36, 44, 36, 36, 36, 44};
        // The speeds and statuses that sync sends once more for every frame
        // take the places of those still waiting behind the rectangles.
        for (int track = 0; track < 2; ++track) {
            for (int frame = 0; frame < 4; ++frame)
                expected << 33 << 47 << 34;
        }
        VEK_TRY_COMPARE(commandsOf(m_server->envelopes().mid(base)), expected);
        QCOMPARE(telegram(m_server->envelopes().at(base + 11)), (QList<int>{36, 2, 3, 1}));
    }

private:
    void setRefresh(int iMilliseconds)
    {
        tr4cDataConfigurationCommunication* communication = m_configuration->communication();
        communication->setRefresh(iMilliseconds);
        m_configuration->commit(*communication);
    }

    // "Connected" without the read-back's traffic in the way, and with the
    // backend holding the frames as sent (the device client's read-back
    // would have put them there).
    void setConnectedQuietly()
    {
        setBackendConnected(true);
        VEK_TRY_COMPARE(m_server->envelopes().size(), 53);
        VEK_TRY_COMPARE(ethernetRequests(), 2);
        m_marked = m_server->envelopes().size();
        m_communicator->sendTrack(0, true);
        m_communicator->sendTrack(1, true);
        QCOMPARE(sentEnvelopesAfterMarker().size(), 24);
        drainUdp();
    }

    // What was sent since the last call: a marker request is sent after
    // it, and everything before the marker's arrival counts.
    QList<QByteArray> sentEnvelopesAfterMarker()
    {
        m_engine->requestGetGenlockStatus();
        const bool arrived = waitInEventLoop([this]() {
            return m_server->envelopes().size() > m_marked && telegram(m_server->envelopes().last()) == QList<int>{41};
        });
        if (!arrived)
            return {QByteArray("marker lost")};
        const QList<QByteArray> all = m_server->envelopes();
        const QList<QByteArray> sent = all.mid(m_marked, all.size() - m_marked - 1);
        m_marked = all.size();
        return sent;
    }
    QList<QList<int>> sentAfterMarker() { return telegrams(sentEnvelopesAfterMarker()); }

    // Network-identity requests that reached the device since drainUdp.
    int ethernetRequests()
    {
        while (m_udpDevice.hasPendingDatagrams()) {
            QByteArray datagram(int(m_udpDevice.pendingDatagramSize()), '\0');
            m_udpDevice.readDatagram(datagram.data(), datagram.size());
            if (datagram.contains("ETH_REQ"))
                ++m_ethernetRequests;
        }
        return m_ethernetRequests;
    }
    void drainUdp()
    {
        ethernetRequests();
        m_ethernetRequests = 0;
    }

    QTemporaryDir m_dataDirectory;
    QScopedPointer<QMainWindow> m_window;
    tr4cInterfaceGui_Widgets m_gui;
    QUdpSocket m_udpDevice;
    QScopedPointer<tr4cModelBackend> m_backend;
    QScopedPointer<tr4cModelRuntime> m_runtime;
    QScopedPointer<tr4cModelConfiguration> m_configuration;
    QScopedPointer<tr4cManagerSession> m_session;
    QScopedPointer<tr4cManagerProtocolUdp> m_udp;
    QScopedPointer<tr4cManagerCommunicator> m_communicator;
    QScopedPointer<tr4cScriptedServer> m_server;
    QScopedPointer<tr4cManagerProtocolTcp> m_engine;
    int m_marked = 0;
    int m_ethernetRequests = 0;
    // Last: removes the registrations before the objects go.
    tr4cTestRegistration m_registration;
};

QTEST_MAIN(tst_tr4cManagerCommunicator)
#include "tst_tr4cManagerCommunicator.moc"
