/*
 * Declares the spread converter, whose static pair serves callers that hold a bare value instead
 * of a variant.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Gradient spreads by their enumerator keys.
class tcConverter_QGradient_Spread : public tcAbstractConverter
{
public:
    tcConverter_QGradient_Spread();

    // Taking an int keeps QGradient out of this header.
    static QString nameOf(int spread);
    static int valueOf(const QString& name);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
