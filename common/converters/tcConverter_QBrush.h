#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Brushes: the style name, then the colour, the gradient or the texture field.
class tcConverter_QBrush : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
