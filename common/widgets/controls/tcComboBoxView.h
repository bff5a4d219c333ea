#pragma once

#include <QComboBox>

class QAbstractItemModel;
class QListView;

namespace Vek {

class tcProxyComboBox;
class tcUtilsComboBoxDecorator;

// A combo box whose pop-up list ("comboboxlistview") shows the current
// entry in the decorator's colour.
class tcComboBoxView : public QComboBox
{
    Q_OBJECT
public:
    explicit tcComboBoxView(QWidget* parent = nullptr);

    // The caller's model becomes the proxy's source; not owned.
    void setModel(QAbstractItemModel* model);
    void setDecorator(tcUtilsComboBoxDecorator* decorator);

    QListView* listView() const;
    tcProxyComboBox* proxy() const;

private:
    QListView* m_view = nullptr;
    tcProxyComboBox* m_proxy = nullptr;
};

} // namespace Vek
