/*
 * Writes a locale as its language and country keys, leaving the name lookups to the two enum
 * converters.
 */
#include "common/converters/tcConverter_QLocale.h"

#include "common/converters/tcConverter_QLocale_Country.h"
#include "common/converters/tcConverter_QLocale_Language.h"
#include "common/converters/tcUtilsConverter.h"

#include <QLocale>

namespace Vek {

QString tcConverter_QLocale::toString(const QVariant& value) const
{
    const QLocale locale = tcUtilsConverter::valueOf<QLocale>(value);
    // German as used in Germany gives German,Germany. Number options and script are not written,
    // so they do not survive a round trip.
    return tcConverter_QLocale_Language::nameOf(locale.language()) + QLatin1Char(',')
           + tcConverter_QLocale_Country::nameOf(locale.country());
}

QVariant tcConverter_QLocale::fromString(const QString& text) const
{
    const QStringList parts = tcUtilsConverter::splitPlain(text);
    const int language = tcConverter_QLocale_Language::valueOf(tcUtilsConverter::item(parts, 0));
    const int country = tcConverter_QLocale_Country::valueOf(tcUtilsConverter::item(parts, 1));
    // Qt falls back to a locale it has data for when the pair is unknown, so the result can differ
    // from the keys read.
    return QVariant(QLocale(static_cast<QLocale::Language>(language), static_cast<QLocale::Country>(country)));
}

QString tcConverter_QLocale::typeName() const
{
    return QStringLiteral("QLocale");
}

} // namespace Vek
