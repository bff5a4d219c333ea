/*
 * Writes output formats as text and reads them back, both by way of the tr4cTypes functions.
 */
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes_OutputFormat.h"

#include "Tarn-Common/utils/tr4cTypes.h"

namespace Vek {

QString tr4cConverter_tr4cTypes_OutputFormat::toString(const QVariant& value) const
{
    return tr4cTypes::toString(tr4cTypes::fromVariant<tr4cTypes::OutputFormat>(value));
}

QVariant tr4cConverter_tr4cTypes_OutputFormat::fromString(const QString& text) const
{
    // The result carries the enumeration's own type, so readers can unpack it as such.
    return QVariant::fromValue(tr4cTypes::fromString<tr4cTypes::OutputFormat>(text));
}

QString tr4cConverter_tr4cTypes_OutputFormat::typeName() const
{
    return QStringLiteral("Vek::tr4cTypes::OutputFormat");
}

} // namespace Vek
