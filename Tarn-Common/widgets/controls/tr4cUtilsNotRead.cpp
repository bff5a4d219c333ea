#include "Tarn-Common/widgets/controls/tr4cUtilsNotRead.h"

#include <QCheckBox>

namespace Vek {

void tr4cUtilsNotRead::setChecked(QCheckBox* pBox, bool bKnown, bool bChecked)
{
    if (!bKnown) {
        pBox->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // A value read is one of two states again.
    pBox->setTristate(false);
    pBox->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

} // namespace Vek
