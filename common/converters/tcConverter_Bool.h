#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Truth values: "true" or "false"; reading ignores case.
class tcConverter_Bool : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
