#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Images as the hexadecimal text of their PNG encoding.
class tcConverter_QImage : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
