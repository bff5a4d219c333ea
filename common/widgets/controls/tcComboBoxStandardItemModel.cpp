/*
 * Ties the current row of a combo box to the data in one cell of that row. A change of row reads
 * the cell and emits its data; setValue() goes the other way, and its setCurrentIndex() comes back
 * through the same slot, so a value set from code is emitted too when the row changes.
 */
#include "common/widgets/controls/tcComboBoxStandardItemModel.h"

#include <QAbstractProxyModel>
#include <QStandardItemModel>

namespace Vek {

tcComboBoxStandardItemModel::tcComboBoxStandardItemModel(QWidget* parent) : QComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &tcComboBoxStandardItemModel::slotIndexChanged);
}

void tcComboBoxStandardItemModel::setColumn(int column)
{
    // Takes effect at the next lookup; the current row is not emitted again.
    m_column = column;
}

void tcComboBoxStandardItemModel::setRole(int role)
{
    m_role = role;
}

int tcComboBoxStandardItemModel::column() const
{
    return m_column;
}

int tcComboBoxStandardItemModel::role() const
{
    return m_role;
}

QStandardItemModel* tcComboBoxStandardItemModel::sourceItemModel() const
{
    QAbstractItemModel* current = model();
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(current))
        current = proxy->sourceModel();
    return qobject_cast<QStandardItemModel*>(current);
}

void tcComboBoxStandardItemModel::setValue(const QVariant& rValue)
{
    QStandardItemModel* items = sourceItemModel();
    if (!items)
        return;
    const int n = items->rowCount();
    for (int r = 0; r < n; ++r) {
        const QStandardItem* item = items->item(r, m_column);
        // item() is null for a cell that was never filled, and such a row is passed over.
        if (item && item->data(m_role) == rValue) {
            setCurrentIndex(r);
            return;
        }
    }
}

void tcComboBoxStandardItemModel::slotIndexChanged(int iIndex)
{
    QStandardItemModel* items = sourceItemModel();
    // An index of -1 means no current row, which has no value to emit.
    if (!items || iIndex < 0)
        return;
    if (const QStandardItem* item = items->item(iIndex, m_column))
        emit signalValueChanged(item->data(m_role));
}

} // namespace Vek
