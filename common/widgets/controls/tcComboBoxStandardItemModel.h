#pragma once

#include <QComboBox>
#include <QVariant>

class QStandardItemModel;

namespace Vek {

// A combo box over a QStandardItemModel (reached through any proxies) that
// reports and takes the value held in one column and role of each row.
class tcComboBoxStandardItemModel : public QComboBox
{
    Q_OBJECT
public:
    explicit tcComboBoxStandardItemModel(QWidget* parent = nullptr);

    void setColumn(int column);
    void setRole(int role);
    int column() const;
    int role() const;

    // Makes current the first row holding the value; nothing without a match.
    virtual void setValue(const QVariant& rValue);

signals:
    void signalValueChanged(QVariant rValue);

public slots:
    void slotIndexChanged(int iIndex);

protected:
    // The model below every proxy, or null when it is no QStandardItemModel.
    QStandardItemModel* sourceItemModel() const;

private:
    int m_column = 1;
    int m_role = Qt::DisplayRole;
};

} // namespace Vek
