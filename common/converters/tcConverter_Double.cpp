/*
 * Passes doubles through the shared number helpers in both directions, so the decimals written and
 * the result for unreadable text are settled there, not here.
 */
#include "common/converters/tcConverter_Double.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_Double::toString(const QVariant& value) const
{
    return tcUtilsConverter::formatDouble(tcUtilsConverter::valueOf<double>(value));
}

QVariant tcConverter_Double::fromString(const QString& text) const
{
    return QVariant(tcUtilsConverter::parseDouble(text));
}

QString tcConverter_Double::typeName() const
{
    return QStringLiteral("double");
}

} // namespace Vek
