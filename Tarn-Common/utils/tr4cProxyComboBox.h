#pragma once

#include <QIdentityProxyModel>

namespace Vek {

// Model proxy of the application's combo boxes: paints the current row of
// the pop-up list in the highlight orange.
class tr4cProxyComboBox : public QIdentityProxyModel
{
    Q_OBJECT
public:
    explicit tr4cProxyComboBox(QObject* parent = nullptr);

    int currentRow() const;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void slotCurrentIndex(int iIndex);

private:
    int m_currentRow = 0;
};

} // namespace Vek
