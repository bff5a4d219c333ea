/*
 * Drives the update's progress window through the tracker that hands it out, and checks what it
 * shows and when leaving it raises a question. The main window is given to the GUI tracker before
 * any test asks for the dialog, because the dialog must be its child. The tests share that dialog,
 * so each one ends with it hidden and sets the text and bar it relies on. A tr4cModalAnswerer
 * answers and records the questions, while a signal spy counts the cancels that were confirmed.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

using namespace Vek;

// The firmware update's progress window and its confirmed cancel.
class tst_tr4cDialogTransfer : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;


    // The parent the dialog is expected to have. It lives from initTestCase() to
    // cleanupTestCase(), so it spans the tests.
    QScopedPointer<QMainWindow> m_window;

    // Asks the tracker at each call instead of keeping a pointer, so the first request comes after
    // initTestCase() has registered the main window.
    tr4cDialogTransfer* dialog() { return tr4cTrackerDialogMisc::instance()->dialogTransfer(); }

private slots:
    void initTestCase()
    {
        m_window.reset(new QMainWindow);
        m_window->show();
        tcTrackerGui::instance()->setWidget(m_window.data());
    }
    void cleanupTestCase()
    {
        // The tracker lets go of the window before it is deleted, so it is not left holding a
        // dangling pointer.
        tcTrackerGui::instance()->setWidget(nullptr);
        m_window.reset();
    }
    void cleanup()
    {
        // Runs after each data row too. It uses hide() because close() may ask the question, and
        // the next show() then counts as a new showing with the confirmation armed again.
        dialog()->hide();
    }

    void isBuiltAsAModalProgressWindow()
    {
        tr4cDialogTransfer* transfer = dialog();
        QVERIFY(transfer);
        QCOMPARE(transfer->parentWidget(), static_cast<QWidget*>(m_window.data()));
        QVERIFY(transfer->isModal());
        QVERIFY(!(transfer->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(transfer->minimumSize(), QSize(400, 200));
        QCOMPARE(transfer->sizeHint(), QSize(400, 200));
        // Qt takes an invalid hint as no recommended minimum, so the explicit 400 x 200 is what
        // limits the window.
        QVERIFY(!transfer->minimumSizeHint().isValid());
        auto* text = transfer->findChild<QTextEdit*>();
        auto* bar = transfer->findChild<QProgressBar*>();
        auto* cancel = transfer->findChild<QPushButton*>();
        // findChild() gives null when nothing matches, so this check guards the dereferences
        // below.
        QVERIFY(text && bar && cancel);
        QVERIFY(text->isReadOnly());
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QVERIFY(cancel->minimumWidth() >= 80 && cancel->minimumHeight() >= 30);

        // Two calls in a row show that the second text replaces the first instead of being
        // appended to it.
        transfer->setText(QStringLiteral("Connecting..."));
        transfer->setText(QStringLiteral("Connected\nWriting FPGA: 0 of 2"));
        QCOMPARE(text->toPlainText(), QStringLiteral("Connected\nWriting FPGA: 0 of 2"));
        // The value comes first, then the maximum.
        transfer->setProgress(3, 48);
        QCOMPARE(bar->maximum(), 48);
        QCOMPARE(bar->value(), 3);
        // The maximum has to drop from 48 to 0; QProgressBar draws the range 0 to 0 as an endless
        // busy indicator.
        transfer->setProgress(0, 0);
        QCOMPARE(bar->maximum(), 0); // busy
        transfer->setProgressVisible(true);
        // isVisible() also depends on the parents, so the bar can be checked only once the dialog
        // itself is shown.
        transfer->show();
        QVERIFY(bar->isVisible());
        transfer->setProgressVisible(false);
        QVERIFY(!bar->isVisible());
        // Shown without a nested event loop: show() returns at once.
        QVERIFY(transfer->isVisible());
    }

    // Steps: "cancel", "escape", "close" with the answer to a question, if
    // one comes ("Y" or "N"), and "reshow".
    void cancelIsConfirmedOncePerShowing_data()
    {
        // The totals are taken after the last step: message boxes raised, signalCancel emissions,
        // and whether the window is still up.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("cancels");
        QTest::addColumn<bool>("visible");

        QTest::newRow("No keeps asking") << QStringList{"cancel:N", "cancel:N"} << 2 << 0 << true;
        QTest::newRow("Yes signals once; later Cancels are silent")
                << QStringList{"cancel:Y", "cancel:Y", "cancel:N"} << 1 << 1 << true;
        // The N is never used here: once a cancel is confirmed no question comes, so Escape closes
        // at once.
        QTest::newRow("after Yes, Escape closes without a question")
                << QStringList{"cancel:Y", "escape:N"} << 1 << 1 << false;
        QTest::newRow("Escape asks first and stays open on No") << QStringList{"escape:N"} << 1 << 0 << true;
        QTest::newRow("Escape answered Yes cancels and stays open") << QStringList{"escape:Y"} << 1 << 1 << true;
        QTest::newRow("close answered No stays open") << QStringList{"close:N"} << 1 << 0 << true;
        // Here closing differs from Escape: after Yes, close() also takes the window down, while
        // Escape leaves it up.
        QTest::newRow("close answered Yes cancels and closes") << QStringList{"close:Y"} << 1 << 1 << false;
        QTest::newRow("after Yes, the close button closes") << QStringList{"cancel:Y", "close:N"} << 1 << 1 << false;
        // The first Yes makes one question and one cancel. Showing again re-arms the confirmation,
        // so No makes question two, and Escape with Yes makes question three and cancel two with
        // the window still open.
        QTest::newRow("showing again asks again")
                << QStringList{"cancel:Y", "reshow", "cancel:N", "escape:Y"} << 3 << 2 << true;
    }
    void cancelIsConfirmedOncePerShowing()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, questions);
        QFETCH(int, cancels);
        QFETCH(bool, visible);
        tr4cDialogTransfer* transfer = dialog();
        transfer->show();
        // The simulated clicks and keys need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(transfer));
        QSignalSpy cancelSignal(transfer, &tr4cDialogTransfer::signalCancel);
        tr4cModalAnswerer answerer(QMessageBox::No);

        for (const QString& step : steps) {
            // "cancel:Y" gives "cancel"; "reshow" has no colon and comes back whole, with an
            // answer that is not used.
            const QString action = step.section(QLatin1Char(':'), 0, 0);
            answerer.setAnswer(step.endsWith(QLatin1String(":Y")) ? QMessageBox::Yes : QMessageBox::No);
            if (action == QLatin1String("cancel"))
                QTest::mouseClick(transfer->findChild<QPushButton*>(), Qt::LeftButton);
            else if (action == QLatin1String("escape"))
                QTest::keyClick(transfer, Qt::Key_Escape);
            else if (action == QLatin1String("close"))
                transfer->close();
            else if (action == QLatin1String("reshow")) {
                transfer->hide();
                transfer->show();
            }
        }
        QCOMPARE(answerer.count(), questions);
        QCOMPARE(cancelSignal.count(), cancels);
        QCOMPARE(transfer->isVisible(), visible);
        // Whatever raised it, the question is the same box and belongs to the dialog, not to the
        // main window.
        for (const tr4cModalAnswerer::Seen& seen : answerer.seen()) {
            QCOMPARE(seen.title, QStringLiteral("Cancel confirmation"));
            QCOMPARE(seen.text, QStringLiteral("Are you sure you want to cancel firmware update?"));
            QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(seen.parent.data(), static_cast<QWidget*>(transfer));
        }
    }

    void screenshot()
    {
        tr4cDialogTransfer* transfer = dialog();
        transfer->setText(QStringLiteral("Connected\nWriting FPGA: 1 of 16\nWriting Block #2: 0 of 2"));
        transfer->setProgressVisible(true);
        transfer->setProgress(17, 48);
        transfer->show();
        QVERIFY(QTest::qWaitForWindowExposed(transfer));
        // The picture is written only if the variable names a folder; otherwise the test just
        // shows the window.
        const QString folder = qEnvironmentVariable("VEK_SCREENSHOTS");
        if (!folder.isEmpty())
            QVERIFY(transfer->grab().save(folder + QStringLiteral("/tr4cDialogTransfer.png")));
    }
};

// Creates the QApplication before the test object, so the m_style member is built with an
// application in place.
QTEST_MAIN(tst_tr4cDialogTransfer)
#include "tst_tr4cDialogTransfer.moc"
