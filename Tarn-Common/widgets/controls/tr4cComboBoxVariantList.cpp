/*
 * Builds a combo box that works on its proxy from construction on, with a styled list view. Index
 * changes reach the proxy by signal, and setValue() passes the index on directly as well.
 */
#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/utils/tr4cProxyComboBox.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QListView>

namespace Vek {

tr4cComboBoxVariantList::tr4cComboBoxVariantList(QWidget* parent) : tcComboBoxVariantList(parent)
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
    // The box keeps this one model for good, which is why setSourceModel() only exchanges the
    // source behind it.
    setModel(m_proxy);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), m_proxy, &tr4cProxyComboBox::slotCurrentIndex);
}

void tr4cComboBoxVariantList::setSourceModel(QAbstractItemModel* model)
{
    m_proxy->setSourceModel(model);
}

void tr4cComboBoxVariantList::setValue(const QVariant& rValue)
{
    tcComboBoxVariantList::setValue(rValue);
    // Read after the base call, so the proxy gets the index that belongs to the new value.
    m_proxy->slotCurrentIndex(currentIndex());
}

QListView* tr4cComboBoxVariantList::listView() const
{
    return m_view;
}

tr4cProxyComboBox* tr4cComboBoxVariantList::proxy() const
{
    return m_proxy;
}

} // namespace Vek
