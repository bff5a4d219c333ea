/*
 * Declares the gradient type converter, usable on variants or, through the static pair, on bare
 * values.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Gradient types by their enumerator keys.
class tcConverter_QGradient_Type : public tcAbstractConverter
{
public:
    tcConverter_QGradient_Type();

    static QString nameOf(int type);
    // Returns an int, so callers cast it to QGradient::Type themselves, as fromString does.
    static int valueOf(const QString& name);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
