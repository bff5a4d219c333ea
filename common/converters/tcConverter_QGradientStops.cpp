/*
 * Converts whole stop lists by handing each stop to the single-stop converter and adding just the
 * outer layer of brackets and commas.
 */
#include "common/converters/tcConverter_QGradientStops.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

tcConverter_QGradientStops::tcConverter_QGradientStops()
{
    tcUtilsConverter::registerComparableType<QGradientStops>();
}

QString tcConverter_QGradientStops::toText(const QGradientStops& stops)
{
    QStringList items;
    // Stops are written in list order, neither sorted nor merged, so two stops at the same
    // position keep their sequence.
    for (const QGradientStop& stop : stops)
        items.append(tcUtilsConverter::wrapValue(tcConverter_QGradientStop::toText(stop)));
    return tcUtilsConverter::joinValueList(items);
}

QGradientStops tcConverter_QGradientStops::fromText(const QString& text)
{
    QGradientStops stops;
    // Undoes toText layer by layer: split the list, strip one pair of brackets, then let the stop
    // converter split position from colour.
    for (const QString& item : tcUtilsConverter::splitValueList(text))
        stops.append(tcConverter_QGradientStop::fromText(tcUtilsConverter::unwrapValue(item)));
    return stops;
}

QString tcConverter_QGradientStops::toString(const QVariant& value) const
{
    return toText(tcUtilsConverter::valueOf<QGradientStops>(value));
}

QVariant tcConverter_QGradientStops::fromString(const QString& text) const
{
    // QVariant has no constructor for this vector type, hence fromValue.
    return QVariant::fromValue(fromText(text));
}

QString tcConverter_QGradientStops::typeName() const
{
    return QStringLiteral("QGradientStops");
}

} // namespace Vek
