/*
 * Qt Test cases for combo boxes that select a row by a value and report the value of the row they
 * land on, together with the variant-row model and the pop-up view. One four-row model, with 20
 * deliberately held twice, feeds the look-up, proxy and highlight tests, while the variant-list
 * tests append rows of unequal length. Signal spies count or capture the emissions, so where a spy
 * is created decides what it sees. Each test builds its own boxes and models, so no state passes
 * between them.
 */
#include "common/widgets/models/tcModelTableVariantList.h"
#include "common/widgets/models/tcProxyComboBox.h"
#include "common/utils/tcUtilsComboBoxDecorator.h"
#include "common/widgets/controls/tcComboBoxStandardItemModel.h"
#include "common/widgets/controls/tcComboBoxVariantList.h"
#include "common/widgets/controls/tcComboBoxView.h"

#include <QIdentityProxyModel>
#include <QListView>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QtTest>

using namespace Vek;

namespace {

// Its colour differs from the (9, 9, 9) set on row 0 in the view test, so reading (1, 2, 3) back
// proves that the decorator supplied it.
class Decorator : public tcUtilsComboBoxDecorator
{
public:
    QColor itemColor() const override { return QColor(1, 2, 3); }
};

// Rows (text, value): "a" 10, "b" 20, "c" 20, "d" 40.
QStandardItemModel* standardModel(QObject* parent)
{
    // The parent owns the model; the tests pass the box, so both go together.
    auto* model = new QStandardItemModel(parent);
    const int values[] = {10, 20, 20, 40};
    for (int i = 0; i < 4; ++i) {
        auto* value = new QStandardItem;
        value->setData(values[i], Qt::DisplayRole);
        // A text unique to each row under role 258 (Qt::UserRole + 2), so that a look-up by this
        // role can tell rows 1 and 2 apart although both show 20.
        value->setData(QStringLiteral("user%1").arg(i), Qt::UserRole + 2);
        model->appendRow({new QStandardItem(QString(QLatin1Char('a' + i))), value});
    }
    return model;
}

} // namespace

