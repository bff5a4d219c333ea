/*
 * Puts strings between apostrophes and takes them off again, leaving the text inside as it is.
 */
#include "common/converters/tcConverter_QString.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_QString::toString(const QVariant& value) const
{
    // An empty string is quoted too.
    return tcUtilsConverter::quote(tcUtilsConverter::valueOf<QString>(value));
}

QVariant tcConverter_QString::fromString(const QString& text) const
{
    return QVariant(tcUtilsConverter::unquote(text));
}

QString tcConverter_QString::typeName() const
{
    return QStringLiteral("QString");
}

} // namespace Vek
