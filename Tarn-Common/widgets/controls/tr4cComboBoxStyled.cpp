/*
 * Gives a library combo box a styled list view and a proxy that follows the current index, both by
 * signal and by a direct call in setValue().
 */
#include "Tarn-Common/widgets/controls/tr4cComboBoxStyled.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/utils/tr4cProxyComboBox.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/controls/tcComboBoxStandardItemModel.h"
#include "common/widgets/controls/tcComboBoxVariantList.h"
#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

#include <QListView>

namespace Vek {

template <class Box>
tr4cComboBoxStyled<Box>::tr4cComboBoxStyled(QWidget* parent, bool bProxyModel) : Box(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_view);
    checker.add(m_proxy);
    m_view = new QListView(this);
    m_proxy = new tr4cProxyComboBox(this);
    checker.check();

    // Box is a template parameter, so inherited members need this-> to be looked up when the
    // template is instantiated.
    this->setView(m_view);
    tcUtilsStyleSheetWidget::set(
            m_view, tr4cTrackerManagers::instance()->managerStyle()->styleSheetComboList());
    if (bProxyModel)
        this->setModel(m_proxy);
    QObject::connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), m_proxy,
                     &tr4cProxyComboBox::slotCurrentIndex);
}

template <class Box>
void tr4cComboBoxStyled<Box>::setValue(const QVariant& rValue)
{
    Box::setValue(rValue);
    m_proxy->slotCurrentIndex(this->currentIndex());
}

// The bodies are defined here and not in the header, so other files can link only against the
// instantiations below; a further box type needs its own line.
template class tr4cComboBoxStyled<tcComboBoxStandardItemModel>;
template class tr4cComboBoxStyled<tcComboBoxVariantList>;

} // namespace Vek
