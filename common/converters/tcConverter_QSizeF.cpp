/*
 * Writes a floating size as two plain numbers and reads them back without rounding to integers.
 */
#include "common/converters/tcConverter_QSizeF.h"

#include "common/converters/tcUtilsConverter.h"

#include <QSizeF>

namespace Vek {

QString tcConverter_QSizeF::toString(const QVariant& value) const
{
    // The empty value is the invalid size -1,-1.
    const QSizeF size = tcUtilsConverter::valueOf<QSizeF>(value);
    // An invalid size is written like another: -1,-1 gives -1.000000,-1.000000.
    return tcUtilsConverter::formatDouble(size.width()) + QLatin1Char(',')
           + tcUtilsConverter::formatDouble(size.height());
}

QVariant tcConverter_QSizeF::fromString(const QString& text) const
{
    const QStringList parts = tcUtilsConverter::splitPlain(text);
    // Negative parts are kept, so the invalid size comes back as invalid.
    return QVariant(QSizeF(tcUtilsConverter::parseDouble(tcUtilsConverter::item(parts, 0)),
                           tcUtilsConverter::parseDouble(tcUtilsConverter::item(parts, 1))));
}

QString tcConverter_QSizeF::typeName() const
{
    return QStringLiteral("QSizeF");
}

} // namespace Vek
