/*
 * Checks that style sheets given to widgets under a held root are kept aside and reach the widgets
 * only when that root is released or shown. The usual path is to hold a root, set sheets through
 * tcUtilsStyleSheetHold, confirm that the widgets themselves are untouched, then release or show
 * and compare what Qt reports or paints. The hold has to come before the sheets, because a sheet
 * set with no hold is applied at once. Child widgets belong to a root on the stack and are deleted
 * with it.
 */
#include "common/widgets/dialogs/tcDialog.h"
#include "common/widgets/utils/tcUtilsStyleSheetHold.h"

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

// One sheet shows in the colour of a pixel and the other in a size hint, so the tests can observe
// painting and layout separately.
const QString RedFrame = QStringLiteral("QFrame { background-color: #ff0000; }");
const QString TallButton = QStringLiteral("QPushButton { min-height: 80px; }");

// Qt gives a widget a QStyleSheetStyle once a sheet applies to it or to an ancestor, so the class
// name tells whether a sheet has reached the widget even when its own styleSheet() is empty.
bool underSheet(const QWidget* pWidget)
{
    return pWidget->style()->inherits("QStyleSheetStyle");
}

// A dialog that counts the calls after its sheets are set.
class CountingDialog : public tcDialog
{
public:
    int m_sheetsSet = 0;
    int m_buttonHeightThen = 0;
    // Exists from construction as a child of the dialog, which deletes it; a layout added later
    // only places it.
    QPushButton* m_button = new QPushButton(QStringLiteral("OK"), this);

protected:
    void styleSheetsSet() override
    {
        ++m_sheetsSet;
        // Records whether the sheet already counts at the moment of this call: the hint is at
        // least 80 with TallButton and below that without it.
        m_buttonHeightThen = m_button->sizeHint().height();
    }
};

} // namespace

class tst_tcUtilsStyleSheetHold : public QObject
{
    Q_OBJECT
private slots:
    void heldUntilReleased()
    {
        QWidget root;
        auto* frame = new QFrame(&root);
        auto* label = new QLabel(frame);
        tcUtilsStyleSheetHold::holdUntilShown(&root);
        tcUtilsStyleSheetHold::setStyleSheet(frame, RedFrame);
        tcUtilsStyleSheetHold::setStyleSheet(&root, TallButton);

        // An empty styleSheet() shows that the widget got no sheet of its own, and underSheet()
        // that it inherited none; label can only be caught by the second, as it has not been given
        // a sheet yet.
        for (QWidget* widget : {&root, static_cast<QWidget*>(frame), static_cast<QWidget*>(label)})
            QVERIFY(widget->styleSheet().isEmpty() && !underSheet(widget));
        QCOMPARE(tcUtilsStyleSheetHold::styleSheet(frame), RedFrame);
        // The lookup gives a widget's own sheet, not an inherited one: label sits inside frame and
        // still yields an empty string.
        QCOMPARE(tcUtilsStyleSheetHold::styleSheet(label), QString());

        QVERIFY(tcUtilsStyleSheetHold::release(&root));
        QCOMPARE(root.styleSheet(), TallButton);
        QCOMPARE(frame->styleSheet(), RedFrame);
        QCOMPARE(tcUtilsStyleSheetHold::styleSheet(frame), RedFrame);
        // label changes style here only through the sheets of its ancestors.
        QVERIFY(underSheet(label));
        // Released once; what comes later is set at once.
        QVERIFY(!tcUtilsStyleSheetHold::release(&root));
        tcUtilsStyleSheetHold::setStyleSheet(label, RedFrame);
        QCOMPARE(label->styleSheet(), RedFrame);
    }

    void whatIsSetWhile_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("innerHeld");
        // The sheet of frame itself once root has been released, before any release of inner.
        QTest::addColumn<QString>("afterRelease");
        QTest::newRow("no hold: set at once") << false << false << false << RedFrame;
        QTest::newRow("held, then cleared: nothing to set") << true << true << false << QString();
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
            tcUtilsStyleSheetHold::holdUntilShown(&root);
        if (innerHeld)
            tcUtilsStyleSheetHold::holdUntilShown(inner);
        tcUtilsStyleSheetHold::setStyleSheet(frame, RedFrame);
        if (cleared)
            tcUtilsStyleSheetHold::setStyleSheet(frame, QString());
        // The result tells whether root was held, not whether a sheet was waiting: the cleared row
        // still expects true, and only the row without a hold expects false.
        QCOMPARE(tcUtilsStyleSheetHold::release(&root), held);
        QCOMPARE(frame->styleSheet(), afterRelease);
        QCOMPARE(underSheet(frame), !afterRelease.isEmpty());
        if (innerHeld) {
            // The release of root left this sheet waiting under inner, so it takes a second
            // release to hand it to frame.
            QVERIFY(tcUtilsStyleSheetHold::release(inner));
            QCOMPARE(frame->styleSheet(), RedFrame);
        }
    }

    // A root put under a styled widget before its release: the sheets reach
    // the widgets in it that were polished before (a size hint polishes).
    void releasedUnderAStyledWidget()
    {
        QWidget outer;
        outer.setStyleSheet(TallButton);
        auto* root = new QWidget(&outer);
        auto* frame = new QFrame(root);
        frame->setGeometry(0, 0, 40, 40);
        tcUtilsStyleSheetHold::holdUntilShown(root);
        tcUtilsStyleSheetHold::setStyleSheet(root, RedFrame);
        // Polishes frame while only the sheet of outer applies, so the release has to reach a
        // widget that Qt already counts as polished.
        frame->ensurePolished();
        QVERIFY(tcUtilsStyleSheetHold::release(root));
        // Samples the middle of the 40x40 frame, since the sheet is set on root and frame's own
        // styleSheet() would not show whether it arrived.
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
        tcUtilsStyleSheetHold::holdUntilShown(page);
        tcUtilsStyleSheetHold::setStyleSheet(frame, RedFrame);
        window.resize(60, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(frame->styleSheet(), RedFrame);
        VEK_TRY_COMPARE(frame->grab().toImage().pixelColor(20, 20), QColor(Qt::red));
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
        // No holdUntilShown() comes first: the dialog holds its sheets all the same, as the two
        // checks before show() confirm.
        tcUtilsStyleSheetHold::setStyleSheet(&dialog, TallButton);
        tcUtilsStyleSheetHold::setStyleSheet(frame, RedFrame);
        QVERIFY(!underSheet(dialog.m_button));
        QVERIFY(dialog.m_button->sizeHint().height() < 80);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.m_sheetsSet, 1);
        QVERIFY(dialog.m_buttonHeightThen >= 80);
        // Equal heights mean that the layout placed the button by the styled hint already in force
        // when styleSheetsSet() ran.
        QCOMPARE(dialog.m_button->height(), dialog.m_buttonHeightThen);
        // The button's 80 and the frame's fixed 40 make at least 120; margins and spacing can only
        // add to that.
        QVERIFY(dialog.height() >= 80 + 40);
        QCOMPARE(frame->grab().toImage().pixelColor(20, 20), QColor(Qt::red));

        dialog.hide();
        dialog.show();
        // Showing the dialog again must not set the sheets a second time, so the count stays at 1.
        QCOMPARE(dialog.m_sheetsSet, 1);
        dialog.hide();
    }
};

QTEST_MAIN(tst_tcUtilsStyleSheetHold)
#include "tst_tcUtilsStyleSheetHold.moc"
