#pragma once

#include <QIdentityProxyModel>
#include <QPointer>

namespace Vek {

class tcUtilsComboBoxDecorator;

// Passes its source model through and paints the combo box's current row
// in the decorator's colour.
class tcProxyComboBox : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit tcProxyComboBox(QObject* parent = nullptr);

    // Not owned.
    void setDecorator(tcUtilsComboBoxDecorator* decorator);
    int currentRow() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void slotCurrentIndex(int iIndex);

private:
    int m_currentRow = 0;
    QPointer<tcUtilsComboBoxDecorator> m_decorator;
};

} // namespace Vek
