#pragma once

#include <QComboBox>
#include <QVariant>

namespace Vek {

class tcModelTableVariantList;

// A combo box over a tcModelTableVariantList (reached through any proxies)
// whose values are matched through the typed string converters, so an
// enumeration value finds the row that holds it as an int.
class tcComboBoxVariantList : public QComboBox
{
    Q_OBJECT
public:
    explicit tcComboBoxVariantList(QWidget* parent = nullptr);

    void setColumn(int column);
    int column() const;

    // Makes current the first row whose value matches; nothing without one.
    virtual void setValue(const QVariant& rValue);

    // Whether the cell holds the value: alike through the value's converter,
    // else equal as variants.
    static bool matches(const QVariant& value, const QVariant& cell);

signals:
    void signalValueChanged(QVariant rValue);

public slots:
    void slotIndexChanged(int iIndex);

protected:
    tcModelTableVariantList* sourceVariantList() const;

private:
    int m_column = 1;
};

} // namespace Vek
