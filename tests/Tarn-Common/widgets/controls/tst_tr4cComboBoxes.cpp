/*
 * Checks how the application's combo boxes pick an entry by value and how the pop-up marks it in
 * orange. A value set on a box is compared with the values its model holds, through a converter
 * where the types differ, and the resulting current index tells a proxy which single row gets the
 * highlight colour. The tests share the converters and the style manager that are set up before
 * the first of them runs.
 */
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/utils/tr4cProxyComboBox.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/utils/tr4cUtilsComboBoxDecorator.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxStandardItemModel.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"
#include "common/widgets/controls/tcComboBoxVariantList.h"
#include "common/widgets/models/tcModelTableVariantList.h"

#include <QIdentityProxyModel>
#include <QListView>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

using namespace Vek;

namespace {

const QColor Orange(255, 132, 0);

// The frame formats as the frame-format control lists them: text and the
// format's number as a plain int.
void fillFormats(tcModelTableVariantList& list)
{
    const char* texts[] = {"4:3 Zoom", "4:3 Anamorphic", "4:3 Letterbox", "16:9 Zoom", "16:9 Anamorphic", "16:9 Letterbox"};
    // Row number and value are both i, so an expected index in the tests is also the expected
    // value.
    for (int i = 0; i < 6; ++i)
        list.appendRow({QString::fromLatin1(texts[i]), i});
}

QColor foreground(const QAbstractItemModel* model, int row)
{
    const QVariant value = model->data(model->index(row, 0), Qt::ForegroundRole);
    // A row without a usable colour gives an invalid QColor, which never equals Orange, so callers
    // can compare directly.
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

} // namespace

class tst_tr4cComboBoxes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The enumeration rows depend on these converters, so they must be registered before any
        // setValue().
        tr4cUtilsApplication::registerConverters();
        // The test object is the parent and deletes the style manager; cleanupTestCase() takes it
        // out of the tracker before that.
        m_style = new tr4cManagerStyle_Tarn(this);
        tr4cTrackerManagers::instance()->setManagerStyle(m_style);
    }
    void cleanupTestCase()
    {
        tr4cTrackerManagers::instance()->setManagerStyle(nullptr);
    }

    // An enumeration value finds the row that holds its number as an int,
    // through the converter of its registered type, behind two proxies.
    void enumerationMatchesIntThroughConverter_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("16:9 Zoom") << QVariant::fromValue(tr4cTypes::FrameFormat_169_Zoom) << 3;
        QTest::newRow("4:3 Anamorphic") << QVariant::fromValue(tr4cTypes::FrameFormat_43_Anamorphic) << 1;
        QTest::newRow("plain int") << QVariant(5) << 5;
        QTest::newRow("no such row") << QVariant(42) << 0;
        // The text of row 3 is not its value: matching goes by the number, so the string finds
        // nothing and the box stays at index 0.
        QTest::newRow("another enumeration's name") << QVariant(QStringLiteral("16:9 Zoom")) << 0;
    }
    void enumerationMatchesIntThroughConverter()
    {
        QFETCH(QVariant, value);
        QFETCH(int, index);
        tcModelTableVariantList list;
        fillFormats(list);
        // No sort or filter is set, so the proxy keeps the source's row order and the expected
        // indices hold.
        QSortFilterProxyModel inner;
        inner.setSourceModel(&list);
        QIdentityProxyModel outer;
        outer.setSourceModel(&inner);
        tcComboBoxVariantList box;
        box.setModel(&outer);
        // QComboBox selects the first entry by itself when it gets a filled model; the spy is
        // created later so that this is not counted.
        QCOMPARE(box.currentIndex(), 0);

        QSignalSpy values(&box, &tcComboBoxVariantList::signalValueChanged);
        box.setValue(value);
        QCOMPARE(box.currentIndex(), index);
        QCOMPARE(values.count(), index == 0 ? 0 : 1);
        // Staying at index 0 is no change and records no signal, and first() needs an entry.
        if (index != 0)
            QCOMPARE(values.first().first(), QVariant(index));
    }

    // The application's box: with the host's signals blocked the current
    // entry and the pop-up's orange row both follow, and nothing is emitted.
    void blockedSetValueMovesTheHighlight()
    {
        tcModelTableVariantList list;
        fillFormats(list);
        tr4cComboBoxVariantList box;
        box.setSourceModel(&list);
        QCOMPARE(box.model(), static_cast<QAbstractItemModel*>(box.proxy()));
        QCOMPARE(foreground(box.model(), 0), Orange);

        QSignalSpy values(&box, &tcComboBoxVariantList::signalValueChanged);
        // While blocked the box emits no currentIndexChanged either, so the highlight cannot rely
        // on that signal.
        box.blockSignals(true);
        box.setValue(QVariant::fromValue(tr4cTypes::FrameFormat_169_LetterBox));
        box.blockSignals(false);
        QCOMPARE(box.currentIndex(), 5);
        QCOMPARE(values.count(), 0);
        // Looks at all six rows, so a highlight left behind on row 0 would fail as well.
        for (int row = 0; row < 6; ++row)
            QCOMPARE(foreground(box.model(), row) == Orange, row == 5);

        // A user's choice emits once and moves the highlight too.
        box.setCurrentIndex(2);
        // The blocked call added nothing, so this single count belongs to setCurrentIndex().
        QCOMPARE(values.count(), 1);
        QCOMPARE(foreground(box.model(), 2), Orange);
        QVERIFY(foreground(box.model(), 5) != Orange);
    }

    void popupTakesTheListStyleSheet()
    {
        tr4cComboBoxVariantList variants;
        tr4cComboBoxStandardItemModel standard;
        QCOMPARE(variants.listView()->styleSheet(), m_style->styleSheetComboList());
        QCOMPARE(standard.listView()->styleSheet(), m_style->styleSheetComboList());
        QCOMPARE(variants.view(), static_cast<QAbstractItemView*>(variants.listView()));
    }

    // The standard-item box shows nothing until its source is set.
    void standardItemModelNeedsItsSource()
    {
        QStandardItemModel model;
        for (int i = 0; i < 3; ++i)
            model.appendRow({new QStandardItem(QStringLiteral("mode %1").arg(i)), new QStandardItem(QString::number(i * 10))});
        tr4cComboBoxStandardItemModel box;
        QVERIFY(box.model() != box.proxy());
        QCOMPARE(box.count(), 0);
        box.setSourceModel(&model);
        QCOMPARE(box.count(), 3);
        box.blockSignals(true);
        // The second column holds 0, 10 and 20, so the string 20 is the value of the third row,
        // index 2.
        box.setValue(QStringLiteral("20"));
        box.blockSignals(false);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(foreground(box.model(), 2), Orange);
    }

    // Only the current row is orange; the others keep the source's colour.
    void proxyPaintsOnlyTheCurrentRow()
    {
        QStandardItemModel model;
        for (int i = 0; i < 3; ++i) {
            auto* item = new QStandardItem(QString::number(i));
            item->setForeground(QColor(1, 1, 1));
            model.appendRow(item);
        }
        tr4cProxyComboBox proxy;
        proxy.setSourceModel(&model);
        // Before the first slotCurrentIndex() the proxy treats row 0 as current.
        QCOMPARE(foreground(&proxy, 0), Orange);
        proxy.slotCurrentIndex(2);
        QCOMPARE(foreground(&proxy, 2), Orange);
        QCOMPARE(proxy.data(proxy.index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(1, 1, 1));
        // The display text of row 1 passes through the proxy unchanged.
        QCOMPARE(proxy.data(proxy.index(1, 0)), QVariant(QStringLiteral("1")));
    }

    void decoratorGivesTheHighlight()
    {
        tr4cUtilsComboBoxDecorator decorator;
        QCOMPARE(decorator.itemColor(), QColor(255, 132, 0, 255));
    }

private:
    // Null until initTestCase(); popupTakesTheListStyleSheet() compares the pop-ups against its
    // style sheet.
    tr4cManagerStyle_Tarn* m_style = nullptr;
};

QTEST_MAIN(tst_tr4cComboBoxes)
#include "tst_tr4cComboBoxes.moc"
