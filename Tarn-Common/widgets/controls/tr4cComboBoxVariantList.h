#pragma once

#include "common/widgets/controls/tcComboBoxVariantList.h"

class QAbstractItemModel;
class QListView;

namespace Vek {

class tr4cProxyComboBox;

// The application's look on the library's value combo box: a styled pop-up
// list whose current entry shows in the highlight orange.
class tr4cComboBoxVariantList : public tcComboBoxVariantList
{
    Q_OBJECT
public:
    explicit tr4cComboBoxVariantList(QWidget* parent = nullptr);

    // The host's model becomes the proxy's source; not owned.
    void setSourceModel(QAbstractItemModel* model);
    // Also tells the proxy, so the highlight follows a value set while the
    // host blocks the box's signals.
    void setValue(const QVariant& rValue) override;

    QListView* listView() const;
    tr4cProxyComboBox* proxy() const;

private:
    QListView* m_view = nullptr;
    tr4cProxyComboBox* m_proxy = nullptr;
};

} // namespace Vek
