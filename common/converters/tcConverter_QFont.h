#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Fonts in Qt's own font description.
class tcConverter_QFont : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
