// The selected device's run button and its connect button with the real
// device plug-in, against a simulated device whose occupancy counts its
// open control connections, the plug-in's own included, as a device does.

#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/panels/klPanelDevice.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "tests/Link/support/klTestWindowFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"

#include "tests/vekTestWait.h"

#include <QHBoxLayout>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QToolButton>
#include <QtTest>

using namespace Vek;

namespace {

const QHostAddress s_host(QStringLiteral("127.0.0.1"));
const QHostAddress s_device(QStringLiteral("127.0.0.2"));
// The run button's check gives up after this; a paused device answers
// well after it.
constexpr int CheckInterval = 300;
// With 300 for the check and 2000 for the answer, a gap of about 1700 is left in which the
// "connect" step can act before the late answer, as the row "late answer while connected" needs.
constexpr int PausedLatency = 2000;

} // namespace

class tst_klWindowDevicePlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registered after the fixture's own plug-in, so the real one serves
        // the type for the rest of this process.
        klTestWindowFixture fixture;
        loadDevicePlugins(QStringLiteral(PLUGIN_FOLDER));
        QVERIFY(klTrackerDevice::instance()->device(klTestFakePlugin::Type) != klTestFakePlugin::instance());
    }

    void init()
    {
        // Qt Test calls init() and cleanup() around each data row, so a row starts with a new
        // fixture, window and device and inherits no connections.
        m_fixture = std::make_unique<klTestWindowFixture>();
        m_fixture->control()->setProgramFolder(QStringLiteral(STUB_FOLDER));
        m_window = new QWidget;
        auto* layout = new QHBoxLayout(m_window);
        m_deviceSet = new klPanelDeviceSet(m_window);
        auto* panel = new klPanelDevice(m_window);
        layout->addWidget(m_deviceSet);
        layout->addWidget(panel);
        m_description = panel->findChild<klControlDeviceDescription*>();
        m_fixture->wire(m_window);
        m_description->setCheckInterval(CheckInterval);
        m_window->resize(1200, 700);
        m_window->show();

        m_device = m_fixture->startDevice(s_device);
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, s_device);
        m_fixture->select(0, 0);
        // orders() compares this count with the device's whole request log, so the spy has to be
        // in place before the first reply is delivered; the wait for the list therefore comes
        // after it.
        m_replies = std::make_unique<QSignalSpy>(m_fixture->network(), &klManagerNetwork::signalUdpEthernetRequestFinished);
        VEK_TRY_VERIFY(listed());
    }

    void cleanup()
    {
        // The sockets close and the window goes while the fixture still lives, because the window
        // was wired to it. Deferred deletions are delivered by hand before the fixture is
        // destroyed, since this function does not return to the event loop in between.
        m_program.reset();
        m_other.reset();
        m_replies.reset();
        delete m_window;
        m_window = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
    }

    // Whatever the order of the device's answers and the user's actions,
    // both buttons end as the device is: usable when nothing holds it,
    // grey while another user does.
    void orders_data()
    {
        // The steps are split at comma and space and carried out from left to right; a word that
        // orders() does not know fails the row. The second column says whether another user still
        // holds the device at the end.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("held");
        QTest::newRow("late answer, connect, disconnect")
                << "pause, run, time-out, late answer, connect, disconnect" << false;
        QTest::newRow("no answer, connect, disconnect") << "silent, run, time-out, connect, disconnect" << false;
        QTest::newRow("connect, disconnect") << "connect, disconnect" << false;
        QTest::newRow("late answer while connected")
                << "pause, run, time-out, connect, late answer, disconnect" << false;
        QTest::newRow("connect, disconnect twice") << "connect, disconnect, connect, disconnect" << false;
        QTest::newRow("disconnect, then refresh") << "connect, disconnect, refresh" << false;
        QTest::newRow("refresh during the check") << "pause, run, refresh, time-out, late answer" << false;
        QTest::newRow("program exit") << "run, program runs, program exit" << false;
        // This row has no disconnect step, yet the final checks expect an unchecked connect
        // button, so the window's own connection must have ended by the time the program is gone.
        QTest::newRow("program from the connection, exit")
                << "connect, run, program runs, program exit" << false;
        QTest::newRow("program exit, connect, disconnect")
                << "run, program runs, program exit, connect, disconnect" << false;
        QTest::newRow("another user") << "other user, refresh" << true;
        // With n connections at the start, the device counts n + 1 after "connect", n + 2 after
        // "other user" and n + 1 after "disconnect". The one left belongs to the other user, so
        // both buttons must end grey.
        QTest::newRow("another user after our connection") << "connect, other user, disconnect" << true;
        QTest::newRow("another user leaves")
                << "other user, refresh, other user leaves, refresh, connect, disconnect" << false;
    }

    void orders()
    {
        QFETCH(QString, steps);
        QFETCH(bool, held);
        tr4cModalAnswerer answerer(QMessageBox::Ok);
        int repliesAtRun = 0;
        // Requests the device was told to ignore. They stay in its log but bring no reply, so the
        // final comparison subtracts them.
        int unanswered = 0;
        int timeOuts = 0;
        // A failing QVERIFY2 or QFAIL returns from the function it stands in, which ends the row
        // here; in a helper it would leave only the helper, and the later steps would still run.
        for (const QString& step : steps.split(QStringLiteral(", "))) {
            const QByteArray where = step.toUtf8();
            if (step == QLatin1String("pause")) {
                m_device->setLatency(PausedLatency);
            } else if (step == QLatin1String("silent")) {
                m_device->injectDiscoveryFault("ETH_REQ", simFault::noAnswer(), 1);
                ++unanswered;
            } else if (step == QLatin1String("run")) {
                VEK_TRY_VERIFY2(buttonRun()->isEnabled(), where);
                // Read before the click, so that the "late answer" step can tell a reply to this
                // click from earlier ones by the count alone.
                repliesAtRun = m_replies->count();
                buttonRun()->click();
            } else if (step == QLatin1String("time-out")) {
                VEK_TRY_VERIFY2(!m_description->isChecking(), where);
                QVERIFY2(!m_fixture->control()->isActive(s_device), where);
                // The click that started nothing says why.
                ++timeOuts;
                VEK_TRY_VERIFY2(answerer.count() == timeOuts, where);
            } else if (step == QLatin1String("late answer")) {
                // Waits up to 4000, twice the latency, for a reply beyond those counted at the
                // click. The latency then drops to 0 so that the following steps get quick
                // answers.
                VEK_TRY_VERIFY_WITH_TIMEOUT(m_replies->count() > repliesAtRun, 2 * PausedLatency);
                m_device->setLatency(0);
            } else if (step == QLatin1String("connect")) {
                // Connections are compared with the number before the click and not with a fixed
                // one, because other users' sockets may be open too. Waiting for the host's status
                // and for the device's count covers both ends, which can learn of the change at
                // different moments.
                const int open = m_device->connections().size();
                VEK_TRY_VERIFY2(connectButton()->isEnabled(), where);
                connectButton()->click();
                VEK_TRY_VERIFY2(m_fixture->device(0, 0).status() == klTypes::Connected, where);
                VEK_TRY_VERIFY2(m_device->connections().size() == open + 1, where);
            } else if (step == QLatin1String("disconnect")) {
                const int open = m_device->connections().size();
                QVERIFY2(connectButton()->isChecked(), where);
                connectButton()->click();
                VEK_TRY_VERIFY2(m_fixture->device(0, 0).status() == klTypes::Disconnected, where);
                VEK_TRY_VERIFY2(m_device->connections().size() == open - 1, where);
            } else if (step == QLatin1String("refresh")) {
                refreshButton()->click();
                VEK_TRY_VERIFY2(listed(), where);
            } else if (step == QLatin1String("program runs")) {
                VEK_TRY_VERIFY2(m_fixture->control()->hasProgram(s_device), where);
                // The program's own control connection.
                m_program = connectionTo(m_device);
                QVERIFY2(m_program, where);
            } else if (step == QLatin1String("program exit")) {
                // The socket that stands for the program's connection closes first; left open, it
                // would still be counted by the device after the program's exit, and the buttons
                // would stay grey.
                m_program.reset();
                QLocalSocket program;
                const auto reach = [&program]() {
                    // The condition is tried again until it holds, and abort() puts the socket
                    // back to unconnected so that a new connectToServer() is valid. One attempt
                    // waits at most 100 ms, the attempts together about 5000 ms.
                    program.abort();
                    program.connectToServer(QStringLiteral("Tarn40_127.0.0.2"));
                    return program.waitForConnected(100);
                };
                VEK_TRY_VERIFY_WITH_TIMEOUT(reach(), 5000);
                program.write("quit");
                program.flush();
                VEK_TRY_VERIFY2(!m_fixture->control()->hasProgram(s_device), where);
            } else if (step == QLatin1String("other user")) {
                m_other = connectionTo(m_device);
                QVERIFY2(m_other, where);
            } else if (step == QLatin1String("other user leaves")) {
                const int open = m_device->connections().size();
                m_other.reset();
                VEK_TRY_VERIFY2(m_device->connections().size() == open - 1, where);
            } else {
                QFAIL(where);
            }
        }
        // Every occupancy check answered, none waiting for its turn: the
        // buttons show what the device last said.
        VEK_TRY_VERIFY_WITH_TIMEOUT(m_replies->count() == occupancyChecks() - unanswered
                                            && !m_fixture->network()->isReleaseChecking(),
                                    10000);
        // The list follows the last answer in the next turn.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(buttonRun()->isEnabled(), !held);
        QCOMPARE(connectButton()->isEnabled(), !held);
        QVERIFY(!connectButton()->isChecked());
        // Nothing else here is worth a message.
        QCOMPARE(answerer.count(), timeOuts);
        for (const tr4cModalAnswerer::Seen& box : answerer.seen())
            QVERIFY2(box.title == QLatin1String("Device does not answer"), qPrintable(box.title + QStringLiteral(": ") + box.text));
    }

