/*
 * Declares the converter between QDate variants and ISO text; it holds no state between calls.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Dates in ISO form, 2015-01-31.
class tcConverter_QDate : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
