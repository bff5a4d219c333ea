/*
 * Applies lists of palette items to a bare QPalette and to a widget, then reads single colour
 * groups back to see what changed and what did not. Each test starts from a palette whose Window
 * colour is known. The order of the list matters, because a later item overwrites an earlier one
 * for the same role and group. The widget test needs a QApplication, which QTEST_MAIN creates.
 */
#include "common/utils/tcPaletteItem.h"
#include "common/utils/tcUtilsApplication.h"

#include <QWidget>
#include <QtTest>

using namespace Vek;

namespace {

const QColor Base(10, 20, 30);
const QColor Changed(200, 100, 50);

// A palette whose Window role is Base in every group.
QPalette basePalette()
{
    QPalette palette;
    // Setting each group explicitly makes an untouched one recognisable, whatever the platform's
    // default palette looks like.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        palette.setBrush(group, QPalette::Window, Base);
    return palette;
}

} // namespace

class tst_tcPaletteItem : public QObject
{
    Q_OBJECT
private slots:
    void onlyTheGroupsOfTheMaskChange_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("inactive");
        // The mask is a sum of 1 for Active, 2 for Disabled and 4 for Inactive, so 5 leaves
        // Disabled at Base. These are not the QPalette::ColorGroup values, which count 0, 1, 2.
        QTest::newRow("active only") << 1 << true << false << false;
        QTest::newRow("disabled only") << 2 << false << true << false;
        QTest::newRow("inactive only") << 4 << false << false << true;
        QTest::newRow("active and inactive") << 5 << true << false << true;
        QTest::newRow("all three") << 7 << true << true << true;
        QTest::newRow("none") << 0 << false << false << false;
    }
    void onlyTheGroupsOfTheMaskChange()
    {
        QFETCH(int, groups);
        QFETCH(bool, active);
        QFETCH(bool, disabled);
        QFETCH(bool, inactive);

        QPalette palette = basePalette();
        tcPaletteItem item(QPalette::Window, groups, Changed);
        tcUtilsApplication::applyPalette(palette, {&item});

        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), active ? Changed : Base);
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Window), disabled ? Changed : Base);
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Window), inactive ? Changed : Base);
    }

    void brushUsedWithoutColorLaterItemsWinAndNullItemsAreSkipped()
    {
        QPalette palette = basePalette();
        tcPaletteItem patterned(QPalette::Window, Changed);
        // With the flag off the item applies m_brush, and the colour given to the constructor is
        // ignored.
        patterned.m_useColor = false;
        patterned.m_brush = QBrush(Qt::green, Qt::Dense4Pattern);
        tcPaletteItem first(QPalette::Text, Qt::red);
        // first names no groups and reaches Disabled too; second then repaints Active alone,
        // leaving Disabled red.
        tcPaletteItem second(QPalette::Text, tcPaletteItem::Group_Active, Qt::blue);

        tcUtilsApplication::applyPalette(palette, {&patterned, nullptr, &first, &second});

        QCOMPARE(palette.brush(QPalette::Inactive, QPalette::Window), QBrush(Qt::green, Qt::Dense4Pattern));
        QCOMPARE(palette.color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor(Qt::red));
        QCOMPARE(palette.brush(QPalette::Active, QPalette::Text).style(), Qt::SolidPattern);
    }

    void widgetPalette()
    {
        QWidget widget;
        widget.setPalette(basePalette());
        tcPaletteItem item(QPalette::Window, tcPaletteItem::Group_Disabled, Changed);
        tcUtilsApplication::applyWidgetPalette(&widget, {&item});
        QCOMPARE(widget.palette().color(QPalette::Disabled, QPalette::Window), Changed);
        QCOMPARE(widget.palette().color(QPalette::Active, QPalette::Window), Base);

        // A null widget must be ignored; returning without a crash is the whole check.
        tcUtilsApplication::applyWidgetPalette(nullptr, {&item});
    }
};

QTEST_MAIN(tst_tcPaletteItem)
#include "tst_tcPaletteItem.moc"
