/*
 * Writes a pen as six fields and rebuilds it from a default pen by setting the same six. Writer
 * and reader depend on the field order alone, so a change to one needs the same change in the
 * other.
 */
#include "common/converters/tcConverter_QPen.h"

#include "common/converters/tcConverter_QColor.h"
#include "common/converters/tcConverter_Qt_PenCapStyle.h"
#include "common/converters/tcConverter_Qt_PenJoinStyle.h"
#include "common/converters/tcConverter_Qt_PenStyle.h"
#include "common/converters/tcUtilsConverter.h"

#include <QPen>

namespace Vek {

namespace {

// Qt rounds pen widths to integers; a width that is no finite number counts
// as malformed.
double finiteOf(const QString& text)
{
    const double value = tcUtilsConverter::parseDouble(text);
    // Infinity or NaN becomes 0.0, and Qt draws a pen of width 0 as a one-pixel line at any scale.
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

QString tcConverter_QPen::toString(const QVariant& value) const
{
    const QPen pen = tcUtilsConverter::valueOf<QPen>(value);
    // A default pen gives (colour),1.000000,SolidLine,SquareCap,BevelJoin,2.000000. Just the
    // colour is bracketed, as the other fields hold no commas. A custom dash pattern or a textured
    // brush is not written.
    return tcUtilsConverter::joinValueList({tcUtilsConverter::wrapValue(tcConverter_QColor::toText(pen.color())),
                                            tcUtilsConverter::formatDouble(pen.widthF()),
                                            tcConverter_Qt_PenStyle::nameOf(pen.style()),
                                            tcConverter_Qt_PenCapStyle::nameOf(pen.capStyle()),
                                            tcConverter_Qt_PenJoinStyle::nameOf(pen.joinStyle()),
                                            tcUtilsConverter::formatDouble(pen.miterLimit())});
}

QVariant tcConverter_QPen::fromString(const QString& text) const
{
    const QStringList items = tcUtilsConverter::splitValueList(text);
    QPen pen;
    pen.setColor(tcConverter_QColor::fromText(tcUtilsConverter::unwrapValue(tcUtilsConverter::item(items, 0))));
    pen.setWidthF(finiteOf(tcUtilsConverter::item(items, 1)));
    pen.setStyle(static_cast<Qt::PenStyle>(tcConverter_Qt_PenStyle::valueOf(tcUtilsConverter::item(items, 2))));
    pen.setCapStyle(static_cast<Qt::PenCapStyle>(tcConverter_Qt_PenCapStyle::valueOf(tcUtilsConverter::item(items, 3))));
    pen.setJoinStyle(
        static_cast<Qt::PenJoinStyle>(tcConverter_Qt_PenJoinStyle::valueOf(tcUtilsConverter::item(items, 4))));
    // The miter limit gets the same finite check as the width.
    pen.setMiterLimit(finiteOf(tcUtilsConverter::item(items, 5)));
    return QVariant(pen);
}

QString tcConverter_QPen::typeName() const
{
    return QStringLiteral("QPen");
}

} // namespace Vek
