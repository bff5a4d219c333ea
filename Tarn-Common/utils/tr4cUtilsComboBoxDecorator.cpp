/*
 * Asks the style manager for the highlight colour on each call and keeps no copy.
 */
#include "Tarn-Common/utils/tr4cUtilsComboBoxDecorator.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"

namespace Vek {

QColor tr4cUtilsComboBoxDecorator::itemColor() const
{
    return tr4cTrackerManagers::instance()->managerStyle()->highlightColor();
}

} // namespace Vek
