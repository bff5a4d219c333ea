#pragma once

#include <QVariant>

class QListView;
class QWidget;

namespace Vek {

class tr4cProxyComboBox;

// The application's look on one of the library's value combo boxes
// (tcComboBoxStandardItemModel, tcComboBoxVariantList): a styled pop-up
// list whose current entry shows in the highlight orange.
template <class Box>
class tr4cComboBoxStyled : public Box
{
public:
    // With bProxyModel the proxy is the box's model from the start; else it
    // becomes the model only with a source.
    tr4cComboBoxStyled(QWidget* parent, bool bProxyModel);

    // Also tells the proxy, so the highlight follows a value set while the
    // host blocks the box's signals.
    void setValue(const QVariant& rValue) override;

    QListView* listView() const { return m_view; }
    tr4cProxyComboBox* proxy() const { return m_proxy; }

private:
    QListView* m_view = nullptr;
    tr4cProxyComboBox* m_proxy = nullptr;
};

} // namespace Vek