class tst_tcComboBoxes : public QObject
{
    Q_OBJECT
private slots:
    void variantListModel()
    {
        // Only real changes are announced: clearing the empty model gives no signal, the two
        // appends bring the count to 2 and the final clear to 3.
        tcModelTableVariantList model;
        QSignalSpy changed(&model, &tcModelTableVariantList::signalModelChanged);
        model.clear();
        QCOMPARE(changed.count(), 0);
        model.appendRow({QStringLiteral("HDMI"), 2});
        model.appendRow({QStringLiteral("short")});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.row(0), (QList<QVariant>{QStringLiteral("HDMI"), 2}));
        // A row number past the end gives an empty list.
        QVERIFY(model.row(5).isEmpty());
        // With two columns the one-cell row has no value in column 1, so the model answers with an
        // invalid variant there.
        model.setColumnCount(2);
        QCOMPARE(model.data(model.index(0, 1)), QVariant(2));
        QVERIFY(!model.data(model.index(1, 1)).isValid());
        QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
        // Row headers count from 1, so row 0 reads 1.
        QCOMPARE(model.headerData(0, Qt::Vertical), QVariant(1));
        model.clear();
        QCOMPARE(changed.count(), 3);
        QCOMPARE(model.rowCount(), 0);
    }

    // Value by column and role, the first match wins, no match is silent.
    void standardItemModelSetValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("index");
        QTest::newRow("value 40") << QVariant(40) << 1 << int(Qt::DisplayRole) << 3;
        QTest::newRow("two rows hold 20: the first") << QVariant(20) << 1 << int(Qt::DisplayRole) << 1;
        // Index 0 means "not moved" here, because the box already stands on row 0 before the value
        // is set.
        QTest::newRow("no row holds 99") << QVariant(99) << 1 << int(Qt::DisplayRole) << 0;
        QTest::newRow("column 0 by text") << QVariant(QStringLiteral("c")) << 0 << int(Qt::DisplayRole) << 2;
        QTest::newRow("user role 258") << QVariant(QStringLiteral("user3")) << 1 << int(Qt::UserRole + 2) << 3;
    }
    void standardItemModelSetValue()
    {
        QFETCH(QVariant, value);
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(int, index);
        tcComboBoxStandardItemModel box;
        box.setModel(standardModel(&box));
        // Column and role come before setValue(), which searches by them.
        box.setColumn(column);
        box.setRole(role);
        QCOMPARE(box.currentIndex(), 0);
        // Created after the model is set, so the initial selection of row 0 is not counted.
        QSignalSpy values(&box, &tcComboBoxStandardItemModel::signalValueChanged);
        box.setValue(value);
        QCOMPARE(box.currentIndex(), index);
        // A match emits once and carries the value that was searched for: 20 lands on row 1 and
        // reports 20. Without a match the box stays on row 0 and emits nothing.
        QCOMPARE(values.count(), index == 0 ? 0 : 1);
        if (index != 0)
            QCOMPARE(values.first().first(), value);
    }

    void standardItemModelThroughProxyAndClearing()
    {
        // Neither column nor role is set, so the box's defaults have to find 40 in the second
        // column, and through a proxy instead of the standard item model itself.
        tcComboBoxStandardItemModel box;
        auto* proxy = new QSortFilterProxyModel(&box);
        proxy->setSourceModel(standardModel(&box));
        box.setModel(proxy);
        box.setValue(40);
        QCOMPARE(box.currentIndex(), 3);
        QSignalSpy values(&box, &tcComboBoxStandardItemModel::signalValueChanged);
        // Index -1 has no row to read a value from, so leaving row 3 this way is not announced.
        box.setCurrentIndex(-1);
        QCOMPARE(values.count(), 0);

        // Another model class: neither selects nor emits.
        tcComboBoxStandardItemModel other;
        other.setModel(new QStringListModel({"a", "b"}, &other));
        QSignalSpy otherValues(&other, &tcComboBoxStandardItemModel::signalValueChanged);
        // The box starts on row 0, so index 0 afterwards shows that "b" was not looked up.
        // Selecting by index still works, only without a value signal.
        other.setValue(QStringLiteral("b"));
        QCOMPARE(other.currentIndex(), 0);
        other.setCurrentIndex(1);
        QCOMPARE(otherValues.count(), 0);
    }

    // Plain values match as variants; an empty model does nothing.
    void variantListPlainValues()
    {
        tcComboBoxVariantList box;
        tcModelTableVariantList list;
        box.setModel(&list);
        QSignalSpy values(&box, &tcComboBoxVariantList::signalValueChanged);
        // There is no row to select yet, so the index stays at -1.
        box.setValue(3);
        QCOMPARE(box.currentIndex(), -1);
        list.appendRow({QStringLiteral("zero"), 0});
        list.appendRow({QStringLiteral("short")});
        list.appendRow({QStringLiteral("two"), QStringLiteral("x")});
        // The search has to get past the integer 0 and the row without a second cell before it
        // meets "x" in row 2.
        box.setValue(QStringLiteral("x"));
        QCOMPARE(box.currentIndex(), 2);
        // Only the last emission is read, so signals caused by appending rows do not matter.
        QCOMPARE(values.last().first(), QVariant(QStringLiteral("x")));
        // A short row gives an invalid value.
        box.setCurrentIndex(1);
        QVERIFY(!values.last().first().isValid());
    }

    // The pop-up list carries its name and paints the current row in the
    // decorator's colour; without a decorator the source's own colour.
    void viewHighlightsTheCurrentRow()
    {
        tcComboBoxView box;
        QCOMPARE(box.listView()->objectName(), QStringLiteral("comboboxlistview"));
        QStandardItemModel* model = standardModel(&box);
        model->item(0, 0)->setForeground(QColor(9, 9, 9));
        box.setModel(model);
        // The box is given the source model but exposes its proxy, which is where the highlight is
        // added.
        QCOMPARE(box.model(), static_cast<QAbstractItemModel*>(box.proxy()));
        QCOMPARE(box.count(), 4);
        // Row 0 is current at this point, yet keeps its own colour, since no decorator is set.
        QCOMPARE(box.model()->data(box.model()->index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(9, 9, 9));

        Decorator decorator;
        box.setDecorator(&decorator);
        // Row 2 becomes current and takes the decorator's colour; row 0, no longer current, still
        // shows the source's brush.
        box.setCurrentIndex(2);
        QCOMPARE(box.model()->data(box.model()->index(2, 0), Qt::ForegroundRole).value<QColor>(), QColor(1, 2, 3));
        QCOMPARE(box.model()->data(box.model()->index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(9, 9, 9));
    }
};

// Creates the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_tcComboBoxes)
#include "tst_tcComboBoxes.moc"
