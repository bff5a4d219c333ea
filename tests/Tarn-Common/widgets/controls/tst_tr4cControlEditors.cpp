/*
 * Drives two composite editor widgets through their setters and through simulated keys and clicks,
 * then checks the emitted signals, the displayed values, the grid layout and the styling. Every
 * test builds its own controls on the stack, so no control state passes from one test to the next;
 * only the style fixture is shared. Signal spies are attached after the ranges are set, so only
 * what follows is counted. Tests that type first show the control and wait for its window to
 * become active. A function ending in _data supplies the rows for the test of the same base name.
 */
#include "Tarn-Common/widgets/controls/tr4cControlPositionSize.h"
#include "Tarn-Common/widgets/controls/tr4cSpeed3.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestLook.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestShots.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace Vek;

namespace {

// Replaces the spin box's text by typing, as a user does; Enter finishes.
void typeInto(QAbstractSpinBox* pSpinBox, const QString& rText, bool bEnter)
{
    pSpinBox->setFocus();
    // Selecting everything lets the single Delete empty the field; otherwise the new digits would
    // be inserted into the old number.
    pSpinBox->selectAll();
    QTest::keyClick(pSpinBox, Qt::Key_Delete);
    QTest::keyClicks(pSpinBox, rText);
    // Without Enter the text stays pending, so a caller can check that nothing was emitted yet and
    // then send Return itself.
    if (bEnter)
        QTest::keyClick(pSpinBox, Qt::Key_Return);
}

} // namespace

