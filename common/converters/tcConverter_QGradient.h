#pragma once

#include "common/converters/tcAbstractConverter.h"

#include <QGradient>

namespace Vek {

// Linear, radial and conical gradients with their points, stops and spread.
class tcConverter_QGradient : public tcAbstractConverter
{
public:
    tcConverter_QGradient();

    // The empty value: no gradient, with every field set.
    static QGradient noGradient();
    static QString toText(const QGradient& gradient);
    static QGradient fromText(const QString& text);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
