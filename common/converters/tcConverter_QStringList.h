#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Text lists: 'a','b'; items are not escaped.
class tcConverter_QStringList : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
