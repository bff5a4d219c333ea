/*
 * Returns a default-constructed, hence invalid, QColor unless a subclass overrides it.
 */
#include "common/utils/tcUtilsComboBoxDecorator.h"

namespace Vek {

QColor tcUtilsComboBoxDecorator::itemColor() const
{
    return QColor();
}

} // namespace Vek
