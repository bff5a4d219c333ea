/*
 * Clicks the Swap and SDI check boxes and follows the clicks through the two runtime items to the
 * telegrams in the simulated device's request log. The runtime counts outputs from 0 and the
 * device from 1, so assignment 1 is sent as 2. Runtime items change within the click and are
 * compared at once, while telegrams need the event loop and are waited for. The steps of the
 * device test build on each other's state, so their order matters.
 */
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/controls/tr4cControlMultiviewer.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include "tests/vekTestWait.h"

#include <QCheckBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

// Multiviewer telegrams (command 36) received: multiviewer, what, value.
QList<QList<int>> multiviewerRequests(const QList<simRequestLogEntry>& rLog)
{
    QList<QList<int>> result;
    // Arrival order is kept, as the comparisons expect multiviewer 1 before multiviewer 2. Other
    // commands are dropped, so unrelated traffic does not change the count.
    for (const simRequestLogEntry& entry : rLog) {
        if (entry.command == tr40Telegram::Command_SetMultiviewerMode)
            result.append(entry.parameters.toList());
    }
    return result;
}

void click(QCheckBox* pBox)
{
    // The point lies near the left edge because a QCheckBox answers only on its indicator and
    // text, and the centre of a box wider than its text could miss both.
    QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(8, pBox->height() / 2));
}

} // namespace

