/*
 * Declares the point converter, whose static pair lets code that holds a QPointF convert it
 * without making a variant.
 */
#pragma once

#include "common/converters/tcAbstractConverter.h"

#include <QPointF>

namespace Vek {

// Points: x,y.
class tcConverter_QPointF : public tcAbstractConverter
{
public:
    static QString toText(const QPointF& point);
    static QPointF fromText(const QString& text);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
