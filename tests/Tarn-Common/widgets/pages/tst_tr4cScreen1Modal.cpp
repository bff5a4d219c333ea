/*
 * Runs the shared main window against an in-process simulated device whose answers are delayed,
 * and checks that modal dialogs do not disturb the connection. Before each test a new device and
 * new managers are made, connected and wired to the window, and afterwards they are unhooked
 * again, because the window lives through the whole run. The first test posts a click at the
 * moment a poll's answer reaches the socket, lets a timer hold the resulting dialog open and close
 * it, then reads the device's request log for gaps. The second has the device close the connection
 * and checks when the reconnect question appears.
 */
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerMenu.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cFileSelector.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/mains/tr4cInterfaceGui_Application.h"
#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "Tarn-Common/widgets/pages/tr4cScreenContent1.h"
#include "Tarn-Common/widgets/pages/tr4cPanelPresets.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestWindowManagers.h"

#include "tests/vekTestWait.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace Vek;

namespace {

const QHostAddress s_device(QStringLiteral("127.0.0.2"));
// Longer than the answer time of the connection.
constexpr int HoldMilliseconds = 6000;
// The device's answer delay.
constexpr int Latency = 200;

// What the click opens in a data row of the dialog test; the value selects the dialogs opened
// beforehand, the click and the class name waited for.
enum class Opened { Configuration, About, Firmware, FirmwareFile };

// Runs a function as the socket's read notification arrives, before the
// socket's handler sees the bytes: what the function posts is then
// pending while the answer is handled.
class ReadProbe : public QObject
{
public:
    // The function returns true once it has done its work and is then dropped; while it returns
    // false it is asked again at the next matching notification.
    ReadProbe(qintptr iDescriptor, std::function<bool()> function)
        : m_descriptor(iDescriptor), m_function(std::move(function))
    {
    }

protected:
    // Has to be installed on the application object: a filter there sees an event before the
    // notifier itself does, so the function runs ahead of the socket's read handler.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::SockAct && m_function) {
            auto* notifier = qobject_cast<QSocketNotifier*>(pWatched);
            // The descriptor is compared because other sockets in this process, the simulated
            // device's among them, have read notifiers too. The function is called last, so it
            // runs for a matching notification and for no other.
            if (notifier && notifier->type() == QSocketNotifier::Read && notifier->socket() == m_descriptor
                && m_function())
                m_function = nullptr;
        }
        // The event is passed on in either case; swallowing it would keep the socket from reading
        // the answer that the test needs to arrive.
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    qintptr m_descriptor;
    std::function<bool()> m_function;
};

} // namespace

// addColumn and QFETCH need the enum as a meta type, and the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Opened)

