/*
 * Links the current row of a combo box to a value in one column of a tcModelTableVariantList.
 * setValue() scans the rows with matches() and makes the first hit current; the index change then
 * runs slotIndexChanged(), which emits the cell as it is stored, so a caller that set an
 * enumeration may get back the int held in the row. The proxies are walked anew at each call, so a
 * model set later needs no further wiring.
 */
#include "common/widgets/controls/tcComboBoxVariantList.h"

#include "common/converters/tcAbstractConverter.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/widgets/models/tcModelTableVariantList.h"
#include "common/utils/tcLog.h"

#include <QAbstractProxyModel>
#include <QMetaType>

namespace Vek {

tcComboBoxVariantList::tcComboBoxVariantList(QWidget* parent) : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &tcComboBoxVariantList::slotIndexChanged);
}

void tcComboBoxVariantList::setColumn(int column)
{
    m_column = column;
}

int tcComboBoxVariantList::column() const
{
    return m_column;
}

tcModelTableVariantList* tcComboBoxVariantList::sourceVariantList() const
{
    QAbstractItemModel* current = model();
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(current))
        current = proxy->sourceModel();
    return qobject_cast<tcModelTableVariantList*>(current);
}

// Values that print alike count as equal: an enumeration value 2 finds a cell holding the int 2
// when its converter gives both the same text.
bool tcComboBoxVariantList::matches(const QVariant& value, const QVariant& cell)
{
    // The registered name of the value's own type: QVariant::type() reads
    // "UserType" for every enumeration and would never find its converter.
    const char* name = QMetaType::typeName(value.userType());
    const tcAbstractConverter* converter =
        name ? tcTrackerConverter::instance()->find(QString::fromLatin1(name)) : nullptr;
    // A missing cell is no value: a converter would print it as its default.
    if (converter && cell.isValid() && converter->toString(value) == converter->toString(cell))
        return true;
    // Reached as well when the converter's texts differ, so equal variants still match.
    return cell == value;
}

void tcComboBoxVariantList::setValue(const QVariant& rValue)
{
    const tcModelTableVariantList* list = sourceVariantList();
    if (!list)
        return;
    const int n = list->rowCount();
    for (int r = 0; r < n; ++r) {
        if (matches(rValue, list->row(r).value(m_column))) {
            setCurrentIndex(r);
            return;
        }
    }
}

void tcComboBoxVariantList::slotIndexChanged(int iIndex)
{
    TC_DEBUG("gui") << "SIC";
    const tcModelTableVariantList* list = sourceVariantList();
    // An index of -1 means no current row; the upper bound keeps row() within the list.
    if (!list || iIndex < 0 || iIndex >= list->rowCount())
        return;
    emit signalValueChanged(list->row(iIndex).value(m_column));
}

} // namespace Vek
