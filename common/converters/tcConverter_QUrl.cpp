/*
 * Stores a URL as quoted text and parses it again in Qt's tolerant mode.
 */
#include "common/converters/tcConverter_QUrl.h"

#include "common/converters/tcUtilsConverter.h"

#include <QUrl>

namespace Vek {

QString tcConverter_QUrl::toString(const QVariant& value) const
{
    return tcUtilsConverter::quote(tcUtilsConverter::valueOf<QUrl>(value).toString());
}

QVariant tcConverter_QUrl::fromString(const QString& text) const
{
    // Tolerant parsing repairs small slips, such as a stray percent sign, where strict mode would
    // reject the URL.
    return QVariant(QUrl(tcUtilsConverter::unquote(text), QUrl::TolerantMode));
}

QString tcConverter_QUrl::typeName() const
{
    return QStringLiteral("QUrl");
}

} // namespace Vek
