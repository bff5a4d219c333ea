/*
 * Drives the firmware dialog as a user would, by choosing a file, browsing for one, pressing
 * Update and cancelling, then checks labels, backend model and manager. A chosen file ends up in
 * the model's firmware item, and the model's signals, connected in init(), keep the dialog in
 * step. Update passes control to the manager, which goes ahead with a usable port or first looks
 * for the device's service. Model, manager, dialog and temporary folder are new for each test and
 * registered before the dialog is built; the main window is shared by the whole run.
 */
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/dialogs/tr4cFileSelector.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceFirmwareUpdate_Widgets.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileFirmware.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/support/tr4cTestFirmwareFile.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestFirmwarePeers.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include "tests/vekTestWait.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Vek;

namespace {

// While it lives, the firmware manager's notices are the application's
// message boxes.
class NoticesAsBoxes
{
public:
    // The constructor body runs after m_notices is built and the destructor body before it is
    // destroyed, so the registered pointer refers to a live object for as long as it is set.
    NoticesAsBoxes() { tr4cInterfaceFirmwareUpdate::setInstance(&m_notices); }
    ~NoticesAsBoxes() { tr4cInterfaceFirmwareUpdate::setInstance(nullptr); }

private:
    tr4cInterfaceFirmwareUpdate_Widgets m_notices;
};

} // namespace

// The firmware dialog and its file row on a backend model of their own.
class tst_tr4cDialogFirmware : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;


    // Lives from initTestCase() to cleanupTestCase(), and is the parent of each test's dialog.
    QScopedPointer<QMainWindow> m_window;
    // This and the members below are made anew by init(), which Qt Test calls before each test
    // function and each data row. The registration is handed plain pointers from get(), so
    // ownership stays here.
    std::unique_ptr<tr4cModelBackend> m_backend;
    std::unique_ptr<tr4cManagerFirmware> m_manager;
    std::unique_ptr<tr4cTestFirmwarePeers> m_peers;
    std::unique_ptr<tr4cDialogFirmware> m_dialog;
    // Removes itself and the firmware files written into it when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<tr4cTestRegistration> m_registration;

    // Reads a label by its object name. The name must belong to a label in the dialog, as the
    // lookup is used without a null check.
    QString text(const char* pName) const { return m_dialog->findChild<QLabel*>(pName)->text(); }
    QPushButton* update() const { return m_dialog->findChild<QPushButton*>("buttonUpdate"); }
    tr4cFileSelector* selector() const { return m_dialog->findChild<tr4cFileSelector*>(); }
    QString field() const { return selector()->findChild<QLineEdit*>("lineedit")->text(); }
    // Returns a copy, so a value taken before an action can be compared with one taken after it,
    // and changing the copy leaves the model alone until it is committed.
    tr4cDataBackendFirmware firmware() const { return *m_backend->firmware(); }
    // Returns the full path, or an empty string when writing fails. Since selectFile() refuses an
    // empty path, a failed write shows up as a failed check in the caller.
    QString write(const tr4cTestFirmwareFile& rFile, const QString& rName)
    {
        const QString path = m_folder->filePath(rName);
        return rFile.write(path) ? path : QString();
    }
    void setPort(int iPort)
    {
        // Copy, change, commit: the other firmware values, such as a path already chosen, go back
        // into the model as they were.
        tr4cDataBackendFirmware item = firmware();
        item.setTcpPort(iPort);
        m_backend->commit(item);
    }

