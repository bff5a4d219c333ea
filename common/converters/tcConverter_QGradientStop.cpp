/*
 * Turns one gradient stop into text and back, with the work done in the static pair and the
 * variant methods as thin wrappers that unpack or repack the stop.
 */
#include "common/converters/tcConverter_QGradientStop.h"

#include "common/converters/tcConverter_QColor.h"
#include "common/converters/tcUtilsConverter.h"

namespace Vek {

tcConverter_QGradientStop::tcConverter_QGradientStop()
{
    // Qt compares variants of custom types by value only once a comparison is registered for the
    // type.
    tcUtilsConverter::registerComparableType<QGradientStop>();
}

QString tcConverter_QGradientStop::toText(const QGradientStop& stop)
{
    // The colour has commas of its own, so it goes in brackets: red at 0 gives
    // 0.000000,(255,0,0,255).
    return tcUtilsConverter::formatDouble(stop.first) + QLatin1Char(',')
           + tcUtilsConverter::wrapValue(tcConverter_QColor::toText(stop.second));
}

QGradientStop tcConverter_QGradientStop::fromText(const QString& text)
{
    // Splitting comes before unwrapping, as the brackets are what keep the colour together as the
    // second item.
    const QStringList items = tcUtilsConverter::splitValueList(text);
    return QGradientStop(tcUtilsConverter::parseDouble(tcUtilsConverter::item(items, 0)),
                         tcConverter_QColor::fromText(tcUtilsConverter::unwrapValue(tcUtilsConverter::item(items, 1))));
}

QString tcConverter_QGradientStop::toString(const QVariant& value) const
{
    return toText(tcUtilsConverter::valueOf<QGradientStop>(value));
}

QVariant tcConverter_QGradientStop::fromString(const QString& text) const
{
    return QVariant::fromValue(fromText(text));
}

QString tcConverter_QGradientStop::typeName() const
{
    return QStringLiteral("QGradientStop");
}

} // namespace Vek