// The multiviewer control edits both tracks' runtime multiviewer items;
// the device gets the settings through the communicator, and a refresh
// writes nothing back.
class tst_tr4cControlMultiviewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        // The directory must exist before its path is passed on.
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }

    void texts()
    {
        tr4cControlMultiviewer control;
        QCOMPARE(control.checkBoxSdi()->text(), QStringLiteral("Use SDI Out"));
        QCOMPARE(control.checkBoxSdi()->toolTip(), QStringLiteral("Activate preview on SDI output"));
        QCOMPARE(control.checkBoxSwap()->text(), QStringLiteral("Swap"));
        QCOMPARE(control.checkBoxSwap()->toolTip(), QStringLiteral("Swap track outputs"));
        QCOMPARE(control.checkBoxSwap()->width(), 130);
        QVERIFY(!m_style.style()->styleSheetQCheckBox().isEmpty());
        QCOMPARE(control.checkBoxSdi()->styleSheet(), m_style.style()->styleSheetQCheckBox());
        QCOMPARE(control.checkBoxSwap()->styleSheet(), m_style.style()->styleSheetQCheckBox());
    }

    // Without a model the boxes still toggle and nothing breaks.
    void withoutModel()
    {
        tr4cControlMultiviewer control;
        click(control.checkBoxSwap());
        QVERIFY(control.checkBoxSwap()->isChecked());
        // The click left Swap ticked, so the refresh has something to clear: with no model both
        // boxes fall back to unticked.
        control.slotUpdateMultiviewer();
        QVERIFY(!control.checkBoxSwap()->isChecked());
        QVERIFY(!control.checkBoxSdi()->isChecked());
    }

    void againstTheDevice()
    {
        tr4cSimulatorFixture fixture;
        tr4cControlMultiviewer control;
        // Either track's item can change the boxes, so both notifications lead to the same slot.
        // They are connected before the device is, so the read-back already refreshes the control.
        QObject::connect(fixture.runtime(), &tr4cModelRuntime::signalNotifyMultiviewer0, &control,
                         &tr4cControlMultiviewer::slotUpdateMultiviewer);
        QObject::connect(fixture.runtime(), &tr4cModelRuntime::signalNotifyMultiviewer1, &control,
                         &tr4cControlMultiviewer::slotUpdateMultiviewer);
        QVERIFY(fixture.startDevice());
        simDevice& device = fixture.device();
        // Unswapped, without the SDI preview.
        QVERIFY(device.setValue(QStringLiteral("Multiviewer1/Assignment"), 1));
        QVERIFY(device.setValue(QStringLiteral("Multiviewer2/Assignment"), 2));
        QVERIFY(device.setValue(QStringLiteral("Multiviewer1/SdiOutput"), 0));
        QVERIFY(device.setValue(QStringLiteral("Multiviewer2/SdiOutput"), 0));
        // The connection is opened after the device has its values, so the read-back brings them
        // in: outputs 1 and 2 become assignments 0 and 1, the unswapped state.
        QVERIFY(fixture.connect());
        QVERIFY(fixture.waitForReadBack());
        QVERIFY(!control.checkBoxSwap()->isChecked());
        QVERIFY(!control.checkBoxSdi()->isChecked());
        // Drops the requests of the read-back, so the log then holds what the next click causes.
        device.clearRequestLog();

        // Swap: track 0 takes output 2, track 1 output 1.
        click(control.checkBoxSwap());
        // Track 0 with assignment 1 goes out as multiviewer 1, output 2; track 1 with assignment 0
        // goes out as multiviewer 2, output 1.
        QCOMPARE(fixture.runtime()->multiviewer(0)->assignment(), 1);
        QCOMPARE(fixture.runtime()->multiviewer(1)->assignment(), 0);
        // Both telegrams are waited for first, since the full comparison below does not wait and
        // would fail on a half-filled log.
        VEK_TRY_COMPARE(multiviewerRequests(fixture.requests()).size(), 2);
        QCOMPARE(multiviewerRequests(fixture.requests()),
                 (QList<QList<int>>{{1, tr40Telegram::MultiviewerCommand_OutputAssignment, 2},
                                    {2, tr40Telegram::MultiviewerCommand_OutputAssignment, 1}}));
        QCOMPARE(device.value(QStringLiteral("Multiviewer1/Assignment")).toInt(), 2);
        QCOMPARE(device.value(QStringLiteral("Multiviewer2/Assignment")).toInt(), 1);

        // The SDI preview goes to both multiviewers.
        device.clearRequestLog();
        click(control.checkBoxSdi());
        // One box sets both items. Exactly two telegrams also means that the swapped assignments
        // are not sent again.
        QVERIFY(fixture.runtime()->multiviewer(0)->sdiOutput());
        QVERIFY(fixture.runtime()->multiviewer(1)->sdiOutput());
        VEK_TRY_COMPARE(multiviewerRequests(fixture.requests()).size(), 2);
        QCOMPARE(multiviewerRequests(fixture.requests()),
                 (QList<QList<int>>{{1, tr40Telegram::MultiviewerCommand_SdiOutputEnabled, 1},
                                    {2, tr40Telegram::MultiviewerCommand_SdiOutputEnabled, 1}}));

        // Clearing Swap gives 0 and 1 again.
        device.clearRequestLog();
        click(control.checkBoxSwap());
        QCOMPARE(fixture.runtime()->multiviewer(0)->assignment(), 0);
        QCOMPARE(fixture.runtime()->multiviewer(1)->assignment(), 1);
        // Both telegrams must be in before the device is changed below, or a late one could
        // overwrite that change.
        VEK_TRY_COMPARE(multiviewerRequests(fixture.requests()).size(), 2);

        // A change on the device shows and is not sent back.
        QVERIFY(device.setValue(QStringLiteral("Multiviewer1/Assignment"), 2, true));
        // Just multiviewer 1 was moved, so both assignments are now 1. Swap is ticked all the same
        // and needs no mirrored pair.
        VEK_TRY_VERIFY(control.checkBoxSwap()->isChecked());
        device.clearRequestLog();

        // A refresh with an assignment the table never gives (2) also
        // ticks Swap and sends nothing.
        QVERIFY(device.setValue(QStringLiteral("Multiviewer1/Assignment"), 1));
        // Swap is still ticked from the device's change, so 0 unticks it first and the tick after
        // 2 is then a real change.
        fixture.runtime()->multiviewer(0)->setAssignment(0);
        control.slotUpdateMultiviewer();
        QVERIFY(!control.checkBoxSwap()->isChecked());
        fixture.runtime()->multiviewer(0)->setAssignment(2);
        control.slotUpdateMultiviewer();
        QVERIFY(control.checkBoxSwap()->isChecked());
        // A telegram that must not come cannot be waited for. An unrelated request is sent after
        // the refreshes instead, and its arrival marks the moment to look for multiviewer
        // telegrams in the log.
        fixture.client()->requestGetTemperatureAndFanStatus();
        VEK_TRY_VERIFY(!fixture.requests().isEmpty());
        QCOMPARE(multiviewerRequests(fixture.requests()).size(), 0);
    }

private:
    // Held as a member because QTemporaryDir deletes its directory when destroyed, and the path
    // handed out in initTestCase() has to last for all the tests.
    QTemporaryDir m_data;
    tr4cTestStyle m_style;
};

QTEST_MAIN(tst_tr4cControlMultiviewer)
#include "tst_tr4cControlMultiviewer.moc"
