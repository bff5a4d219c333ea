/*
 * Declares the pen converter, which leaves colour and style names to the converters of those
 * types.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Pens: (colour),width,style,cap,join,miter limit.
class tcConverter_QPen : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
