/*
 * Checks the reconnect question and what its answers return, the busy window that is shown and
 * hidden through its tracker, and the mark a started firmware update leaves in the communicator
 * data. The main window registered in initTestCase() serves the first two: a question without a
 * parent attaches to it, and the busy window is found among its children. The firmware test builds
 * its own model and manager and registers them before it creates the dialog.
 */
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogMessageBox.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogRetrievingData.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestFirmwarePeers.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

using namespace Vek;

// The dialogs the communicator relies on.
class tst_tr4cDialogs : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

private slots:
    // Registering the window comes before the tests because the parents they compare are taken
    // from it.
    void initTestCase()
    {
        m_window.reset(new QMainWindow);
        m_window->show();
        tcTrackerGui::instance()->setWidget(m_window.data());
    }
    void cleanupTestCase()
    {
        // Unregistered before it is deleted, so the tracker does not keep a pointer to a destroyed
        // window.
        tcTrackerGui::instance()->setWidget(nullptr);
        m_window.reset();
    }

    // The question as the user sees it, and what each answer means.
    void connectionTimeoutAsks_data()
    {
        // The button travels as an int, which a test column can hold without a metatype
        // declaration, and is cast back before use.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("Yes reconnects") << int(QMessageBox::Yes) << true;
        QTest::newRow("No stays disconnected") << int(QMessageBox::No) << false;
        // The box offers just Yes and No, so this value stands for leaving it without pressing
        // either, which has to read as false.
        QTest::newRow("Escape is No") << int(QMessageBox::Cancel) << false;
    }
    void connectionTimeoutAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, result);
        // Has to exist before the call below, which returns only once the question has been
        // answered.
        tr4cModalAnswerer answerer{QMessageBox::StandardButton(answer)};
        QCOMPARE(tr4cDialogMessageBox::connectionTimeout(nullptr), result);
        // A failed comparison leaves the function, so first() below is not reached with an empty
        // list.
        QCOMPARE(answerer.count(), 1);
        const tr4cModalAnswerer::Seen& seen = answerer.seen().first();
        QCOMPARE(seen.title, QStringLiteral("Connection timeout"));
        QCOMPARE(seen.text, QStringLiteral("Connection lost!\nDo you want to reconnect?"));
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(!seen.hasDefaultButton);
        QVERIFY(seen.modal);
        // Without a parent of its own it belongs to the main window.
        QCOMPARE(seen.parent.data(), static_cast<QWidget*>(m_window.data()));
    }

    // Shown and hidden without a nested event loop, modal while shown.
    void retrievingDataDialogFollowsTheTracker()
    {
        // The tracker is fetched before the lookup, since the dialog has to exist as a child of
        // the main window to be found.
        tr4cTrackerDialogMisc* tracker = tr4cTrackerDialogMisc::instance();
        auto* dialog = m_window->findChild<tr4cDialogRetrievingData*>();
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Retrieving data"));
        QCOMPARE(dialog->findChild<QLabel*>()->text(), QStringLiteral("Retrieving data..."));
        // A maximum of 0 is the busy state: the length of the reading is not known.
        QCOMPARE(dialog->findChild<QProgressBar*>()->maximum(), 0);

        // The widget and the tracker's own answer are compared right after each call, without a
        // turn of the event loop, so both have to change within the call.
        tracker->setDialogRetrievingDataVisible(true);
        QVERIFY(dialog->isVisible());
        QVERIFY(tracker->isDialogRetrievingDataVisible());
        tracker->setDialogRetrievingDataVisible(false);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!tracker->isDialogRetrievingDataVisible());
    }

    // Update marks the coming loss of the connection as the update's; the
    // backend hears of it at once.
    void firmwareUpdateSetsTheFlag()
    {
        // Locals are destroyed in reverse order: the model and the manager come first, so they
        // outlive the registration and the dialog that use them.
        tr4cModelBackend model;
        tr4cManagerFirmware manager(nullptr);
        tr4cTestRegistration registration;
        registration.setModel<tr4cTrackerBackend>(&model);
        registration.setManager(&tr4cTrackerManagers::setManagerFirmware, &manager);
        tr4cTestFirmwarePeers peers(registration);
        // The update starts only once the device's firmware port is known.
        tr4cDataBackendFirmware firmware(*model.firmware());
        // The port is set on a copy and reaches the model with commit(). This is done before the
        // spy exists, so the count below covers the update alone.
        firmware.setTcpPort(4660);
        model.commit(firmware);
        QSignalSpy communicatorChanged(&model, &tr4cModelBackend::signalNotifyCommunicator);
        tr4cDialogFirmware dialog(m_window.data());
        // The slot is called directly, without exec(), so the dialog's result can come only from
        // the slot accepting it.
        dialog.slotUpdate();
        QCOMPARE(communicatorChanged.count(), 1);
        QVERIFY(model.communicator()->firmwareUpdate());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

private:
    // Spans the tests, as parent of the dialogs and of questions raised without one.
    QScopedPointer<QMainWindow> m_window;
};

QTEST_MAIN(tst_tr4cDialogs)
#include "tst_tr4cDialogs.moc"
