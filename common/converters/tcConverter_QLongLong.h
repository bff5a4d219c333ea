/*
 * Declares the converter for 64-bit integers under the name that Qt gives their variants,
 * qlonglong.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// 64-bit integers in base 10.
class tcConverter_QLongLong : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