private slots:
    void initTestCase()
    {
        m_window.reset(new QMainWindow);
        m_window->show();
        // Boxes opened without a parent of their own attach to this window, so it has to be
        // registered before a test can raise one.
        tcTrackerGui::instance()->setWidget(m_window.data());
    }
    void cleanupTestCase()
    {
        // The tracker lets go of the window before it is deleted, so it is not left with a
        // dangling pointer.
        tcTrackerGui::instance()->setWidget(nullptr);
        m_window.reset();
    }
    void init()
    {
        // Built from the bottom up: folder, model and manager come first, then their registration,
        // then the peers that need the registration, and the dialog last, when what it looks up is
        // in place.
        m_folder.reset(new QTemporaryDir);
        m_backend.reset(new tr4cModelBackend);
        m_manager.reset(new tr4cManagerFirmware(nullptr));
        m_registration.reset(new tr4cTestRegistration);
        m_registration->setModel<tr4cTrackerBackend>(m_backend.get());
        m_registration->setManager(&tr4cTrackerManagers::setManagerFirmware, m_manager.get());
        // What a started update reaches: the connections it drops and uses.
        m_peers.reset(new tr4cTestFirmwarePeers(*m_registration));
        m_dialog.reset(new tr4cDialogFirmware(m_window.data()));
        // The application's wiring.
        connect(m_backend.get(), &tr4cModelBackend::signalNotifyDevice, m_dialog.get(),
                &tr4cDialogFirmware::slotUpdateBackendDevice);
        connect(m_backend.get(), &tr4cModelBackend::signalNotifyFirmware, m_dialog.get(),
                &tr4cDialogFirmware::slotUpdateBackendFirmware);
    }
    void cleanup()
    {
        // The dialog goes first, while the model and manager it works with still exist; the
        // registration follows before the objects it points to are deleted.
        m_dialog.reset();
        m_registration.reset();
        m_manager.reset();
        m_backend.reset();
        m_folder.reset();
    }

    void versionText_data()
    {
        QTest::addColumn<QList<quint32>>("versions");
        QTest::addColumn<QString>("text");
        // Each version is printed as eight upper-case hexadecimal digits with leading zeros: 10
        // becomes 0000000A and 255 becomes 000000FF.
        QTest::newRow("10, 2, 3, 255") << QList<quint32>{10, 2, 3, 255}
                                       << "ARM: 0000000A FPGA: 00000002 NIOS: 00000003 HARDWARE: 000000FF";
        // Covers the top of the unsigned 32-bit range. 0xDEADBEEF and 0xFFFFFFFF have the highest
        // bit set and must not come out as negative numbers, while 0xABC still needs five leading
        // zeros.
        QTest::newRow("all bits") << QList<quint32>{0xDEADBEEF, 0, 0xFFFFFFFF, 0xABC}
                                  << "ARM: DEADBEEF FPGA: 00000000 NIOS: FFFFFFFF HARDWARE: 00000ABC";
    }
    void versionText()
    {
        QFETCH(QList<quint32>, versions);
        QFETCH(QString, text);
        QCOMPARE(tr4cDialogFirmware::versionText(versions[0], versions[1], versions[2], versions[3]), text);
    }

    void startsWithoutAFile()
    {
        // With no file, Update is off and the new-version and date labels are empty, but the
        // current version is already printed, as zeros, before any notification has arrived.
        QVERIFY(!update()->isEnabled());
        QCOMPARE(text("valueNewVersion"), QString());
        QCOMPARE(text("valueReleaseDate"), QString());
        QCOMPARE(text("valueCurrentVersion"), QStringLiteral("ARM: 00000000 FPGA: 00000000 NIOS: 00000000 HARDWARE: 00000000"));
        QCOMPARE(m_dialog->size(), QSize(700, 350));
        QCOMPARE(selector()->findChild<QLabel*>("label")->text(), QStringLiteral("Firmware file:"));
        // 90 px unless the caption needs more.
        const QLabel* caption = selector()->findChild<QLabel*>("label");
        // Two lower bounds instead of one exact width, because the caption's size hint depends on
        // the font in use.
        QVERIFY(caption->width() >= 90);
        QVERIFY(caption->width() >= caption->sizeHint().width());

        // The device's versions follow its notifications.
        tr4cDataBackendDevice device(*m_backend->device());
        // The dialog is not called directly here. The commit below has to reach it through
        // signalNotifyDevice, as connected in init().
        device.setVersionArm(10);
        device.setVersionFpga(2);
        device.setVersionNios(3);
        device.setVersionHardware(255);
        m_backend->commit(device);
        QCOMPARE(text("valueCurrentVersion"), QStringLiteral("ARM: 0000000A FPGA: 00000002 NIOS: 00000003 HARDWARE: 000000FF"));
    }

    void choosingFilesShowsWhatWasLoaded()
    {
        // Three files are chosen in a row on the same dialog, so each step also checks that
        // nothing of the previous one is left over or lost.
        tr4cTestFirmwareFile first;
        first.versionArm = 10;
        first.versionFpga = 2;
        first.versionNios = 3;
        first.versionHardware = 255;
        const QString firstPath = write(first, QStringLiteral("first.wntf"));
        QVERIFY(selector()->selectFile(firstPath));
        QVERIFY(update()->isEnabled());
        QCOMPARE(text("valueNewVersion"), QStringLiteral("ARM: 0000000A FPGA: 00000002 NIOS: 00000003 HARDWARE: 000000FF"));
        QCOMPARE(text("valueReleaseDate"), QStringLiteral("2024-05-17 13:45:30"));
        QCOMPARE(field(), firstPath);
        QCOMPARE(firmware().path(), firstPath);

        // A second good file replaces the first.
        tr4cTestFirmwareFile second = tr4cTestFirmwareFile::example();
        // Month 13 makes the date invalid. The date label must then be cleared instead of keeping
        // the first file's date, which is why this file comes second.
        second.month = 13; // an impossible date: shown empty, the file still loads
        const QString secondPath = write(second, QStringLiteral("second.wntf"));
        QVERIFY(selector()->selectFile(secondPath));
        QCOMPARE(firmware().path(), secondPath);
        QCOMPARE(field(), secondPath);
        QCOMPARE(text("valueReleaseDate"), QString());
        QCOMPARE(text("valueNewVersion"), QStringLiteral("ARM: 0102000A FPGA: 00020003 NIOS: 00000003 HARDWARE: 000000FF"));

        // An invalid file is reported and changes nothing.
        tr4cTestFirmwareFile bad;
        // One wrong field is enough to have the file refused; the rest keeps the values that
        // loaded well in the first file.
        bad.formatVersion = 2;
        const QString badPath = write(bad, QStringLiteral("bad.wntf"));
        // A snapshot of the firmware item, value by value, so that the comparison after the failed
        // load covers more than the path. The lambda is called on the spot, which lets the map be
        // const.
        const QMap<QString, QVariant> before = [this] {
            QMap<QString, QVariant> values;
            const tr4cDataBackendFirmware item = firmware();
            for (const QString& key : item.keys())
                values.insert(key, item.value(key));
            return values;
        }();
        // Must exist before selectFile() is called: the message box is modal and holds the call
        // until something answers it.
        tr4cModalAnswerer answerer(QMessageBox::Ok);
        QVERIFY(!selector()->selectFile(badPath));
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Information"));
        QCOMPARE(answerer.seen().first().text, QStringLiteral("Invalid firmware file"));
        QCOMPARE(answerer.seen().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Field and model still name the second file, so a refused file does not cost the user the
        // good one chosen before.
        QCOMPARE(field(), secondPath);
        QCOMPARE(firmware().path(), secondPath);
        const tr4cDataBackendFirmware after = firmware();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());
        // A cancelled file dialog gives an empty path: nothing at all.
        QVERIFY(!selector()->selectFile(QString()));
        // The count runs on from the invalid file, so 1 means that the empty path raised no box of
        // its own.
        QCOMPARE(answerer.count(), 1);

        // Clearing empties field and model and disables Update.
        selector()->slotClear();
        // Clearing ends in the state startsWithoutAFile() checks: no path, empty labels and Update
        // disabled.
        QCOMPARE(field(), QString());
        QCOMPARE(firmware().path(), QString());
        QVERIFY(!update()->isEnabled());
        QCOMPARE(text("valueNewVersion"), QString());
        QCOMPARE(text("valueReleaseDate"), QString());
    }

    // The browse button runs the firmware file dialog; the file chosen
    // there is loaded and shown.
    void browsingChoosesThroughTheFileDialog()
    {
        const QString path = write(tr4cTestFirmwareFile::example(), QStringLiteral("browsed.wntf"));
        QVERIFY(!path.isEmpty());
        tcDialogFile* files = tr4cTrackerDialogFirmware::instance()->dialog();
        // Queued before the button is clicked, because the click does not return until the file
        // dialog closes. The lambda then runs inside the dialog's own event loop.
        QTimer::singleShot(0, files, [files, path] {
            files->findChild<QToolButton*>(QStringLiteral("pathedittoolbutton"))->click();
            auto* folder = files->findChild<QLineEdit*>(QStringLiteral("pathlineedit"));
            // Folder and file name are entered in separate fields, so the path that arrives in the
            // file row has been put together by the dialog.
            folder->setText(QFileInfo(path).absolutePath());
            QTest::keyClick(folder, Qt::Key_Return);
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("filenamelineedit"));
            name->selectAll();
            QTest::keyClicks(name, QFileInfo(path).fileName());
            QTest::mouseClick(files->findChild<QPushButton*>(QStringLiteral("buttonaccept")), Qt::LeftButton);
        });
        // A run that does not end by itself is closed, so the test ends.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, files, [files] {
            // Another modal box may lie on top of the file dialog, for instance a message about
            // the name. It is closed first so that rejecting the dialog can end the run.
            if (QWidget* box = QApplication::activeModalWidget(); box && box != files)
                box->close();
            files->reject();
        });
        guard.start(10000);
        QTest::mouseClick(selector()->findChild<QToolButton*>(QStringLiteral("button")), Qt::LeftButton);
        // A single-shot timer turns inactive once it fires. Still active here means the dialog
        // closed through its accept button within the 10000 ms and was not rejected by the guard.
        QVERIFY(guard.isActive());
        QCOMPARE(field(), path);
    }

    // Update hands over to the manager whatever port is known: without one
    // the manager asks the device again, and a firmware side that does not
    // answer is reported as such, never as a failed update.
    void updateHandsOverToTheManager_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("known");
        // The value -1 is a marker for the test: setPort() is skipped and the model keeps the port
        // it was created with.
        QTest::newRow("no discover reply yet") << -1 << false;
        QTest::newRow("port 0") << 0 << false;
        // Usable ports run from 1 to 65535. The rows take both ends, 0 and 70000 from outside and
        // 4660 from between.
        QTest::newRow("port past 65535") << 70000 << false;
        QTest::newRow("port 1") << 1 << true;
        QTest::newRow("port 4660") << 4660 << true;
        QTest::newRow("port 65535") << 65535 << true;
    }
    void updateHandsOverToTheManager()
    {
        QFETCH(int, port);
        QFETCH(bool, known);
        QVERIFY(selector()->selectFile(write(tr4cTestFirmwareFile(), QStringLiteral("f.wntf"))));
        if (port != -1)
            setPort(port);
        // Short, since the rows without a usable port have to sit through this wait until the
        // manager gives up.
        m_manager->setDiscoverTimeout(200);
        // The update itself waits long enough for this test.
        m_manager->setStartDelay(60000);
        const NoticesAsBoxes notices;
        // Shown first so that the isVisible() check after the click proves the dialog was closed
        // by Update.
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        tr4cModalAnswerer answerer(QMessageBox::Ok);

        QTest::mouseClick(update(), Qt::LeftButton);

        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        // The two states exclude each other: a usable port sets the manager running at once,
        // anything else puts it into discovery first.
        QCOMPARE(m_manager->isRunning(), known);
        QCOMPARE(m_manager->isDiscovering(), !known);
        // Set in both cases, so the flag is already up while the manager is still looking for a
        // port.
        QVERIFY(m_backend->communicator()->firmwareUpdate());
        if (known) {
            QCOMPARE(answerer.count(), 0);
            return;
        }
        // While the discover's reply is awaited the transfer window says
        // so, busy, instead of showing nothing for seconds.
        tr4cDialogTransfer* transfer = tr4cTrackerDialogMisc::instance()->dialogTransfer();
        QVERIFY(transfer->isVisible());
        // A maximum of 0, with the minimum also at 0, makes a QProgressBar show its busy animation
        // instead of a percentage.
        QCOMPARE(transfer->findChild<QProgressBar*>()->maximum(), 0);
        QCOMPARE(transfer->findChild<QTextEdit*>()->toPlainText(),
                 QStringLiteral("Looking for the device's firmware update service..."));
        // The discover gets no answer here.
        VEK_TRY_COMPARE(answerer.count(), 1);
        // This box comes from the manager's notices, which NoticesAsBoxes has turned into message
        // boxes for the length of this test.
        QCOMPARE(answerer.seen().first().text,
                 QStringLiteral("The device's firmware update service does not answer.\nNo firmware update was started."));
        QCOMPARE(answerer.seen().first().icon, QMessageBox::Warning);
        QVERIFY(!transfer->isVisible());
        // The reconnect offer is not silenced for good.
        QVERIFY(!m_backend->communicator()->firmwareUpdate());
    }

    // Cancel in the busy window, confirmed, ends the wait for the firmware
    // side: nothing starts, nothing more is told, and the window goes.
    void cancelWhileLookingForTheFirmwareSide()
    {
        QVERIFY(selector()->selectFile(write(tr4cTestFirmwareFile(), QStringLiteral("f.wntf"))));
        // Longer than the confirmation takes on a loaded machine: the wait
        // is ended by Cancel, not by its own end.
        m_manager->setDiscoverTimeout(4000);
        const NoticesAsBoxes notices;
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        QTest::mouseClick(update(), Qt::LeftButton);
        // No port was set, so Update must lead to discovery; otherwise there would be no wait to
        // cancel.
        QVERIFY(m_manager->isDiscovering());
        tr4cDialogTransfer* transfer = tr4cTrackerDialogMisc::instance()->dialogTransfer();
        QVERIFY(transfer->isVisible());

        // Answers the confirmation that the Cancel button raises. It has to be in place before the
        // click, which blocks until the box is closed.
        tr4cModalAnswerer answerer(QMessageBox::Yes);
        QTest::mouseClick(transfer->findChild<QPushButton*>(), Qt::LeftButton);
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Cancel confirmation"));
        // Cancelling takes back what Update had set up: discovery stops, the busy window hides and
        // the communicator's flag is cleared.
        QVERIFY(!m_manager->isDiscovering());
        QVERIFY(!transfer->isVisible());
        QVERIFY(!m_backend->communicator()->firmwareUpdate());
        // Past the discover's own end: nothing more is told.
        QTest::qWait(4500);
        // The 4500 ms outlast the 4000 ms timeout, so a notice from the abandoned discovery would
        // have raised the count to 2 by now.
        QCOMPARE(answerer.count(), 1);
        QVERIFY(!m_manager->isRunning());
    }

    void screenshot()
    {
        tr4cDataBackendDevice device(*m_backend->device());
        device.setVersionArm(0x01010007);
        device.setVersionFpga(0x00020001);
        m_backend->commit(device);
        QVERIFY(selector()->selectFile(write(tr4cTestFirmwareFile::example(), QStringLiteral("tarn40-2024.wntf"))));
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        // The image is saved only if this variable names a folder. Without it the test still
        // checks that the filled dialog appears on screen; with it, a failed save fails the test.
        const QString folder = qEnvironmentVariable("VEK_SCREENSHOTS");
        if (!folder.isEmpty())
            QVERIFY(m_dialog->grab().save(folder + QStringLiteral("/tr4cDialogFirmware.png")));
    }
};

QTEST_MAIN(tst_tr4cDialogFirmware)
#include "tst_tr4cDialogFirmware.moc"
