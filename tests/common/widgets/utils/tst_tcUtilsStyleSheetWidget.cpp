/*
 * Checks how style sheets are held back for a widget tree, when they reach Qt, and how combined
 * and scoped sheets behave. While a root is held, a sheet set in its tree is only remembered: the
 * utility's reader returns it, but the widget's own property stays empty until the root is
 * released or shown. The tests therefore compare three views: the reader, Qt's styleSheet() and
 * the result on screen, as pixels or button heights. A dialog is expected to do the holding by
 * itself.
 */
#include "common/widgets/dialogs/tcDialog.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include "tests/vekTestWait.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

using namespace Vek;

namespace {

// The sheets have effects that can be measured: plain colours are read back from a grabbed image,
// and the minimum height shows in a button's size hint.
const QString RedFrame = QStringLiteral("QFrame { background-color: #ff0000; }");
const QString TallButton = QStringLiteral("QPushButton { min-height: 80px; }");
const QString GreenLabel = QStringLiteral("QLabel { background-color: #00ff00; }");
const QString BlueLabel = QStringLiteral("QLabel { background-color: #0000ff; }");

// Qt gives a widget this internal style once a sheet applies to it or to an ancestor, so this also
// holds for a widget without a sheet of its own. The class is private to Qt, hence the check by
// name.
bool underSheet(const QWidget* pWidget)
{
    return pWidget->style()->inherits("QStyleSheetStyle");
}

// A dialog that counts the calls after its sheets are set.
class CountingDialog : public tcDialog
{
public:
    int m_sheetsSet = 0;
    // Measured inside the hook, to prove that the sheets already apply when it is called and not
    // just some time later.
    int m_buttonHeightThen = 0;
    QPushButton* m_button = new QPushButton(QStringLiteral("OK"), this);

protected:
    void styleSheetsSet() override
    {
        ++m_sheetsSet;
        m_buttonHeightThen = m_button->sizeHint().height();
    }
};

} // namespace

class tst_tcUtilsStyleSheetWidget : public QObject
{
    Q_OBJECT
private slots:
    void heldUntilReleased()
    {
        QWidget root;
        auto* frame = new QFrame(&root);
        auto* label = new QLabel(frame);
        tcUtilsStyleSheetWidget::holdUntilShown(&root);
        tcUtilsStyleSheetWidget::set(frame, RedFrame);
        tcUtilsStyleSheetWidget::set(&root, TallButton);

        // A held sheet must leave no trace in Qt: neither the property nor the style has changed,
        // not even for the label below the frame.
        for (QWidget* widget : {&root, static_cast<QWidget*>(frame), static_cast<QWidget*>(label)})
            QVERIFY(widget->styleSheet().isEmpty() && !underSheet(widget));
        QCOMPARE(tcUtilsStyleSheetWidget::styleSheet(frame), RedFrame);
        // The reader gives a widget's own sheet, not the one of the frame around it.
        QCOMPARE(tcUtilsStyleSheetWidget::styleSheet(label), QString());

        QVERIFY(tcUtilsStyleSheetWidget::release(&root));
        QCOMPARE(root.styleSheet(), TallButton);
        QCOMPARE(frame->styleSheet(), RedFrame);
        QCOMPARE(tcUtilsStyleSheetWidget::styleSheet(frame), RedFrame);
        // The label has no sheet itself; it comes under the style sheet style through its frame.
        QVERIFY(underSheet(label));
        // Released once; what comes later is set at once.
        QVERIFY(!tcUtilsStyleSheetWidget::release(&root));
        tcUtilsStyleSheetWidget::set(label, RedFrame);
        QCOMPARE(label->styleSheet(), RedFrame);
    }

