/*
 * Builds a combo box with a styled list view and a proxy that is told the current index. The
 * constructor creates both and connects the index signal; setSourceModel() later puts the proxy
 * between the host's model and the box.
 */
#include "Tarn-Common/widgets/controls/tr4cComboBoxStandardItemModel.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/utils/tr4cProxyComboBox.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QListView>

namespace Vek {

tr4cComboBoxStandardItemModel::tr4cComboBoxStandardItemModel(QWidget* parent) : tcComboBoxStandardItemModel(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_view);
    checker.add(m_proxy);
    m_view = new QListView(this);
    m_proxy = new tr4cProxyComboBox(this);
    checker.check();

    setView(m_view);
    tcUtilsStyleSheetWidget::set(
            m_view, tr4cTrackerManagers::instance()->managerStyle()->styleSheetComboList());
    // The proxy becomes the box's model only with a source (setSourceModel).
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), m_proxy, &tr4cProxyComboBox::slotCurrentIndex);
}

void tr4cComboBoxStandardItemModel::setSourceModel(QAbstractItemModel* model)
{
    // The source goes in first, so the box is handed a proxy that already has one.
    m_proxy->setSourceModel(model);
    setModel(m_proxy);
}

void tr4cComboBoxStandardItemModel::setValue(const QVariant& rValue)
{
    tcComboBoxStandardItemModel::setValue(rValue);
    // Qt emits no currentIndexChanged when the index stays the same; without this call the proxy
    // would then hear nothing.
    m_proxy->slotCurrentIndex(currentIndex());
}

QListView* tr4cComboBoxStandardItemModel::listView() const
{
    return m_view;
}

tr4cProxyComboBox* tr4cComboBoxStandardItemModel::proxy() const
{
    return m_proxy;
}

} // namespace Vek
