/*
 * Runs a whole firmware update in one process, from a parsed test file through the firmware
 * manager to a simulated device, and checks what the transfer window and message boxes show on the
 * way. Each test starts with fresh models, managers and device from init(), then calls prepare(),
 * which leaves the manager ready for startUpdate(). The update runs on the event loop, so the
 * tests poll for states instead of expecting them at once. Message boxes are answered by a helper
 * or a timer that has to be in place before the box opens.
 */
#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/mains/tr4cUtilsWiring.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceFirmwareUpdate_Widgets.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "tests/Tarn-Common/support/tr4cTestFirmwareFile.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestFirmwarePeers.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"
#include "tools/simulator/simFirmwareDevice.h"

#include "tests/vekTestWait.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace Vek;

// The update as the user sees it: the application's transfer window, its
// Cancel and the closing notice, against the simulated device.
class tst_tr4cInterfaceFirmwareUpdate_Widgets : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;


    // Lives for the whole run, from initTestCase() to cleanupTestCase(); the members below are
    // rebuilt for each test.
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<tr4cModelBackend> m_backend;
    std::unique_ptr<tr4cManagerFirmware> m_manager;
    std::unique_ptr<tr4cTestRegistration> m_registration;
    std::unique_ptr<tr4cTestFirmwarePeers> m_peers;
    std::unique_ptr<tr4cInterfaceFirmwareUpdate_Widgets> m_gui;
    std::unique_ptr<simFirmwareDevice> m_device;

    // Fetches the window from the tracker at each use, so no pointer to it is kept from one test
    // to the next.
    tr4cDialogTransfer* transfer() { return tr4cTrackerDialogMisc::instance()->dialogTransfer(); }

    // Brings device, backend, sockets and firmware file to the point where startUpdate() can run.
    // It returns false at the first step that fails, so callers wrap it in QVERIFY. It counts on
    // the unused device that init() creates, because the wait below expects exactly one logged
    // request.
    bool prepare(const tr4cTestFirmwareFile& rFile)
    {
        if (!m_device->start(QHostAddress(QStringLiteral("127.0.0.2"))))
            return false;
        m_device->setRebootDelay(50);
        {
            // The locker is held just for this block: the backend item is copied, given the port
            // the device really listens on, and committed. The lock is gone before the wait below
            // starts to run events.
            tr4cLockerBackend locker;
            tr4cDataBackendFirmware item(*m_backend->firmware());
            item.setTcpPort(m_device->tcpPort());
            m_backend->commit(item);
        }
        // The device announces its return to whoever asked last.
        tr4cManagerFirmwareProtocolUdp* udp = tr4cTrackerManagers::instance()->managerFirmwareProtocolUdp();
        udp->setAddress(m_device->address());
        udp->bind(QHostAddress(QHostAddress::Any));
        udp->discover();
        // Waits up to 5 seconds for the discovery request to reach the device, which also proves
        // that the UDP path works before the update relies on it.
        if (!Vek::vekWaitFor([&] { return m_device->requestLog().size() == 1; }, 5000))
            return false;
        // Comes after the commit above, so the backend already holds the simulated device's port
        // when the socket is created.
        tr4cTrackerManagers::instance()->managerFirmwareProtocolTcp()->createSocket();
        return m_manager->parseFile(rFile.bytes());
    }

