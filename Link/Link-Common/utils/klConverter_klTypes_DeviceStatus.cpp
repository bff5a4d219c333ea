/*
 * Converts a device status between QVariant and text by way of klTypes. Construction registers the
 * meta types, so a converter can be used at once.
 */
#include "Link/Link-Common/utils/klConverter_klTypes_DeviceStatus.h"

#include "Link/Link-Common/utils/klTypes.h"
#include "common/converters/tcUtilsConverter.h"

namespace Vek {

klConverter_klTypes_DeviceStatus::klConverter_klTypes_DeviceStatus()
{
    klTypes::registerMetaTypes();
}

QString klConverter_klTypes_DeviceStatus::toString(const QVariant& value) const
{
    return klTypes::toString(klTypes::DeviceStatus(tcUtilsConverter::enumValue(value, qMetaTypeId<klTypes::DeviceStatus>())));
}

QVariant klConverter_klTypes_DeviceStatus::fromString(const QString& text) const
{
    // The variant holds the enumeration itself, the type whose meta type id toString() passes to
    // enumValue, so the result can be converted back.
    return QVariant::fromValue(klTypes::deviceStatus(text));
}

QString klConverter_klTypes_DeviceStatus::typeName() const
{
    return QStringLiteral("Vek::klTypes::DeviceStatus");
}

} // namespace Vek
