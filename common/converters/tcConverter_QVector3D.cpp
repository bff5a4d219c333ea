/*
 * Writes a 3D vector as three plain numbers and reads them back by position.
 */
#include "common/converters/tcConverter_QVector3D.h"

#include "common/converters/tcUtilsConverter.h"

#include <QVector3D>

namespace Vek {

QString tcConverter_QVector3D::toString(const QVariant& value) const
{
    const QVector3D vector = tcUtilsConverter::valueOf<QVector3D>(value);
    return QStringList{tcUtilsConverter::formatDouble(double(vector.x())),
                       tcUtilsConverter::formatDouble(double(vector.y())),
                       tcUtilsConverter::formatDouble(double(vector.z()))}
        .join(QLatin1Char(','));
}

QVariant tcConverter_QVector3D::fromString(const QString& text) const
{
    const QStringList parts = tcUtilsConverter::splitPlain(text);
    // Parsed as float, the component type of QVector3D, so no narrowing from double happens here.
    return QVariant(QVector3D(tcUtilsConverter::parseFloat(tcUtilsConverter::item(parts, 0)),
                              tcUtilsConverter::parseFloat(tcUtilsConverter::item(parts, 1)),
                              tcUtilsConverter::parseFloat(tcUtilsConverter::item(parts, 2))));
}

QString tcConverter_QVector3D::typeName() const
{
    return QStringLiteral("QVector3D");
}

} // namespace Vek
