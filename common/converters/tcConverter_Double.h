#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Floating-point numbers with six decimals.
class tcConverter_Double : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
