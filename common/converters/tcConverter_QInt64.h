#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// The second key of 64-bit integers; the values it reads are qlonglong.
class tcConverter_QInt64 : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
