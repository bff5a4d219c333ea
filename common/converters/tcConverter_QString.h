#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Texts between apostrophes, nothing escaped.
class tcConverter_QString : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
