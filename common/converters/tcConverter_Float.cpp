/*
 * Writes a float by widening it to double, which loses nothing, and then using the double format;
 * reading goes through a separate float parser.
 */
#include "common/converters/tcConverter_Float.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_Float::toString(const QVariant& value) const
{
    return tcUtilsConverter::formatDouble(double(tcUtilsConverter::valueOf<float>(value)));
}

QVariant tcConverter_Float::fromString(const QString& text) const
{
    return QVariant(tcUtilsConverter::parseFloat(text));
}

QString tcConverter_Float::typeName() const
{
    return QStringLiteral("float");
}

} // namespace Vek
