/*
 * Unpacks the variant as an int and leaves both directions to the shared integer helpers, which
 * must agree on the format for values to survive.
 */
#include "common/converters/tcConverter_Int.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_Int::toString(const QVariant& value) const
{
    return tcUtilsConverter::formatInteger(tcUtilsConverter::valueOf<int>(value));
}

QVariant tcConverter_Int::fromString(const QString& text) const
{
    return QVariant(tcUtilsConverter::parseInt(text));
}

QString tcConverter_Int::typeName() const
{
    return QStringLiteral("int");
}

} // namespace Vek
