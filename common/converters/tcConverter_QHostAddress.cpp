#include "common/converters/tcConverter_QHostAddress.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

tcConverter_QHostAddress::tcConverter_QHostAddress()
{
    // Two equal addresses held apart must compare equal as variants.
    tcUtilsConverter::registerComparableType<QHostAddress>();
}

QString tcConverter_QHostAddress::toString(const QVariant& value) const
{
    const QHostAddress address = tcUtilsConverter::valueOf<QHostAddress>(value);
    return address.isNull() ? QString() : address.toString();
}

QVariant tcConverter_QHostAddress::fromString(const QString& text) const
{
    // A text that is no address gives the null address.
    return QVariant::fromValue(QHostAddress(text.trimmed()));
}

QString tcConverter_QHostAddress::typeName() const
{
    return QStringLiteral("QHostAddress");
}

} // namespace Vek
