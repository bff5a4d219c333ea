#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Single-precision numbers, written widened with six decimals.
class tcConverter_Float : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
