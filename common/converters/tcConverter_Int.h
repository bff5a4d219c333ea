/*
 * Declares the converter between int variants and text; it holds no state and is used through
 * tcAbstractConverter.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Integers in base 10.
class tcConverter_Int : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
