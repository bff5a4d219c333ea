/*
 * Offers the join style lookup in two forms: static calls on plain ints that need no instance, and
 * the virtual calls on variants.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Pen join styles by name.
class tcConverter_Qt_PenJoinStyle : public tcAbstractConverter
{
public:
    tcConverter_Qt_PenJoinStyle();

    static QString nameOf(int style);
    static int valueOf(const QString& name);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
