/*
 * Declares a converter that adds no fields, so one conversion leaves nothing behind for the next.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Unsigned integers in base 10.
class tcConverter_UInt : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
