/*
 * Passes a source model through unchanged, except that the row last reported to slotCurrentIndex
 * takes its text colour from the decorator.
 */
#include "common/models/tcProxyComboBox.h"

#include "common/utils/tcUtilsComboBoxDecorator.h"

namespace Vek {

tcProxyComboBox::tcProxyComboBox(QObject* parent) : QIdentityProxyModel(parent) {}

void tcProxyComboBox::setDecorator(tcUtilsComboBoxDecorator* decorator)
{
    m_decorator = decorator;
}

int tcProxyComboBox::currentRow() const
{
    return m_currentRow;
}

QVariant tcProxyComboBox::data(const QModelIndex& index, int role) const
{
    // Without a decorator the current row keeps the colour of the source model, like the other
    // rows.
    if (role == Qt::ForegroundRole && index.row() == m_currentRow && m_decorator)
        return m_decorator->itemColor();
    return QIdentityProxyModel::data(index, role);
}

void tcProxyComboBox::slotCurrentIndex(int iIndex)
{
    m_currentRow = iIndex;
}

} // namespace Vek