private slots:
    void initTestCase()
    {
        m_window.reset(new QMainWindow);
        m_window->resize(800, 600);
        tcTrackerGui::instance()->setWidget(m_window.get());
    }
    void cleanupTestCase()
    {
        // The tracker has to let go of the window before it is deleted, or it would keep a
        // dangling pointer.
        tcTrackerGui::instance()->setWidget(nullptr);
        m_window.reset();
    }
    // Builds from the bottom up: the model and manager exist before they are registered,
    // registration precedes the wiring, and the interface is published once it is complete. The
    // short delays of 10 and 5 keep the tests quick; tests that must observe a running update
    // raise the pause themselves.
    void init()
    {
        m_backend.reset(new tr4cModelBackend);
        m_manager.reset(new tr4cManagerFirmware(nullptr));
        m_manager->setStartDelay(10);
        m_manager->setPauseDelay(5);
        m_registration.reset(new tr4cTestRegistration);
        m_registration->setModel<tr4cTrackerBackend>(m_backend.get());
        m_registration->setManager(&tr4cTrackerManagers::setManagerFirmware, m_manager.get());
        m_peers.reset(new tr4cTestFirmwarePeers(*m_registration));
        tr4cUtilsWiring::wireFirmware();
        m_gui.reset(new tr4cInterfaceFirmwareUpdate_Widgets);
        tr4cInterfaceFirmwareUpdate::setInstance(m_gui.get());
        m_device.reset(new simFirmwareDevice);
    }
    // Takes things down with users before what they use. The device goes first, so nothing more
    // arrives from it; the interface instance is cleared before the object is deleted; and the
    // registration ends while the manager and backend it was given still exist.
    void cleanup()
    {
        m_device.reset();
        tr4cInterfaceFirmwareUpdate::setInstance(nullptr);
        m_gui.reset();
        m_registration.reset();
        m_peers.reset();
        m_manager.reset();
        m_backend.reset();
    }

    void windowFollowsTheUpdate()
    {
        tr4cTestFirmwareFile file;
        // The first block is 0x30000 bytes and the second 0x10000. In steps of 0x10000 that is 3
        // and 1, which matches the "1 of 3" in the text and the bar's maximum of 4 further down:
        // the text counts within a block, the bar over the whole update.
        file.blocks[0] = {0x30000, 0x01000000, 0x00400000};
        file.blocks[1] = {0x10000, 0x02000000, 0x00000000};
        QVERIFY(prepare(file));
        // Replaces the pause of 5 from init(), so the first step lasts long enough for the polling
        // below to catch the text and the bar at 1.
        m_manager->setPauseDelay(150);
        // Has to exist before the update ends, since the closing notice is modal and would
        // otherwise wait for a user.
        tr4cModalAnswerer answerer(QMessageBox::Ok);
        m_manager->startUpdate();

        VEK_TRY_VERIFY(transfer()->isVisible());
        auto* text = transfer()->findChild<QTextEdit*>();
        auto* bar = transfer()->findChild<QProgressBar*>();
        QVERIFY(text && bar);
        VEK_TRY_COMPARE(text->toPlainText(), QStringLiteral("Connected\nWriting FPGA: 1 of 3"));
        QCOMPARE(bar->maximum(), 4);
        QCOMPARE(bar->value(), 1);
        QVERIFY(bar->isVisible());
        const QString folder = qEnvironmentVariable("VEK_SCREENSHOTS");
        if (!folder.isEmpty())
            QVERIFY(transfer()->grab().save(folder + QStringLiteral("/tr4cDialogTransfer_update.png")));

        VEK_TRY_VERIFY_WITH_TIMEOUT(!m_manager->isRunning(), 20000);
        QVERIFY(!transfer()->isVisible());
        // Polled, because the notice may be answered a little after the manager has stopped
        // running.
        VEK_TRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen().first().text, QStringLiteral("Firmware update is completed."));
        // The window's word is not enough: the second block's data must really be in the device's
        // memory, from address 0 on.
        QCOMPARE(m_device->memory().read(0, 0x10000), tr4cTestFirmwareFile::blockData(1, 0x10000));
    }

    // The closing notices are the application's message boxes, one text
    // for each in every language: the update's end, in Polish, shows the
    // message box's own wording.
    void noticeInTheLanguage()
    {
        tr40ManagerTranslator translator(nullptr);
        translator.setFilePrefixes({QStringLiteral("Tarn40")});
        translator.setLanguage(QLocale::Polish, QLocale::Poland);
        tr4cTestFirmwareFile file;
        file.blocks[2] = {0x100, 0x04000000, 0xFFFFFFFFu};
        QVERIFY(prepare(file));
        tr4cModalAnswerer answerer(QMessageBox::Ok);
        m_manager->startUpdate();
        VEK_TRY_VERIFY_WITH_TIMEOUT(!m_manager->isRunning() && answerer.count() == 1, 20000);
        // Looked up while Polish is active. English is set back before the checks, because a
        // failing check leaves the function at once and would skip it.
        const QString expected = QCoreApplication::translate("Vek::tr4cDialogMessageBox", "Firmware update is completed.");
        translator.setLanguage(QLocale::English, QLocale::UnitedStates);
        // translate() returns its source text when no translation is found. Without this check a
        // missing Polish text would compare equal to itself and pass.
        QVERIFY(expected != QStringLiteral("Firmware update is completed."));
        QCOMPARE(answerer.seen().first().text, expected);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Informacja"));
        QCOMPARE(answerer.seen().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // After a completed update the device restarts on purpose: the offer
    // to connect again says so, in the application's language, instead of
    // reporting a lost connection.
    void completedUpdateOffersToReconnect_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland);
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("Chinese, China") << QLocale(QLocale::Chinese, QLocale::China);
        QTest::newRow("Chinese, Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan);
    }
    void completedUpdateOffersToReconnect()
    {
        QFETCH(QLocale, locale);
        tr40ManagerTranslator translator(nullptr);
        translator.setFilePrefixes({QStringLiteral("Tarn40")});
        translator.setLanguage(locale.language(), locale.country());
        tr4cInterfaceGui_Widgets gui;
        tr4cInterfaceGui::setInstance(&gui);
        // Clears the published interface on every way out, including the early return of a failing
        // check. Being declared after gui, it is destroyed first, so the instance never points at
        // a dead object.
        struct Restore
        {
            ~Restore() { tr4cInterfaceGui::setInstance(nullptr); }
        } restore;
        const QString englishTitle = QStringLiteral("Device restarted");
        const QString englishText =
                QStringLiteral("The device restarts with its new firmware.\nDo you want to connect to it again?");
        const QString title = QCoreApplication::translate("Vek::tr4cDialogMessageBox", "Device restarted");
        const QString text = QCoreApplication::translate(
                "Vek::tr4cDialogMessageBox", "The device restarts with its new firmware.\nDo you want to connect to it again?");
        tr4cTestFirmwareFile file;
        file.blocks[2] = {0x100, 0x04000000, 0xFFFFFFFFu};
        QVERIFY(prepare(file));
        // Answering No keeps the test from opening a connection, which the last check confirms.
        tr4cModalAnswerer answerer(QMessageBox::No);
        m_manager->startUpdate();
        // Two boxes are expected here, the completion notice and then the offer. The other update
        // tests publish no tr4cInterfaceGui and expect one.
        VEK_TRY_VERIFY_WITH_TIMEOUT(!m_manager->isRunning() && answerer.count() == 2, 20000);
        translator.setLanguage(QLocale::English, QLocale::UnitedStates);

        const tr4cModalAnswerer::Seen& offer = answerer.seen().at(1);
        QCOMPARE(offer.title, title);
        QCOMPARE(offer.text, text);
        QCOMPARE(offer.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(!offer.hasDefaultButton);
        // Both sides are booleans: the title must equal the English one exactly when the locale is
        // English. A language that lacks its translation therefore fails, although the comparison
        // with translate() above would pass.
        QCOMPARE(offer.title == englishTitle, locale.language() == QLocale::English);
        QCOMPARE(offer.text == englishText, locale.language() == QLocale::English);
        // No answered: no connection is made.
        QCOMPARE(tr4cTrackerManagers::instance()->managerProtocolTcpBase()->state(), QAbstractSocket::UnconnectedState);
    }

    void cancelInTheWindow()
    {
        QVERIFY(prepare(tr4cTestFirmwareFile::example()));
        // The longer pause keeps the update at its early steps while the click and the question
        // are handled.
        m_manager->setPauseDelay(100);
        m_manager->startUpdate();
        VEK_TRY_VERIFY(transfer()->isVisible());
        VEK_TRY_VERIFY(transfer()->findChild<QTextEdit*>()->toPlainText().contains(QStringLiteral("Writing FPGA: 1 of 16")));

        // The question is the transfer window's child; the window is modal
        // itself, so it is looked for there. The notice that follows is the
        // main window's.
        QStringList asked;
        // A modal question runs its own event loop inside the click, so mouseClick() may not
        // return until it is answered. The timer is started beforehand and fires within that loop.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QList<QMessageBox*> boxes = transfer()->findChildren<QMessageBox*>();
            boxes += m_window->findChildren<QMessageBox*>();
            for (QMessageBox* box : boxes) {
                // A box can still be visible at the next tick, or be found through both searches.
                // The property makes sure it is answered and recorded once.
                if (box->isVisible() && !box->property("answered").toBool()) {
                    box->setProperty("answered", true);
                    asked << box->text();
                    // The Yes button tells the question from the notice: a box without one is
                    // closed with Ok.
                    if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                        yes->click();
                    else
                        box->button(QMessageBox::Ok)->click();
                }
            }
        });
        answer.start(10);
        auto* cancel = transfer()->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        VEK_TRY_VERIFY(!m_manager->isRunning());
        // The order counts as well: first the question, then the notice.
        VEK_TRY_COMPARE(asked, (QStringList{QStringLiteral("Are you sure you want to cancel firmware update?"),
                                            QStringLiteral("Firmware update was cancelled.")}));
        QCOMPARE(m_manager->result(), int(tr4cManagerFirmware::Result_Cancelled));
        QVERIFY(!transfer()->isVisible());
        QCOMPARE(m_manager->progressValue() < 16, true);
        // After cancelling, the device must hear nothing more. The 300 ms wait spans three pauses
        // of 100, so a step still pending would show up in the log.
        const int received = m_device->requestLog().size();
        QTest::qWait(300);
        QCOMPARE(m_device->requestLog().size(), received);
    }
};

QTEST_MAIN(tst_tr4cInterfaceFirmwareUpdate_Widgets)
#include "tst_tr4cInterfaceFirmwareUpdate_Widgets.moc"
