/*
 * Maps a bool to one of two fixed words and back. Text other than "true" in any letter case, empty
 * text included, reads as false.
 */
#include "common/converters/tcConverter_Bool.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_Bool::toString(const QVariant& value) const
{
    return tcUtilsConverter::valueOf<bool>(value) ? QStringLiteral("true") : QStringLiteral("false");
}

QVariant tcConverter_Bool::fromString(const QString& text) const
{
    return QVariant(text.toLower() == QLatin1String("true"));
}

QString tcConverter_Bool::typeName() const
{
    return QStringLiteral("bool");
}

} // namespace Vek
