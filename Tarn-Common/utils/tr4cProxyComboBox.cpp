/*
 * Recolours one row of whatever model it wraps: the slot stores a row number, and data() answers
 * the foreground role for that row itself, passing everything else through.
 */
#include "Tarn-Common/utils/tr4cProxyComboBox.h"

#include <QColor>

namespace Vek {

tr4cProxyComboBox::tr4cProxyComboBox(QObject* parent) : QIdentityProxyModel(parent) {}

int tr4cProxyComboBox::currentRow() const
{
    return m_currentRow;
}

QVariant tr4cProxyComboBox::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ForegroundRole && index.row() == m_currentRow)
        return QColor(255, 132, 0);
    return QIdentityProxyModel::data(index, role);
}

void tr4cProxyComboBox::slotCurrentIndex(int iIndex)
{
    m_currentRow = iIndex;
}

} // namespace Vek
