/*
 * Writes a floating rectangle as four plain numbers and reads them back by position.
 */
#include "common/converters/tcConverter_QRectF.h"

#include "common/converters/tcUtilsConverter.h"

#include <QRectF>

namespace Vek {

QString tcConverter_QRectF::toString(const QVariant& value) const
{
    const QRectF rect = tcUtilsConverter::valueOf<QRectF>(value);
    // The last two numbers are the size and not the far corner: a rectangle from 10,20 to 40,60
    // ends in 30.000000,40.000000.
    return QStringList{tcUtilsConverter::formatDouble(rect.x()), tcUtilsConverter::formatDouble(rect.y()),
                       tcUtilsConverter::formatDouble(rect.width()), tcUtilsConverter::formatDouble(rect.height())}
        .join(QLatin1Char(','));
}

QVariant tcConverter_QRectF::fromString(const QString& text) const
{
    const QStringList parts = tcUtilsConverter::splitPlain(text);
    // The rectangle is not normalized, so a negative width or height stays negative.
    return QVariant(QRectF(tcUtilsConverter::parseDouble(tcUtilsConverter::item(parts, 0)),
                           tcUtilsConverter::parseDouble(tcUtilsConverter::item(parts, 1)),
                           tcUtilsConverter::parseDouble(tcUtilsConverter::item(parts, 2)),
                           tcUtilsConverter::parseDouble(tcUtilsConverter::item(parts, 3))));
}

QString tcConverter_QRectF::typeName() const
{
    return QStringLiteral("QRectF");
}

} // namespace Vek
