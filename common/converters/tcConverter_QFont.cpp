/*
 * Stores a font as the description that QFont itself writes and parses. Parsing works on a
 * separate object, so empty or rejected text yields a default-constructed font, never a partly
 * changed one.
 */
#include "common/converters/tcConverter_QFont.h"

#include "common/converters/tcUtilsConverter.h"

#include <QFont>

namespace Vek {

QString tcConverter_QFont::toString(const QVariant& value) const
{
    return tcUtilsConverter::valueOf<QFont>(value).toString();
}

QVariant tcConverter_QFont::fromString(const QString& text) const
{
    // A rejected description leaves the default font untouched.
    QFont font;
    QFont parsed;
    if (!text.isEmpty() && parsed.fromString(text))
        font = parsed;
    return QVariant(font);
}

QString tcConverter_QFont::typeName() const
{
    return QStringLiteral("QFont");
}

} // namespace Vek
