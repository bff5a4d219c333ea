/*
 * Converts between uint variants and decimal text; input that does not fit, such as -1 or the text
 * "4294967296", becomes 0.
 */
#include "common/converters/tcConverter_UInt.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_UInt::toString(const QVariant& value) const
{
    return tcUtilsConverter::formatUnsigned(tcUtilsConverter::valueOf<uint>(value));
}

QVariant tcConverter_UInt::fromString(const QString& text) const
{
    return QVariant(tcUtilsConverter::parseUInt(text));
}

QString tcConverter_UInt::typeName() const
{
    return QStringLiteral("uint");
}

} // namespace Vek
