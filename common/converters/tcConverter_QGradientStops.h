#pragma once

#include "common/converters/tcAbstractConverter.h"
#include "common/converters/tcConverter_QGradientStop.h"

#include <QGradientStops>

// Likewise "QGradientStops" for vectors of stops.
Q_DECLARE_METATYPE(QGradientStops)

namespace Vek {

// Lists of gradient stops, each stop wrapped: (0.000000,(255,0,0,255)),(...).
class tcConverter_QGradientStops : public tcAbstractConverter
{
public:
    tcConverter_QGradientStops();

    static QString toText(const QGradientStops& stops);
    static QGradientStops fromText(const QString& text);

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
