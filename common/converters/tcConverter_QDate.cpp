/*
 * Converts dates with Qt's ISO format in both directions. An invalid date is written as empty
 * text, and text that Qt cannot read gives a variant holding an invalid QDate.
 */
#include "common/converters/tcConverter_QDate.h"

#include "common/converters/tcUtilsConverter.h"

#include <QDate>

namespace Vek {

QString tcConverter_QDate::toString(const QVariant& value) const
{
    const QDate date = tcUtilsConverter::valueOf<QDate>(value);
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QVariant tcConverter_QDate::fromString(const QString& text) const
{
    return QVariant(QDate::fromString(text, Qt::ISODate));
}

QString tcConverter_QDate::typeName() const
{
    return QStringLiteral("QDate");
}

} // namespace Vek
