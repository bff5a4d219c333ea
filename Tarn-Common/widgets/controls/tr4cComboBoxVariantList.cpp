#include "Tarn-Common/widgets/controls/tr4cComboBoxVariantList.h"

#include "Tarn-Common/utils/tr4cProxyComboBox.h"

namespace Vek {

tr4cComboBoxVariantList::tr4cComboBoxVariantList(QWidget* parent)
    : tr4cComboBoxStyled<tcComboBoxVariantList>(parent, true)
{
}

void tr4cComboBoxVariantList::setSourceModel(QAbstractItemModel* model)
{
    proxy()->setSourceModel(model);
}

} // namespace Vek
