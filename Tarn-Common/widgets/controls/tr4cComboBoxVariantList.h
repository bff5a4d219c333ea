#pragma once

#include "Tarn-Common/widgets/controls/tr4cComboBoxStyled.h"
#include "common/widgets/controls/tcComboBoxVariantList.h"

class QAbstractItemModel;

namespace Vek {

// The application's look on the library's variant-list combo box; its
// proxy is its model from the start.
class tr4cComboBoxVariantList : public tr4cComboBoxStyled<tcComboBoxVariantList>
{
    Q_OBJECT
public:
    explicit tr4cComboBoxVariantList(QWidget* parent = nullptr);

    // The host's model becomes the proxy's source; not owned.
    void setSourceModel(QAbstractItemModel* model);
};

} // namespace Vek