    void whatIsSetWhile_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("innerHeld");
        QTest::addColumn<QString>("afterRelease");
        QTest::newRow("no hold: set at once") << false << false << false << RedFrame;
        QTest::newRow("held, then cleared: nothing to set") << true << true << false << QString();
        // Both root and inner are held: releasing root leaves the frame without its sheet, and
        // only the release of inner sets it.
        QTest::newRow("inside a root still held: waits for that one") << true << false << true << QString();
    }
    void whatIsSetWhile()
    {
        QFETCH(bool, held);
        QFETCH(bool, cleared);
        QFETCH(bool, innerHeld);
        QFETCH(QString, afterRelease);
        QWidget root;
        auto* inner = new QWidget(&root);
        auto* frame = new QFrame(inner);
        if (held)
            tcUtilsStyleSheetWidget::holdUntilShown(&root);
        if (innerHeld)
            tcUtilsStyleSheetWidget::holdUntilShown(inner);
        tcUtilsStyleSheetWidget::set(frame, RedFrame);
        if (cleared)
            tcUtilsStyleSheetWidget::set(frame, QString());
        // The result tells whether there was a hold, not whether a sheet was set: in the cleared
        // row it is true although nothing is left to set.
        QCOMPARE(tcUtilsStyleSheetWidget::release(&root), held);
        QCOMPARE(frame->styleSheet(), afterRelease);
        QCOMPARE(underSheet(frame), !afterRelease.isEmpty());
        if (innerHeld) {
            QVERIFY(tcUtilsStyleSheetWidget::release(inner));
            QCOMPARE(frame->styleSheet(), RedFrame);
        }
    }

    // A root put under a styled widget before its release: the sheets reach
    // the widgets in it that were polished before (a size hint polishes).
    void releasedUnderAStyledWidget()
    {
        QWidget outer;
        // The outer sheet puts the frame under the style sheet style from the start, so the
        // release cannot count on a change of style to bring in the new rules.
        outer.setStyleSheet(TallButton);
        auto* root = new QWidget(&outer);
        auto* frame = new QFrame(root);
        frame->setGeometry(0, 0, 40, 40);
        tcUtilsStyleSheetWidget::holdUntilShown(root);
        tcUtilsStyleSheetWidget::set(root, RedFrame);
        // Qt polishes a widget once on this path; doing it before the release means the red rule
        // arrives at an already polished frame.
        frame->ensurePolished();
        QVERIFY(tcUtilsStyleSheetWidget::release(root));
        // The point is the middle of the 40 by 40 frame; grab() renders the widget without its
        // window being shown.
        QCOMPARE(frame->grab().toImage().pixelColor(20, 20), QColor(Qt::red));
    }

    // A held widget shown with its window, without a call of its own,
    // takes its sheets when it shows.
    void releasedWhenShownWithItsWindow()
    {
        QWidget window;
        auto* page = new QWidget(&window);
        auto* frame = new QFrame(page);
        frame->setGeometry(0, 0, 40, 40);
        // The hold is on a child page, not on the window, and the test never calls release:
        // showing the window has to be enough.
        tcUtilsStyleSheetWidget::holdUntilShown(page);
        tcUtilsStyleSheetWidget::set(frame, RedFrame);
        window.resize(60, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(frame->styleSheet(), RedFrame);
        VEK_TRY_COMPARE(frame->grab().toImage().pixelColor(20, 20), QColor(Qt::red));
    }

    // A container declares its combined sheet before the widgets in it are
    // built: a widget given one of its parts gets none of its own, at any
    // depth and in a held window too, yet the reader gets what applies.
    void combinedContainerSheet_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("held");
        // What Qt's own property holds after the showing. It is empty for a part of the combined
        // sheet, while the reader still returns the sheet that was given.
        QTest::addColumn<QString>("own");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("a part, in the container") << GreenLabel << 1 << false << QString() << QColor(Qt::green);
        QTest::newRow("a part, deeper in it") << GreenLabel << 3 << false << QString() << QColor(Qt::green);
        QTest::newRow("a part, in a held window") << GreenLabel << 2 << true << QString() << QColor(Qt::green);
        QTest::newRow("another sheet: its own") << BlueLabel << 1 << false << BlueLabel << QColor(Qt::blue);
        QTest::newRow("another sheet, held: its own once shown") << BlueLabel << 2 << true << BlueLabel
                                                                 << QColor(Qt::blue);
    }
    void combinedContainerSheet()
    {
        QFETCH(QString, sheet);
        QFETCH(int, depth);
        QFETCH(bool, held);
        QFETCH(QString, own);
        QFETCH(QColor, colour);
        QWidget window;
        if (held)
            tcUtilsStyleSheetWidget::holdUntilShown(&window);
        auto* container = new QFrame(&window);
        container->setGeometry(0, 0, 60, 60);
        // The list names the sheets already contained in the combined one. It has to be declared
        // before the label gets its sheet, as that is when a part is recognised in the rows
        // without a hold.
        tcUtilsStyleSheetWidget::setCombined(container, RedFrame + QLatin1Char('\n') + GreenLabel,
                                             {RedFrame, GreenLabel});
        QWidget* parent = container;
        // Depth 1 puts the label straight into the container; depth 3 runs the loop twice and puts
        // two plain widgets in between.
        for (int i = 1; i < depth; ++i)
            parent = new QWidget(parent);
        auto* label = new QLabel(parent);
        label->setGeometry(0, 0, 40, 40);
        tcUtilsStyleSheetWidget::set(label, sheet);

        // Read before the window is shown, so in the held rows the answer comes from the
        // remembered sheet.
        QCOMPARE(tcUtilsStyleSheetWidget::styleSheet(label), sheet);
        QCOMPARE(tcUtilsStyleSheetWidget::styleSheet(container), RedFrame + QLatin1Char('\n') + GreenLabel);
        window.resize(60, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->styleSheet(), own);
        QCOMPARE(container->styleSheet(), RedFrame + QLatin1Char('\n') + GreenLabel);
        QCOMPARE(tcUtilsStyleSheetWidget::styleSheet(label), sheet);
        // In the blue rows the label's own sheet wins over the container's green rule for the same
        // property.
        QCOMPARE(label->grab().toImage().pixelColor(20, 20), colour);
        // Cleared, it takes the container's rules only.
        tcUtilsStyleSheetWidget::set(label, QString());
        QVERIFY(label->styleSheet().isEmpty());
        QVERIFY(tcUtilsStyleSheetWidget::styleSheet(label).isEmpty());
        QCOMPARE(label->grab().toImage().pixelColor(20, 20), QColor(Qt::green));
    }

    // A sheet's rules named for widgets below another: every selector of
    // every rule, comments left out.
    void scopedSheet_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("scoped");
        // The prefix goes in front of a selector as it is, so it brings its own trailing space or
        // combinator, and each scoped rule ends with a line break.
        QTest::newRow("one rule") << "QListView { color: red; }" << "QComboBox "
                                  << "QComboBox QListView { color: red; }\n";
        QTest::newRow("rules, sub-controls and states")
                << "QListView {\n  a: b;\n}\nQListView::item:hover { c: d; }"
                << "QComboBox " << "QComboBox QListView {\n  a: b;\n}\nQComboBox QListView::item:hover { c: d; }\n";
        // Each selector between the commas needs the prefix; with one prefix for the whole list,
        // QLabel:disabled would match outside the panel too.
        QTest::newRow("a selector list") << "QLabel, QLabel:disabled { e: f; }" << ".Vek--Panel > "
                                         << ".Vek--Panel > QLabel, .Vek--Panel > QLabel:disabled { e: f; }\n";
        // The braces inside the comment must not be taken for a rule, and neither comment appears
        // in the result.
        QTest::newRow("comments, braces in them too") << "/* a { list } */\nQLabel { g: h; } /* end */"
                                                      << "QFrame " << "QFrame QLabel { g: h; }\n";
        QTest::newRow("empty") << QString() << "QFrame " << QString();
    }
    void scopedSheet()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, prefix);
        QFETCH(QString, scoped);
        QCOMPARE(tcUtilsStyleSheetWidget::scoped(sheet, prefix), scoped);
    }

    // A dialog takes its sheets before Qt sizes it for its first showing.
    void dialogTakesItsSheetsWhenShown()
    {
        CountingDialog dialog;
        auto* frame = new QFrame(&dialog);
        frame->setFixedSize(40, 40);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(dialog.m_button);
        layout->addWidget(frame);
        tcUtilsStyleSheetWidget::set(&dialog, TallButton);
        tcUtilsStyleSheetWidget::set(frame, RedFrame);
        // The test made no hold of its own, so this shows that the dialog holds its sheets from
        // the start.
        QVERIFY(!underSheet(dialog.m_button));
        // The natural height is below 80, so a height of 80 or more further down can only come
        // from the sheet.
        QVERIFY(dialog.m_button->sizeHint().height() < 80);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.m_sheetsSet, 1);
        QVERIFY(dialog.m_buttonHeightThen >= 80);
        QCOMPARE(dialog.m_button->height(), dialog.m_buttonHeightThen);
        // Button and frame are stacked, so the dialog needs at least 80 + 40 pixels; sized before
        // its sheets were set, it could come out too low.
        QVERIFY(dialog.height() >= 80 + 40);
        QCOMPARE(frame->grab().toImage().pixelColor(20, 20), QColor(Qt::red));

        // Showing the dialog again must not set the sheets or call the hook a second time.
        dialog.hide();
        dialog.show();
        QCOMPARE(dialog.m_sheetsSet, 1);
        dialog.hide();
    }
};

QTEST_MAIN(tst_tcUtilsStyleSheetWidget)
#include "tst_tcUtilsStyleSheetWidget.moc"
