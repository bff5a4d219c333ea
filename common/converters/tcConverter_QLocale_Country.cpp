/*
 * Looks up locale countries by key and by value in Qt's enum data, for variants and for the locale
 * converter alike.
 */
#include "common/converters/tcConverter_QLocale_Country.h"

#include "common/converters/tcUtilsConverter.h"

#include <QLocale>

namespace Vek {

tcConverter_QLocale_Country::tcConverter_QLocale_Country()
{
    qRegisterMetaType<QLocale::Country>();
}

QString tcConverter_QLocale_Country::nameOf(int country)
{
    // Keys are the C++ enumerator names, such as Germany, and not translated or native country
    // names.
    return tcUtilsConverter::metaKey(QMetaEnum::fromType<QLocale::Country>(), country);
}

int tcConverter_QLocale_Country::valueOf(const QString& name)
{
    return tcUtilsConverter::metaValue(QMetaEnum::fromType<QLocale::Country>(), name);
}

QString tcConverter_QLocale_Country::toString(const QVariant& value) const
{
    return nameOf(tcUtilsConverter::enumValue(value, qMetaTypeId<QLocale::Country>()));
}

QVariant tcConverter_QLocale_Country::fromString(const QString& text) const
{
    // This calls the static valueOf of this class, not the template of the same name in
    // tcUtilsConverter.
    return QVariant::fromValue(static_cast<QLocale::Country>(valueOf(text)));
}

QString tcConverter_QLocale_Country::typeName() const
{
    return QStringLiteral("QLocale::Country");
}

} // namespace Vek
