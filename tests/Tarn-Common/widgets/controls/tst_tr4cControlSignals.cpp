/*
 * Checks three controls that are fed by hand: the tests push values in through setters and read
 * the labels, combo box and check boxes back. The signal and genlock controls show the same
 * readout, so one data-driven test covers both. Spies count what the controls send out, and a
 * QSignalBlocker on the control stands for a host's refresh, which must change the display and
 * stay silent. The legend is compared with a fixed table of texts and pictures.
 */
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "Tarn-Common/widgets/controls/tr4cControlGenlock.h"
#include "Tarn-Common/widgets/controls/tr4cControlLegend.h"
#include "Tarn-Common/widgets/controls/tr4cControlSignal.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/models/tcModelTableVariantList.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestLook.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace Vek;

namespace {

// The caption and value texts of rows 2 to 5 of the control's grid.
QStringList readout(QWidget& rControl)
{
    auto* grid = qobject_cast<QGridLayout*>(rControl.layout());
    QStringList texts;
    // Cells are read row by row, caption before value, so the caption of row r lands at index 2 *
    // (r - 2): row 5 gives indexes 6 and 7.
    for (int row = 2; row <= 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            QLayoutItem* item = grid->itemAtPosition(row, column);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            // A cell that is empty or holds something other than a label still adds an entry, so
            // the list keeps its eight places and a failed comparison points at the right cell.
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
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        tr4cUtilsApplication::registerConverters();
    }

    // Both readouts take the mode before the rate while their rows show the
    // rate first.
    void readoutRows_data()
    {
        QTest::addColumn<bool>("signalControl");
        QTest::newRow("signal") << true;
        QTest::newRow("genlock") << false;
    }
    void readoutRows()
    {
        QFETCH(bool, signalControl);
        // The base class pointer lets the checks below run on either control. setValues() is
        // called through the concrete type first, and the unique_ptr then owns the control.
        std::unique_ptr<QGroupBox> control;
        const QString format = QStringLiteral("1080p50"), resolution = QStringLiteral("1920x1080"),
                      mode = QStringLiteral("Progressive"), fps = QStringLiteral("50.00");
        if (signalControl) {
            auto* signal = new tr4cControlSignal;
            signal->setValues(format, resolution, mode, fps);
            control.reset(signal);
        } else {
            auto* genlock = new tr4cControlGenlock;
            genlock->setValues(format, resolution, mode, fps);
            control.reset(genlock);
        }
        // The four values all differ, so a mix-up shows: the mode is passed third but expected
        // last, and the rate is passed fourth but expected at index 5.
        QCOMPARE(readout(*control), (QStringList{"Format:", "1080p50", "Resolution:", "1920x1080", "FPS:", "50.00",
                                                 "Mode:", "Progressive"}));
        auto* grid = qobject_cast<QGridLayout*>(control->layout());
        int left, top, right, bottom;
        grid->getContentsMargins(&left, &top, &right, &bottom);
        QCOMPARE((QList<int>{left, top, right, bottom}), (QList<int>{2, 2, 2, 9}));
        // The captions and values read on the dark panel: the label palette.
        const QPalette expected = [&] {
            // The expected colour is read back from a plain label, because a widget merges the
            // palette it is given with the one it inherits, and the result can differ from the
            // style's raw palette.
            QLabel probe;
            tcUtilsApplication::applyWidgetPalette(&probe, m_style.style()->paletteLabel());
            return probe.palette();
        }();
        // Row 5 is the mode, with its caption in column 0 and its value in column 1. It stands for
        // the other rows in the colour and size checks.
        auto* value = qobject_cast<QLabel*>(grid->itemAtPosition(5, 1)->widget());
        auto* caption = qobject_cast<QLabel*>(grid->itemAtPosition(5, 0)->widget());
        QCOMPARE(value->palette().color(QPalette::WindowText), expected.color(QPalette::WindowText));
        QCOMPARE(caption->palette().color(QPalette::WindowText), expected.color(QPalette::WindowText));
        // The design widths, where the words fit them.
        control->adjustSize();
        // The control is never shown, so its children get these sizes from the adjustSize() call
        // above.
        QCOMPARE(value->width(), 95);
        QCOMPARE(caption->width(), 70);
        QCOMPARE(value->font().pixelSize(), 10);
    }

    // The host's list, its value set with and without the host blocking, and
    // the user's pick passed on.
    void signalChoice()
    {
        // Declared before the control, so it is destroyed after the control that was given its
        // address. Each row is a text followed by the value that setValue() looks for.
        tcModelTableVariantList list;
        list.appendRow({QStringLiteral("4xSDI"), 0});
        list.appendRow({QStringLiteral("HDMI"), 1});
        list.appendRow({QStringLiteral("DP"), 2});
        tr4cControlSignal control;
        control.setModel(&list);
        control.setSelectionToolTip(QStringLiteral("Input A"));
        QCOMPARE(control.comboBox()->toolTip(), QStringLiteral("Input A"));
        QCOMPARE(control.comboBox()->width(), 120);
        QCOMPARE(control.comboBox()->styleSheet(), m_style.style()->styleSheetQComboBox());
        // The spy starts after the list is set, so a selection made while filling the combo box is
        // not counted.
        QSignalSpy picked(&control, &tr4cControlSignal::signalValueChanged);

        // Unlike a silent refresh, a plain setValue() reports the change. takeFirst() below also
        // empties the spy, so the next count starts from 0 again.
        control.setValue(2);
        QCOMPARE(control.comboBox()->currentText(), QStringLiteral("DP"));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.takeFirst().at(0).toInt(), 2);
        {
            // The blocker silences the control, not the combo box inside it, so the selection
            // still moves to "HDMI" while nothing reaches the host.
            const QSignalBlocker blocker(&control);
            control.setValue(1);
        }
        QCOMPARE(control.comboBox()->currentIndex(), 1);
        QCOMPARE(picked.count(), 0);
        // No row has the value 7, so the selection stays on row 1 and there is no change to
        // report.
        control.setValue(7);
        QCOMPARE(control.comboBox()->currentIndex(), 1);
        QCOMPARE(picked.count(), 0);

        // Up moves from row 1 to row 0, and the signal carries that row's value, 0, just as it
        // does for a value set by code.
        QTest::keyClick(control.comboBox(), Qt::Key_Up);
        QCOMPARE(control.comboBox()->currentIndex(), 0);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.takeFirst().at(0).toInt(), 0);
    }

    void genlockSwitches()
    {
        tr4cControlGenlock control;
        QCOMPARE(control.checkBoxEnabled()->text(), QStringLiteral("Enabled"));
        QCOMPARE(control.checkBoxEnabled()->toolTip(), QStringLiteral("Enable genlock"));
        QCOMPARE(control.checkBoxTermination()->text(), QStringLiteral("Termination"));
        QCOMPARE(control.checkBoxTermination()->toolTip(), QStringLiteral("Enable genlock termination"));
        QCOMPARE(control.checkBoxEnabled()->styleSheet(), m_style.style()->styleSheetQCheckBox());
        QCOMPARE(control.checkBoxTermination()->styleSheet(), m_style.style()->styleSheetQCheckBox());
        QSignalSpy mode(&control, &tr4cControlGenlock::signalGenlockModeChanged);
        QSignalSpy termination(&control, &tr4cControlGenlock::signalGenlockTerminationChanged);

        // The second call repeats the current state and must add nothing, so two calls give one
        // signal.
        control.setGenlockMode(true);
        control.setGenlockMode(true);
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.at(0).at(0).toBool(), true);
        QCOMPARE(termination.count(), 0);

        // A host refresh blocks the control's signals.
        {
            const QSignalBlocker blocker(&control);
            control.setGenlockTermination(true);
        }
        // The box has to be ticked although no signal came. The click below depends on it as well.
        QVERIFY(control.checkBoxTermination()->isChecked());
        QCOMPARE(termination.count(), 0);

        // The blocker has gone out of scope, so this click is reported. It starts from the ticked
        // box and therefore sends false; had the blocked call been lost, it would send true.
        QTest::mouseClick(control.checkBoxTermination(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, control.checkBoxTermination()->height() / 2));
        QCOMPARE(termination.count(), 1);
        QCOMPARE(termination.at(0).at(0).toBool(), false);
    }

    void legendRows()
    {
        tr4cControlLegend legend;
        QCOMPARE(legend.title(), QStringLiteral("LEDs description"));
        // The two lists run in step with the legend's rows and need one entry for each up to
        // RowCount. Row 2, for example, pairs "1920x1080i" with the yellow picture.
        const QStringList texts{"3840x2160", "1920x1080p", "1920x1080i", "1280x720", "Not supported", "No Signal"};
        const QStringList colours{"magenta", "blue", "yellow", "green", "red", "gray"};
        for (int row = 0; row < tr4cControlLegend::RowCount; ++row) {
            QCOMPARE(legend.textLabel(row)->text(), texts.at(row));
            QCOMPARE(legend.picturePath(row), QStringLiteral(":/pixmaps/inputs/%1.png").arg(colours.at(row)));
            // A pixmap loaded from a path that does not exist is null, so this shows that the
            // picture is really there, which comparing the path alone cannot.
            QVERIFY2(!legend.pictureLabel(row)->pixmap(Qt::ReturnByValue).isNull(), qPrintable(colours.at(row)));
            QCOMPARE(legend.pictureLabel(row)->size(), QSize(16, 16));
        }
        QCOMPARE(legend.minimumWidth(), 180);
        QCOMPARE(legend.styleSheet(), m_style.style()->styleSheetQGroupBox());
        for (int row = 0; row < tr4cControlLegend::RowCount; ++row)
            QVERIFY(holdsPalette(legend.textLabel(row), m_style.style()->paletteLabel()));
        // With a fixed vertical policy the legend keeps the height of its size hint when a layout
        // has room to spare.
        QCOMPARE(legend.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

private:
    // Expected style sheets and palettes are read from this object instead of being written out in
    // the tests, so a change of the style needs no change here.
    tr4cTestStyle m_style;
};

QTEST_MAIN(tst_tr4cControlSignals)
#include "tst_tr4cControlSignals.moc"
