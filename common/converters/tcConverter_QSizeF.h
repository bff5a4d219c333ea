/*
 * Declares the floating size converter, which keeps the fractions that the QSize converter rounds
 * away.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Floating sizes: width,height.
class tcConverter_QSizeF : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
