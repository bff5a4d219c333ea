/*
 * Converts a network type between QVariant and text by way of klTypes; the network table uses
 * toString() for its type column. Construction registers the meta types.
 */
#include "Link/Link-Common/utils/klConverter_klTypes_NetworkType.h"

#include "Link/Link-Common/utils/klTypes.h"
#include "common/converters/tcUtilsConverter.h"

namespace Vek {

klConverter_klTypes_NetworkType::klConverter_klTypes_NetworkType()
{
    klTypes::registerMetaTypes();
}

QString klConverter_klTypes_NetworkType::toString(const QVariant& value) const
{
    // enumValue takes the variant together with the enumeration's meta type id, and its result is
    // cast to NetworkType before klTypes looks up the text.
    return klTypes::toString(klTypes::NetworkType(tcUtilsConverter::enumValue(value, qMetaTypeId<klTypes::NetworkType>())));
}

QVariant klConverter_klTypes_NetworkType::fromString(const QString& text) const
{
    return QVariant::fromValue(klTypes::networkType(text));
}

QString klConverter_klTypes_NetworkType::typeName() const
{
    return QStringLiteral("Vek::klTypes::NetworkType");
}

} // namespace Vek
