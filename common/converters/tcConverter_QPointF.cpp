/*
 * Converts floating points to a pair of numbers and back, with the variant methods built on the
 * static pair.
 */
#include "common/converters/tcConverter_QPointF.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_QPointF::toText(const QPointF& point)
{
    // The point 1.5,-2 gives 1.500000,-2.000000. No brackets are added, so text that embeds a
    // point in a longer list has to wrap it.
    return tcUtilsConverter::formatDouble(point.x()) + QLatin1Char(',') + tcUtilsConverter::formatDouble(point.y());
}

QPointF tcConverter_QPointF::fromText(const QString& text)
{
    const QStringList parts = tcUtilsConverter::splitPlain(text);
    return QPointF(tcUtilsConverter::parseDouble(tcUtilsConverter::item(parts, 0)),
                   tcUtilsConverter::parseDouble(tcUtilsConverter::item(parts, 1)));
}

QString tcConverter_QPointF::toString(const QVariant& value) const
{
    return toText(tcUtilsConverter::valueOf<QPointF>(value));
}

QVariant tcConverter_QPointF::fromString(const QString& text) const
{
    // QVariant has a constructor for QPointF, so no registration is needed.
    return QVariant(fromText(text));
}

QString tcConverter_QPointF::typeName() const
{
    return QStringLiteral("QPointF");
}

} // namespace Vek
