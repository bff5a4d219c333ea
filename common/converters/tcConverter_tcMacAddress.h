#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// MAC addresses: six upper-case hexadecimal pairs joined by ":". Reading
// skips every character that is no hexadecimal digit and pads or cuts the
// bytes to six.
class tcConverter_tcMacAddress : public tcAbstractConverter
{
public:
    tcConverter_tcMacAddress();

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
