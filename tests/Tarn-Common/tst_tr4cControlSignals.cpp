/*
 * Checks two signal controls from outside, through their layout, child widgets and signals. The
 * genlock readout is read back cell by cell, so a text in the wrong row fails as well as a missing
 * one. The switch test is one sequence on a single control: set by code, set while signals are
 * blocked, then clicked, with the click relying on the state left before it. The legend test
 * matches texts and colours to the rows by index.
 */
#include "Tarn-Common/widgets/controls/tr4cControlGenlock.h"
#include "Tarn-Common/widgets/controls/tr4cControlLegend.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QtTest>

using namespace Vek;

namespace {

// The caption and value texts of rows 2 to 5 of the control's grid.
QStringList readout(QWidget& rControl)
{
    auto* grid = qobject_cast<QGridLayout*>(rControl.layout());
    QStringList texts;
    for (int row = 2; row <= 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            QLayoutItem* item = grid->itemAtPosition(row, column);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            texts << (label ? label->text() : QStringLiteral("<none>"));
        }
    }
    return texts;
}

} // namespace

// The passive signal controls: what their readouts show where, and which
// signals their switches give.
class tst_tr4cControlSignals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // setValues takes the mode before the rate; the rows show the rate first.
    void genlockReadoutRows()
    {
        tr4cControlGenlock control;
        control.setValues(QStringLiteral("1080p50"), QStringLiteral("1920x1080"), QStringLiteral("Progressive"),
                          QStringLiteral("50.00"));
        // Rate and mode are both strings, so a swap would compile; here it would put "Progressive"
        // after "FPS:".
        QCOMPARE(readout(control), (QStringList{"Format:", "1080p50", "Resolution:", "1920x1080", "FPS:", "50.00",
                                                "Mode:", "Progressive"}));
        QCOMPARE(control.readout().value(tr4cControlReadout::Fps)->width(), 95);
        QCOMPARE(control.readout().caption(tr4cControlReadout::Mode)->width(), 70);
        QCOMPARE(control.readout().value(tr4cControlReadout::Mode)->font().pixelSize(), 10);
    }

    void genlockSwitches()
    {
        tr4cControlGenlock control;
        QCOMPARE(control.checkBoxEnabled()->text(), QStringLiteral("Enabled"));
        QCOMPARE(control.checkBoxEnabled()->toolTip(), QStringLiteral("Enable genlock"));
        QCOMPARE(control.checkBoxTermination()->text(), QStringLiteral("Termination"));
        QCOMPARE(control.checkBoxTermination()->toolTip(), QStringLiteral("Enable genlock termination"));
        QSignalSpy mode(&control, &tr4cControlGenlock::signalGenlockModeChanged);
        QSignalSpy termination(&control, &tr4cControlGenlock::signalGenlockTerminationChanged);

        control.setGenlockMode(true);
        // Setting the state it already has must not signal again: the count stays at one.
        control.setGenlockMode(true);
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.at(0).at(0).toBool(), true);
        QCOMPARE(termination.count(), 0);

        // A host refresh blocks the control's signals.
        {
            // This blocks the control's signals, not those of its check box, which still takes the
            // new state. The inner scope lifts the block before the click.
            const QSignalBlocker blocker(&control);
            control.setGenlockTermination(true);
        }
        QVERIFY(control.checkBoxTermination()->isChecked());
        QCOMPARE(termination.count(), 0);

        // The middle of a widget wider than its box and text could miss both, so the click goes
        // near the left edge. The box was checked above, hence the false.
        QTest::mouseClick(control.checkBoxTermination(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, control.checkBoxTermination()->height() / 2));
        QCOMPARE(termination.count(), 1);
        QCOMPARE(termination.at(0).at(0).toBool(), false);
    }

    void legendRows()
    {
        tr4cControlLegend legend;
        QCOMPARE(legend.title(), QStringLiteral("LEDs description"));
        const QStringList texts{"3840x2160", "1920x1080p", "1920x1080i", "1280x720", "Not supported", "No Signal"};
        const QStringList colours{"magenta", "blue", "yellow", "green", "red", "gray"};
        for (int row = 0; row < tr4cControlLegend::RowCount; ++row) {
            QCOMPARE(legend.textLabel(row)->text(), texts.at(row));
            QCOMPARE(legend.picturePath(row), QStringLiteral(":/pixmaps/inputs/%1.png").arg(colours.at(row)));
            // The path is just a string; a picture that failed to load would show as a null
            // pixmap.
            QVERIFY2(!legend.pictureLabel(row)->pixmap(Qt::ReturnByValue).isNull(), qPrintable(colours.at(row)));
            QCOMPARE(legend.pictureLabel(row)->size(), QSize(16, 16));
        }
        QCOMPARE(legend.minimumWidth(), 180);
        QCOMPARE(legend.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
};

QTEST_MAIN(tst_tr4cControlSignals)
#include "tst_tr4cControlSignals.moc"
