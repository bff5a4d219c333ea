#pragma once

#include <QIdentityProxyModel>
#include <QPointer>

namespace Vek {

class tcUtilsComboBoxDecorator;

// Passes a combo box's model through and paints its current row in the
// decorator's colour.
class tcProxyComboBox : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit tcProxyComboBox(QObject* parent = nullptr);

    void setDecorator(tcUtilsComboBoxDecorator* decorator);
    tcUtilsComboBoxDecorator* decorator() const;
    int currentRow() const { return m_currentRow; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void slotCurrentIndex(int iIndex);

private:
    int m_currentRow = 0;
    QPointer<tcUtilsComboBoxDecorator> m_decorator;
};

} // namespace Vek
