#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Brush styles by the short names of the library's own table.
class tcConverter_Qt_BrushStyle : public tcAbstractConverter
{
public:
    tcConverter_Qt_BrushStyle();

    static QString nameOf(int style);
    static int valueOf(const QString& name);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
