/*
 * Passes a model's data through unchanged except for the text colour of the current row, which
 * comes from the decorator. The slot only stores the row; the colour is looked up when a view asks
 * for it.
 */
#include "common/widgets/models/tcProxyComboBox.h"

#include "common/utils/tcUtilsComboBoxDecorator.h"

#include <QColor>

namespace Vek {

tcProxyComboBox::tcProxyComboBox(QObject* parent) : QIdentityProxyModel(parent) {}

void tcProxyComboBox::setDecorator(tcUtilsComboBoxDecorator* decorator)
{
    m_decorator = decorator;
}

tcUtilsComboBoxDecorator* tcProxyComboBox::decorator() const
{
    return m_decorator.data();
}

void tcProxyComboBox::slotCurrentIndex(int iIndex)
{
    m_currentRow = iIndex;
}

QVariant tcProxyComboBox::data(const QModelIndex& index, int role) const
{
    // A destroyed decorator reads as null through the QPointer, and the row falls back to the
    // source model's colour.
    if (role == Qt::ForegroundRole && index.row() == m_currentRow && m_decorator) {
        // An invalid colour asks for no special colour.
        const QColor color = m_decorator->itemColor();
        if (color.isValid())
            return QVariant::fromValue(color);
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace Vek
