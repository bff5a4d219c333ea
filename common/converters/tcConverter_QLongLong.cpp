/*
 * Reads and writes signed 64-bit integers, sharing its parsing and formatting with the qint64
 * converter and differing from it in the type name reported.
 */
#include "common/converters/tcConverter_QLongLong.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_QLongLong::toString(const QVariant& value) const
{
    return tcUtilsConverter::formatInteger(tcUtilsConverter::valueOf<qlonglong>(value));
}

QVariant tcConverter_QLongLong::fromString(const QString& text) const
{
    return QVariant(tcUtilsConverter::parseLongLong(text));
}

QString tcConverter_QLongLong::typeName() const
{
    return QStringLiteral("qlonglong");
}

} // namespace Vek
