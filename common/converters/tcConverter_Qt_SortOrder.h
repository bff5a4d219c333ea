/*
 * Lets sort orders be named and parsed either through the converter interface or, without
 * constructing a converter, through the two static functions.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Sort orders by name.
class tcConverter_Qt_SortOrder : public tcAbstractConverter
{
public:
    tcConverter_Qt_SortOrder();

    static QString nameOf(int order);
    static int valueOf(const QString& name);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
