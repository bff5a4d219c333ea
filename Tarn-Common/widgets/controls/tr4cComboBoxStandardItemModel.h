#pragma once

#include "Tarn-Common/widgets/controls/tr4cComboBoxStyled.h"
#include "common/widgets/controls/tcComboBoxStandardItemModel.h"

class QAbstractItemModel;

namespace Vek {

// The application's look on the library's standard-item combo box; it
// shows nothing until its source is set.
class tr4cComboBoxStandardItemModel : public tr4cComboBoxStyled<tcComboBoxStandardItemModel>
{
    Q_OBJECT
public:
    explicit tr4cComboBoxStandardItemModel(QWidget* parent = nullptr);

    // The host's model becomes the proxy's source and the proxy the box's
    // model; not owned.
    void setSourceModel(QAbstractItemModel* model);
};

} // namespace Vek
