#include "common/widgets/dialogs/tcDialog.h"

#include "common/widgets/utils/tcUtilsStyleSheetWidget.h"

namespace Vek {

tcDialog::tcDialog(QWidget* parent) : QDialog(parent)
{
    tcUtilsStyleSheetWidget::holdUntilShown(this);
}

void tcDialog::setVisible(bool bVisible)
{
    // Before Qt sizes the dialog: the sheets change its size hints.
    if (bVisible && tcUtilsStyleSheetWidget::release(this))
        styleSheetsSet();
    QDialog::setVisible(bVisible);
}

} // namespace Vek
