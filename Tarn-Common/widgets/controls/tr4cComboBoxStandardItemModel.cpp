#include "Tarn-Common/widgets/controls/tr4cComboBoxStandardItemModel.h"

#include "Tarn-Common/utils/tr4cProxyComboBox.h"

namespace Vek {

tr4cComboBoxStandardItemModel::tr4cComboBoxStandardItemModel(QWidget* parent)
    : tr4cComboBoxStyled<tcComboBoxStandardItemModel>(parent, false)
{
}

void tr4cComboBoxStandardItemModel::setSourceModel(QAbstractItemModel* model)
{
    proxy()->setSourceModel(model);
    setModel(proxy());
}

} // namespace Vek