// The main window against a device that answers late: a dialog opened by a
// click that is handled while an answer is pending, and held open longer
// than the answer time, drops no connection and stops no poll.
class tst_tr4cScreen1Modal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    tr4cTestRegistration m_registration;
    QScopedPointer<tr4cModelSettings> m_settings;
    // Built once in initTestCase and shared by the tests, so whatever a test connects to it must
    // be cut again in cleanup.
    QScopedPointer<tr4cScreen1> m_window;
    tr4cInterfaceGui_Application m_gui;
    // This and the managers below are made anew for each test and registered by plain pointer, so
    // they must be unregistered before they are deleted.
    QScopedPointer<tr4cSimulatorFixture> m_fixture;
    QScopedPointer<tr4cManagerMenu> m_menu;
    QScopedPointer<tr4cManagerPresets> m_presets;
    QScopedPointer<tr4cManagerFirmware> m_firmware;
    QScopedPointer<tr4cManagerFirmwareProtocolTcp> m_firmwareTcp;

    simDevice& simulator() { return m_fixture->device(); }
    QAction* action(const QString& rName) const { return m_window->findChild<QAction*>(rName); }
    QTcpSocket* socket() const { return m_fixture->client()->findChild<QTcpSocket*>(); }

    // The status polls the device received between the two times.
    QList<QDateTime> polls(const QDateTime& rFrom, const QDateTime& rTo)
    {
        // Both ends are inclusive. The log's times are compared with times the test takes from the
        // system clock, in the order the device logged the requests.
        QList<QDateTime> result;
        for (const simRequestLogEntry& entry : simulator().requestLog(m_fixture->connection(1))) {
            if (entry.command == tr40Telegram::Command_GetDeviceStatus && entry.time >= rFrom && entry.time <= rTo)
                result.append(entry.time);
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        // Comes first, so that paths looked up through QStandardPaths from here on are test
        // locations and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
        tr4cUtilsApplication::registerMetaTypes();
        tr4cUtilsApplication::registerConverters();
        m_settings.reset(new tr4cModelSettings);
        tr4cTestWindowManagers::install(this, m_registration, m_settings.data());
        m_window.reset(new tr4cScreen1);
        m_window->resize(1366, 728);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    }

    void cleanupTestCase()
    {
        // The window is destroyed while the registration it was built under still stands.
        m_window.reset();
        m_registration.clear();
    }

    void init()
    {
        m_fixture.reset(new tr4cSimulatorFixture(s_device, m_window.data()));
        m_fixture->setRefresh(50);
        tr4cInterfaceGui::setInstance(&m_gui);
        // The result is dropped: the call is there so that the dialogs exist before the wiring,
        // and the dialog test later finds the configuration dialog as a child of the window.
        tr4cTrackerDialogMisc::instance();
        QVERIFY2(m_fixture->startDevice(), qPrintable(simulator().errorString()));
        m_menu.reset(new tr4cManagerMenu(nullptr));
        m_presets.reset(new tr4cManagerPresets(nullptr));
        m_firmware.reset(new tr4cManagerFirmware(nullptr));
        m_firmwareTcp.reset(new tr4cManagerFirmwareProtocolTcp(nullptr));
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerMenu(m_menu.data());
        managers->setManagerPresets(m_presets.data());
        managers->setManagerFirmware(m_firmware.data());
        managers->setManagerFirmwareProtocolTcp(m_firmwareTcp.data());
        QVERIFY(m_fixture->connect());
        // The program's wiring makes the communicator's rows itself.
        m_fixture->runtime()->disconnect(m_fixture->communicator());
        m_fixture->backend()->disconnect(m_fixture->communicator());
        tr4cUtilsApplicationGui::wireGui();
        QVERIFY(m_fixture->waitForReadBack());
        m_window->content()->slotUpdateBackendCommunicator();
        m_window->panelPresets()->slotUpdateBackendCommunicator();
        // The device's real answer time, against an answer that comes late.
        m_fixture->client()->setConnectionInterval(5000);
        // Set after the read-back, so that the setup runs without the delay. From here an answer
        // stays pending for 200 ms, which gives the probe a status request to catch.
        simulator().setLatency(Latency);
    }

    void cleanup()
    {
        // wireGui runs again in the next init on the same window. Without this cut, an action
        // triggered in a later test would run its slots once for each wiring so far.
        for (QAction* entry : m_window->findChildren<QAction*>()) {
            disconnect(entry, &QAction::triggered, m_window.data(), nullptr);
            disconnect(entry, &QAction::triggered, qApp, nullptr);
        }
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        // The tracker lets go of the managers before the resets below delete them, so it is not
        // left with pointers to destroyed objects. The fixture goes before the managers, while
        // they still exist.
        managers->setManagerMenu(nullptr);
        managers->setManagerPresets(nullptr);
        managers->setManagerFirmware(nullptr);
        managers->setManagerFirmwareProtocolTcp(nullptr);
        m_fixture.reset();
        m_menu.reset();
        m_presets.reset();
        m_firmware.reset();
        m_firmwareTcp.reset();
    }

    void dialogHeldOpenKeepsTheConnection_data()
    {
        QTest::addColumn<Opened>("opened");
        QTest::newRow("Options > Configuration") << Opened::Configuration;
        QTest::newRow("About") << Opened::About;
        QTest::newRow("firmware dialog from its Change button") << Opened::Firmware;
        QTest::newRow("firmware file dialog from its browse button") << Opened::FirmwareFile;
    }
    void dialogHeldOpenKeepsTheConnection()
    {
        QFETCH(Opened, opened);
        // The dialogs before the one clicked open without a loop of their own.
        QList<QPointer<QDialog>> before;
        auto* configuration = m_window->findChild<tr4cDialogConfiguration*>();
        tr4cDialogFirmware* firmware = tr4cTrackerDialogMisc::instance()->dialogFirmware();
        QVERIFY(configuration && firmware);
        std::function<void()> click;
        const char* expected = nullptr;
        switch (opened) {
        case Opened::Configuration:
            click = [this] { action(QStringLiteral("MainMenuActionConfiguration"))->trigger(); };
            expected = "Vek::tr4cDialogConfiguration";
            break;
        case Opened::About:
            click = [this] { action(QStringLiteral("MainMenuActionAbout"))->trigger(); };
            expected = "Vek::tr4cDialogAbout";
            break;
        case Opened::Firmware: {
            // open() returns at once, unlike exec(), so the test itself stays in control and can
            // go on to look up the button that is clicked later.
            configuration->open();
            before << configuration;
            QPointer<QPushButton> change =
                    configuration->findChild<tr4cPanelConfigurationFirmware*>()->findChild<QPushButton*>();
            QVERIFY(change);
            click = [change] { change->click(); };
            expected = "Vek::tr4cDialogFirmware";
            break;
        }
        // Two dialogs are already open here, so the file dialog becomes the third modal window, on
        // top of the firmware dialog.
        case Opened::FirmwareFile: {
            configuration->open();
            firmware->open();
            before << configuration << firmware;
            QPointer<QToolButton> browse =
                    firmware->findChild<tr4cFileSelector*>()->findChild<QToolButton*>(QStringLiteral("button"));
            QVERIFY(browse);
            click = [browse] { browse->click(); };
            expected = "Vek::tcDialogFile";
            break;
        }
        }
        QVERIFY(socket());

        // Holds the dialog once it is up, then closes it; a question that
        // comes meanwhile is noted and answered No.
        QPointer<QDialog> dialog;
        QElapsedTimer shown;
        QDateTime from, to;
        QStringList questions;
        QTimer holder;
        // The timer also fires inside the event loop a modal dialog runs for itself, so it can
        // close a dialog whose exec() has not returned. Message boxes are handled first, because
        // one lying over the held dialog would otherwise block the test.
        connect(&holder, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                box->reject();
                return;
            }
            if (!dialog) {
                // The class is matched by its meta-object name, namespace included. The hold time
                // starts when the dialog is first seen, not at the click.
                if (modal && modal->inherits(expected)) {
                    dialog = qobject_cast<QDialog*>(modal);
                    from = QDateTime::currentDateTime();
                    shown.start();
                }
                return;
            }
            if (shown.elapsed() >= HoldMilliseconds) {
                holder.stop();
                // Taken before reject(), so that the span from `from` to `to` covers just the time
                // the dialog was open.
                to = QDateTime::currentDateTime();
                dialog->reject();
            }
        });
        holder.start(20);

        // The click comes while the device's answer to a poll is arriving.
        bool clicked = false;
        // The descriptor is read once, so the probe follows the present connection; a socket
        // opened by a reconnect would normally not be the one watched.
        ReadProbe probe(socket()->socketDescriptor(), [&] {
            if (!m_fixture->client()->isPending(tr40Telegram::Command_GetDeviceStatus))
                return false;
            // Queued, not called directly: the click is then waiting in the event queue while the
            // socket's handler works, and would be handled inside that handler if it ran an event
            // loop of its own.
            QMetaObject::invokeMethod(this, [&] { clicked = true; click(); }, Qt::QueuedConnection);
            return true;
        });
        QSignalSpy closed(&simulator(), &simDevice::signalConnectionClosed);
        const int connection = m_fixture->connection(1);
        qApp->installEventFilter(&probe);
        // The limit of 60 seconds also ends the wait when the expected dialog never comes up; `to`
        // then stays invalid and the check on `ended` fails.
        const bool ended = vekWaitFor([&] { return to.isValid() && (!dialog || !dialog->isVisible()); }, 60000);
        qApp->removeEventFilter(&probe);
        holder.stop();
        // Closed from the top down, the reverse of their opening. This comes before the checks
        // because a failing QVERIFY returns at once and would leave the dialogs open for the next
        // test.
        for (int i = before.size() - 1; i >= 0; --i) {
            if (before.at(i))
                before.at(i)->reject();
        }
        QVERIFY(clicked);
        QVERIFY(ended);

        QVERIFY2(questions.isEmpty(), qPrintable(questions.join(QLatin1Char('|'))));
        QCOMPARE(closed.count(), 0);
        // An exact match with the old connection also rules out a second one made by a silent
        // reconnect.
        QCOMPARE(simulator().connections(), QList<int>{connection});
        QVERIFY(m_fixture->backend()->communicator()->connected());
        // The polls went on the whole time, well inside the answer time.
        const QList<QDateTime> times = polls(from, to);
        QVERIFY(!times.isEmpty());
        // The longest silence, counting both edges. With polls 250 ms and 500 ms after `from` and
        // `to` at 6000 ms, the inner gap is 250 but the last one 5500, so the check against 4000
        // fails although polls were seen.
        qint64 gap = from.msecsTo(times.first());
        for (int i = 1; i < times.size(); ++i)
            gap = qMax(gap, times.at(i - 1).msecsTo(times.at(i)));
        gap = qMax(gap, times.last().msecsTo(to));
        QVERIFY2(gap < 4000, qPrintable(QStringLiteral("%1 ms without a poll").arg(gap)));
        // And still go on.
        const int seen = polls(from, QDateTime::currentDateTime().addDays(1)).size();
        // The end lies a day ahead so that polls arriving during the wait count as well; one more
        // than `seen` is enough.
        VEK_TRY_VERIFY(polls(from, QDateTime::currentDateTime().addDays(1)).size() > seen);
    }

    // A connection the device closes is reported from inside the socket's
    // handler; the question to reconnect waits until the handler has
    // returned.
    void lossIsAskedAfterTheSocketHandler()
    {
        bool handlerReturned = false;
        // Slots run in the order they were connected, so this one comes after those already on the
        // signal. If one of them asked its question in a nested loop, the flag would still be
        // false when the box is answered.
        connect(socket(), &QTcpSocket::disconnected, this, [&] { handlerReturned = true; });
        QStringList asked;
        bool askedAfterHandler = false;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer may fire again while the same box is still the active modal window. The
            // mark keeps its title from being added twice, which would break the exact comparison
            // below.
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            asked << box->windowTitle();
            // Recorded before the click, since closing the box lets the code that opened it go on.
            askedAfterHandler = handlerReturned;
            box->button(QMessageBox::No)->click();
        });
        answerer.start(10);
        simulator().closeConnections();
        VEK_TRY_COMPARE(asked, QStringList{QStringLiteral("Connection timeout")});
        QVERIFY(askedAfterHandler);
        QVERIFY(!m_fixture->backend()->communicator()->connected());
    }
};

QTEST_MAIN(tst_tr4cScreen1Modal)
#include "tst_tr4cScreen1Modal.moc"
