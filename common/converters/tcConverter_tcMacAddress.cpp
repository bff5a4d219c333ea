/*
 * Passes variants and text through tcMacAddress, which does the formatting and parsing itself. A
 * variant that neither holds an address nor converts to one is written as a default-constructed
 * tcMacAddress.
 */
#include "common/converters/tcConverter_tcMacAddress.h"

#include "common/converters/tcUtilsConverter.h"
#include "common/utils/tcMacAddress.h"

namespace Vek {

tcConverter_tcMacAddress::tcConverter_tcMacAddress()
{
    tcMacAddress::registerMetaType();
}

QString tcConverter_tcMacAddress::toString(const QVariant& value) const
{
    return tcUtilsConverter::valueOf<tcMacAddress>(value).toString();
}

QVariant tcConverter_tcMacAddress::fromString(const QString& text) const
{
    return QVariant::fromValue(tcMacAddress(text));
}

QString tcConverter_tcMacAddress::typeName() const
{
    return QStringLiteral("Vek::tcMacAddress");
}

} // namespace Vek
