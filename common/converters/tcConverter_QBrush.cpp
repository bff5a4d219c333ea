/*
 * Writes a brush as its style name followed by at most one field that depends on the style, and
 * reads it back by looking at the name first. The colour and gradient fields are produced and
 * parsed by the static text functions of those converters, wrapped here so that they count as one
 * list item.
 */
#include "common/converters/tcConverter_QBrush.h"

#include "common/converters/tcConverter_QColor.h"
#include "common/converters/tcConverter_QGradient.h"
#include "common/converters/tcConverter_Qt_BrushStyle.h"
#include "common/converters/tcUtilsConverter.h"

#include <QBrush>
#include <QImage>

namespace Vek {

namespace {

// Relies on the order of Qt::BrushStyle: solid, dense and hatch patterns are consecutive (1 to
// 14), with NoBrush at 0 just below and the gradients from 15 just above.
bool isColorStyle(int style)
{
    return style >= Qt::SolidPattern && style <= Qt::DiagCrossPattern;
}

bool isGradientStyle(int style)
{
    return style >= Qt::LinearGradientPattern && style <= Qt::ConicalGradientPattern;
}

} // namespace

QString tcConverter_QBrush::toString(const QVariant& value) const
{
    const QBrush brush = tcUtilsConverter::valueOf<QBrush>(value);
    const int style = brush.style();
    const QString name = tcConverter_Qt_BrushStyle::nameOf(style);
    if (style == Qt::NoBrush)
        return name;
    if (isColorStyle(style))
        return tcUtilsConverter::joinValueList({name, tcUtilsConverter::wrapValue(tcConverter_QColor::toText(brush.color()))});
    // The pointer is tested before it is dereferenced; a gradient style without a gradient falls
    // through to the empty text at the end.
    if (isGradientStyle(style) && brush.gradient())
        return tcUtilsConverter::joinValueList(
            {name, tcUtilsConverter::wrapValue(tcConverter_QGradient::toText(*brush.gradient()))});
    // The texture itself is not kept: its field names no image file.
    if (style == Qt::TexturePattern)
        return tcUtilsConverter::joinValueList({name, tcUtilsConverter::quote(QString())});
    return QString();
}

QVariant tcConverter_QBrush::fromString(const QString& text) const
{
    const QStringList items = tcUtilsConverter::splitValueList(text);
    const int style = tcConverter_Qt_BrushStyle::valueOf(tcUtilsConverter::item(items, 0));
    const QString field = tcUtilsConverter::item(items, 1);
    // Checks the styles in the same groups as toString, since the style decides how the second
    // field is to be read.
    if (isColorStyle(style))
        return QVariant(QBrush(tcConverter_QColor::fromText(tcUtilsConverter::unwrapValue(field)),
                               static_cast<Qt::BrushStyle>(style)));
    // The brush takes the style of the gradient's own type.
    if (isGradientStyle(style))
        return QVariant(QBrush(tcConverter_QGradient::fromText(tcUtilsConverter::unwrapValue(field))));
    if (style == Qt::TexturePattern) {
        // Loaded as an image, which needs no GUI application; a null image
        // leaves a brush without texture.
        const QString fileName = tcUtilsConverter::unquote(field);
        return QVariant(QBrush(fileName.isEmpty() ? QImage() : QImage(fileName)));
    }
    return QVariant(QBrush());
}

QString tcConverter_QBrush::typeName() const
{
    return QStringLiteral("QBrush");
}

} // namespace Vek
