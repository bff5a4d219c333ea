/*
 * Declares the converter for lists of uint, which registers its list type with Qt when
 * constructed.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Lists of unsigned integers: (1),(2),(3).
class tcConverter_QList_UInt : public tcAbstractConverter
{
public:
    tcConverter_QList_UInt();

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
