#include "common/converters/tcConverter_QInt64.h"

#include "common/converters/tcUtilsConverter.h"

namespace Vek {

QString tcConverter_QInt64::toString(const QVariant& value) const
{
    return tcUtilsConverter::formatInteger(tcUtilsConverter::valueOf<qlonglong>(value));
}

// qint64 is the same type as qlonglong, so the variant is named "qlonglong".
QVariant tcConverter_QInt64::fromString(const QString& text) const
{
    return QVariant(tcUtilsConverter::parseLongLong(text));
}

QString tcConverter_QInt64::typeName() const
{
    return QStringLiteral("qint64");
}

} // namespace Vek