// The numeric editors of the area panel: position and size, and speed.
class tst_tr4cControlEditors : public QObject
{
    Q_OBJECT
private slots:
    // Typing one side and Enter derives the other for 16:9 and emits the
    // size once; a derived side beyond its range is clamped and emitted as
    // the spin box holds it.
    void sizeKeepsTheAspect_data()
    {
        // The values in each row must follow this column order, and QFETCH must repeat the same
        // names and types.
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("heightMaximum");
        QTest::addColumn<QSizeF>("emitted");
        // 1920 * 9 / 16 = 1080, well inside the height limit of 4320.
        QTest::newRow("width 1920") << "width" << "1920" << 4320.0 << QSizeF(1920, 1080);
        // The reverse direction: 720 * 16 / 9 = 1280.
        QTest::newRow("height 720") << "height" << "720" << 4320.0 << QSizeF(1280, 720);
        // 3840 * 9 / 16 = 2160 exceeds the limit of 1000, so the height stops there. The typed
        // width stays 3840 and is not reduced to restore the aspect.
        QTest::newRow("derived height clamped") << "width" << "3840" << 1000.0 << QSizeF(3840, 1000);
    }
    void sizeKeepsTheAspect()
    {
        QFETCH(QString, side);
        QFETCH(QString, typed);
        QFETCH(double, heightMaximum);
        QFETCH(QSizeF, emitted);
        tr4cControlPositionSize control;
        // The range has to admit the largest typed width, 3840, because a spin box refuses text
        // above its maximum.
        control.setWidthRange(0, 7680);
        control.setHeightRange(0, heightMaximum);
        control.show();
        // Keyboard focus only takes effect in an active window, and typeInto relies on it.
        QVERIFY(QTest::qWaitForWindowActive(&control));
        QSignalSpy sizes(&control, &tr4cControlPositionSize::signalSizeChanged);
        QSignalSpy positions(&control, &tr4cControlPositionSize::signalPositionChanged);
        QDoubleSpinBox* typedInto = side == QLatin1String("width") ? control.spinBoxWidth() : control.spinBoxHeight();
        typeInto(typedInto, typed, false);
        // Partial numbers such as 1, 19 and 192 must not reach listeners while the user is still
        // typing.
        QCOMPARE(sizes.count(), 0);
        QTest::keyClick(typedInto, Qt::Key_Return);
        // Exactly one signal: updating the derived side must not announce a second size.
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.first().first().toSizeF(), emitted);
        saveShot(&control, QStringLiteral("positionSize"));
        QCOMPARE(control.spinBoxWidth()->value(), emitted.width());
        QCOMPARE(control.spinBoxHeight()->value(), emitted.height());
        QCOMPARE(positions.count(), 0);
    }

    // setSize shows without emitting; setPosition emits each coordinate
    // that changes.
    void settersAndSignals()
    {
        tr4cControlPositionSize control;
        control.setWidthRange(0, 7680);
        control.setHeightRange(0, 4320);
        QSignalSpy sizes(&control, &tr4cControlPositionSize::signalSizeChanged);
        QSignalSpy positions(&control, &tr4cControlPositionSize::signalPositionChanged);
        // At 16:9 a width of 1000 would give a height of 562.5, so reading back 10 shows that
        // setSize stores both sides as given.
        control.setSize(QSizeF(1000, 10));
        QCOMPARE(sizes.count(), 0);
        QCOMPARE(control.spinBoxWidth()->value(), 1000.0);
        QCOMPARE(control.spinBoxHeight()->value(), 10.0);

        // Both coordinates start at 0. X is applied first, so listeners see the intermediate point
        // (12.5, 0) before (12.5, -50).
        control.setPosition(QPointF(12.5, -50));
        QCOMPARE(positions.count(), 2);
        QCOMPARE(positions.at(0).first().toPointF(), QPointF(12.5, 0));
        QCOMPARE(positions.at(1).first().toPointF(), QPointF(12.5, -50));
        // X is unchanged, so only Y adds a signal and the total goes from 2 to 3.
        control.setPosition(QPointF(12.5, 30));
        QCOMPARE(positions.count(), 3);
        // 500 is clamped to the maximum of 100, and the signal carries the clamped value.
        control.setPosition(QPointF(500, 30));
        QCOMPARE(control.spinBoxX()->value(), 100.0);
        QCOMPARE(positions.last().first().toPointF(), QPointF(100, 30));
    }

    void positionSizeLayout()
    {
        tr4cControlPositionSize control;
        auto* layout = qobject_cast<QGridLayout*>(control.layout());
        QVERIFY(layout);
        // Gives an empty string for a vacant cell or a widget that is not a label, so a misplaced
        // label fails the comparison instead of crashing.
        auto labelAt = [&](int iRow, int iColumn) {
            QLayoutItem* item = layout->itemAtPosition(iRow, iColumn);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            return label ? label->text() : QString();
        };
        QCOMPARE(labelAt(0, 2), QStringLiteral("Horizontal position"));
        QCOMPARE(labelAt(0, 4), QStringLiteral("Vertical position"));
        QCOMPARE(labelAt(2, 2), QStringLiteral("Width"));
        QCOMPARE(labelAt(2, 4), QStringLiteral("Height"));
        QCOMPARE(layout->itemAtPosition(1, 2)->widget(), control.spinBoxX());
        QCOMPARE(layout->itemAtPosition(3, 4)->widget(), control.spinBoxHeight());
        QCOMPARE(layout->contentsMargins(), QMargins(9, 0, 9, 0));
        // With tracking off, a spin box reports a typed value only once editing finishes, which
        // the single size signal depends on.
        for (QDoubleSpinBox* spinBox : control.findChildren<QDoubleSpinBox*>())
            QVERIFY(!spinBox->keyboardTracking());
        QCOMPARE(control.spinBoxX()->minimum(), -100.0);
        QCOMPARE(control.spinBoxY()->maximum(), 100.0);
    }

    // A preset emits its factor whatever the range; the host moves the
    // slider and the spin box.
    void presetButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("factor");
        QTest::newRow("Slow") << "Slow" << 1;
        // 8 and 15 both lie above the maximum of 5 that the test sets, yet must be emitted
        // unclamped.
        QTest::newRow("Medium out of range") << "Medium" << 8;
        QTest::newRow("Fast out of range") << "Fast" << 15;
    }
    void presetButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, factor);
        tr4cSpeed3 control;
        control.setRange(1, 5);
        // 3 is inside the range and differs from all three factors, so a control that moved by
        // itself would be noticed.
        control.setSpeed(3);
        QSignalSpy spy(&control, &tr4cSpeed3::signalSpeedChanged);
        QToolButton* pressed = nullptr;
        for (QToolButton* candidate : control.findChildren<QToolButton*>()) {
            if (candidate->text() == button)
                pressed = candidate;
        }
        QVERIFY(pressed);
        QCOMPARE(pressed->toolTip(), QStringLiteral("Factor: %1").arg(factor));
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), factor);
        QCOMPARE(control.slider()->value(), 3);
        QCOMPARE(control.spinBox()->value(), 3);
    }

    // setSpeed moves both and emits nothing; the slider emits every step,
    // the spin box only once editing finishes.
    void sliderAndSpinBox()
    {
        tr4cSpeed3 control;
        control.setRange(1, 20);
        control.show();
        QVERIFY(QTest::qWaitForWindowActive(&control));
        QSignalSpy spy(&control, &tr4cSpeed3::signalSpeedChanged);
        control.setSpeed(15);
        QCOMPARE(control.slider()->value(), 15);
        QCOMPARE(control.spinBox()->value(), 15);
        QCOMPARE(spy.count(), 0);

        // Each action moves the slider as a user's step would: 15 to 16, 17 and 18, with one
        // signal per step.
        for (int i = 0; i < 3; ++i)
            control.slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last().first().toInt(), 18);
        // The slider does not update the spin box; the two agree again only after setSpeed.
        QCOMPARE(control.spinBox()->value(), 15);

        spy.clear();
        typeInto(control.spinBox(), QStringLiteral("12"), false);
        QCOMPARE(spy.count(), 0);
        QTest::keyClick(control.spinBox(), Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 12);
        // Nor does the spin box move the slider, which stays at 18 although 12 was emitted.
        QCOMPARE(control.slider()->value(), 18);
        saveShot(&control, QStringLiteral("speed3"));
    }

    void speedLayout()
    {
        tr4cSpeed3 control;
        QCOMPARE(control.minimumHeight(), 92);
        QCOMPARE(control.minimumSizeHint(), QSize(60, 30));
        // The slider never takes keyboard focus, neither by click nor by Tab.
        QCOMPARE(control.slider()->focusPolicy(), Qt::NoFocus);
        QVERIFY(!control.spinBox()->keyboardTracking());
        auto* layout = qobject_cast<QGridLayout*>(control.layout());
        QVERIFY(layout);
        int row, column, rowSpan, columnSpan;
        // The slider fills row 2 across all three columns, above the row with the speed label and
        // spin box.
        layout->getItemPosition(layout->indexOf(control.slider()), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({2, 0, 1, 3}));
        auto* label = qobject_cast<QLabel*>(layout->itemAtPosition(4, 0)->widget());
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Speed:"));
        QCOMPARE(layout->itemAtPosition(4, 1)->widget(), control.spinBox());
    }

    // The dark look: sheets and palette lists from the style manager.
    void look()
    {
        QVERIFY(!m_style.style()->styleSheetQDoubleSpinBox().isEmpty());
        tr4cControlPositionSize editor;
        auto* grid = qobject_cast<QGridLayout*>(editor.layout());
        // The boxes share the editor's sheet rather than each holding a copy.
        QCOMPARE(editor.styleSheet(), m_style.style()->styleSheetQDoubleSpinBox());
        for (QDoubleSpinBox* box : {editor.spinBoxX(), editor.spinBoxY(), editor.spinBoxWidth(), editor.spinBoxHeight()})
            QVERIFY(box->styleSheet().isEmpty());
        // Each point holds column, then row, hence the swapped y and x in the lookup: QPoint(4, 0)
        // is row 0, column 4, "Vertical position".
        for (const QPoint& cell : {QPoint(2, 0), QPoint(4, 0), QPoint(2, 2), QPoint(4, 2)}) {
            const QWidget* label = grid->itemAtPosition(cell.y(), cell.x())->widget();
            QVERIFY2(holdsPalette(label, m_style.style()->paletteLabel()), qPrintable(qobject_cast<const QLabel*>(label)->text()));
        }
        // The icons sit in columns 1 and 3, directly left of the spin boxes in columns 2 and 4.
        for (const QPoint& cell : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)}) {
            const auto* icon = qobject_cast<const QLabel*>(grid->itemAtPosition(cell.y(), cell.x())->widget());
            QVERIFY(holdsPalette(icon, m_style.style()->paletteIconLabel()));
            QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
        }

        // Checked first because every string contains the empty string, which would make the
        // contains checks below meaningless.
        QVERIFY(!m_style.style()->styleSheetQToolButton().isEmpty());
        tr4cSpeed3 speed;
        // One sheet on the control carries both the button and the spin box rules, so this tests
        // containment rather than equality.
        QVERIFY(speed.styleSheet().contains(m_style.style()->styleSheetQToolButton()));
        QVERIFY(speed.styleSheet().contains(m_style.style()->styleSheetQSpinBox()));
        for (QToolButton* button : {speed.buttonSlow(), speed.buttonMedium(), speed.buttonFast()})
            QVERIFY(button->styleSheet().isEmpty());
        QVERIFY(speed.spinBox()->styleSheet().isEmpty());
        QVERIFY(holdsPalette(speed.slider(), m_style.style()->paletteSlider()));
        auto* speedGrid = qobject_cast<QGridLayout*>(speed.layout());
        QVERIFY(holdsPalette(speedGrid->itemAtPosition(4, 0)->widget(), m_style.style()->paletteLabel()));
        QVERIFY(holdsPalette(speedGrid->itemAtPosition(4, 2)->widget(), m_style.style()->paletteLabel()));
    }

private:
    // Lives as long as the test object, so it outlasts every control the tests create.
    tr4cTestStyle m_style;
};

// Creates the application object before the test object, and so before m_style. The moc include
// that follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_tr4cControlEditors)
#include "tst_tr4cControlEditors.moc"
