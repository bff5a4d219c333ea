#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Bytes as lower-case hexadecimal digits.
class tcConverter_QByteArray : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
