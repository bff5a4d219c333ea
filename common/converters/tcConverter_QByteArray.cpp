/*
 * Writes two hexadecimal digits per byte, so the bytes 10 and 255 become "0aff". The digits are
 * ASCII, so the Latin-1 conversion loses nothing, and an empty array gives empty text.
 */
#include "common/converters/tcConverter_QByteArray.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_QByteArray::toString(const QVariant& value) const
{
    return QString::fromLatin1(tcUtilsConverter::valueOf<QByteArray>(value).toHex());
}

// Characters that are no hexadecimal digits are skipped.
QVariant tcConverter_QByteArray::fromString(const QString& text) const
{
    return QVariant(QByteArray::fromHex(text.toLatin1()));
}

QString tcConverter_QByteArray::typeName() const
{
    return QStringLiteral("QByteArray");
}

} // namespace Vek
