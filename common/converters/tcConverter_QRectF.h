/*
 * Declares the rectangle converter, which keeps floating coordinates and does not round them to
 * integers.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Rectangles: x,y,width,height.
class tcConverter_QRectF : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
