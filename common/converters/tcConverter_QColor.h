#pragma once

#include "common/converters/tcAbstractConverter.h"

#include <QColor>

namespace Vek {

// Colours: r,g,b,a for RGB colours, h,s,v,a,Hsv and h,s,l,a,Hsl for the others.
class tcConverter_QColor : public tcAbstractConverter
{
public:
    static QString toText(const QColor& color);
    static QColor fromText(const QString& text);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