private:
    // The list shows the device with its type.
    bool listed() const
    {
        return items().size() == 1 && m_fixture->device(0, 0).deviceType() == klTestFakePlugin::Type
               && items().at(0)->isEnabled();
    }

    // A control connection of someone else, open once the device counts it.
    static std::unique_ptr<QTcpSocket> connectionTo(simDevice* pDevice)
    {
        // connectToHost() can succeed before the device's side has accepted the socket, so the
        // count is polled as well, with qWait() running the events in between. After 5000 ms
        // without a change the result is null and the socket closes with its unique_ptr.
        const int open = pDevice->connections().size();
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(s_device, simDevice::DefaultPort);
        if (!socket->waitForConnected(5000))
            return nullptr;
        QElapsedTimer waited;
        waited.start();
        while (pDevice->connections().size() == open && waited.elapsed() < 5000)
            QTest::qWait(10);
        return pDevice->connections().size() > open ? std::move(socket) : nullptr;
    }

    // The unicast Ethernet requests the device received.
    int occupancyChecks() const
    {
        int count = 0;
        // Each entry adds 1 or 0: the command must be ETH_REQ and the third byte 0x81. The size
        // test has to come before at(2), which needs at least three bytes.
        for (const simRequestLogEntry& entry : m_device->requestLog(0))
            count += entry.commandName == "ETH_REQ" && entry.raw.size() > 2 && quint8(entry.raw.at(2)) == 0x81;
        return count;
    }

    QList<klControlDeviceItem*> items() const { return klTestWindowFixture::deviceItems(m_deviceSet); }

    QToolButton* refreshButton() const
    {
        for (QToolButton* button : m_deviceSet->findChildren<QToolButton*>()) {
            if (button->text() == QLatin1String("Refresh"))
                return button;
        }
        return nullptr;
    }

    // Looked up anew on each call, so a list that rebuilds its items leaves no stale pointer here.
    // at(0) needs a listed device, which init() and the "refresh" step wait for.
    QToolButton* connectButton() const { return items().at(0)->findChild<QToolButton*>(); }
    QToolButton* buttonRun() const { return m_description->findChild<QToolButton*>(); }

    std::unique_ptr<klTestWindowFixture> m_fixture;
    QWidget* m_window = nullptr;
    klPanelDeviceSet* m_deviceSet = nullptr;
    klControlDeviceDescription* m_description = nullptr;
    simDevice* m_device = nullptr;
    std::unique_ptr<QSignalSpy> m_replies;
    std::unique_ptr<QTcpSocket> m_program;
    std::unique_ptr<QTcpSocket> m_other;
};

QTEST_MAIN(tst_klWindowDevicePlugin)
#include "tst_klWindowDevicePlugin.moc"
