/*
 * Checks a file selection row: its named children, their order and sizes, and the way its buttons
 * lead to overridable handlers. One test inspects the built widgets and sets path and texts; the
 * other clicks the buttons of a counting subclass, then calls the base class's handlers directly
 * to show that they leave the path alone.
 */
#include "common/widgets/controls/tcFileSelector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace Vek;

namespace {

// Counts what the buttons reach.
class tcFileSelectorProbe : public tcFileSelector
{
public:
    using tcFileSelector::tcFileSelector;
    // Both overrides only count, so a count of 1 shows that the button's click was dispatched to
    // the subclass.
    void slotDialog() override { ++dialogs; }
    void slotClear() override { ++clears; }
    int dialogs = 0;
    int clears = 0;
};

} // namespace

class tst_tcFileSelector : public QObject
{
    Q_OBJECT
private slots:
    // The children other code finds by name, in their places.
    void buildsTheRow()
    {
        tcFileSelector selector(nullptr);
        auto* layout = qobject_cast<QHBoxLayout*>(selector.layout());
        QVERIFY(layout);
        // Listed in layout order: the position in this list is also the index expected in the
        // layout.
        const QStringList names{"label", "lineedit", "button", "buttonclear"};
        for (int i = 0; i < names.size(); ++i) {
            QWidget* child = selector.findChild<QWidget*>(names.at(i));
            QVERIFY2(child, qPrintable(names.at(i)));
            QCOMPARE(layout->indexOf(child), i);
        }
        auto* label = selector.findChild<QLabel*>("label");
        auto* field = selector.findChild<QLineEdit*>("lineedit");
        auto* button = selector.findChild<QToolButton*>("button");
        auto* clear = selector.findChild<QToolButton*>("buttonclear");
        QCOMPARE(label->text(), QStringLiteral("File:"));
        // Equal minimum and maximum fix the label at 80 pixels, whatever its text.
        QCOMPARE(label->minimumWidth(), 80);
        QCOMPARE(label->maximumWidth(), 80);
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(field->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(button->text(), QStringLiteral("..."));
        QCOMPARE(button->size(), QSize(30, 30));
        QCOMPARE(clear->maximumSize(), QSize(30, 30));
        // Children of a window that is not shown are never visible, so the check on the clear
        // button means something only after show().
        selector.show();
        QVERIFY(!clear->isVisible());

        selector.setPath(QStringLiteral("/tmp/a.wntf"));
        QCOMPARE(field->text(), QStringLiteral("/tmp/a.wntf"));
        QCOMPARE(selector.path(), QStringLiteral("/tmp/a.wntf"));
        // Only the first text is used, for the label; an empty list blanks it.
        selector.setTexts({QStringLiteral("Firmware file:"), QStringLiteral("ignored")});
        QCOMPARE(label->text(), QStringLiteral("Firmware file:"));
        selector.setTexts({});
        QCOMPARE(label->text(), QString());
    }

    void buttonsReachTheVirtualSlots()
    {
        tcFileSelectorProbe probe(nullptr);
        probe.show();
        QTest::mouseClick(probe.findChild<QToolButton*>("button"), Qt::LeftButton);
        QCOMPARE(probe.dialogs, 1);
        // The clear button is hidden by default, so it is triggered with click(), which does not
        // need a visible widget as a simulated mouse click does.
        probe.findChild<QToolButton*>("buttonclear")->click();
        QCOMPARE(probe.clears, 1);
        // The base does nothing.
        tcFileSelector plain(nullptr);
        // A path set beforehand would reveal a base handler that changes or clears it.
        plain.setPath(QStringLiteral("x"));
        plain.slotDialog();
        plain.slotClear();
        QCOMPARE(plain.path(), QStringLiteral("x"));
    }
};

QTEST_MAIN(tst_tcFileSelector)
#include "tst_tcFileSelector.moc"
