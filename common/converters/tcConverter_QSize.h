/*
 * Declares the integer size converter, whose toString also takes a QSizeF variant and rounds it.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Sizes: width,height as integers.
class tcConverter_QSize : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
