#pragma once

#include "common/utils/tcUtilsComboBoxDecorator.h"

namespace Vek {

// Gives the current entry of combo-box lists the style's highlight colour.
class tr4cUtilsComboBoxDecorator : public tcUtilsComboBoxDecorator
{
    Q_OBJECT
public:
    using tcUtilsComboBoxDecorator::tcUtilsComboBoxDecorator;

    // The style manager's highlight colour.
    QColor itemColor() const override;
};

} // namespace Vek
