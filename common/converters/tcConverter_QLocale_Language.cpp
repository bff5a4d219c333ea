/*
 * Looks up locale languages by key and by value in Qt's enum data, and supplies the first half of
 * a locale's text.
 */
#include "common/converters/tcConverter_QLocale_Language.h"

#include "common/converters/tcUtilsConverter.h"

#include <QLocale>

namespace Vek {

tcConverter_QLocale_Language::tcConverter_QLocale_Language()
{
    qRegisterMetaType<QLocale::Language>();
}

QString tcConverter_QLocale_Language::nameOf(int language)
{
    // The result is the enumerator name, such as German, and not a language code such as de.
    return tcUtilsConverter::metaKey(QMetaEnum::fromType<QLocale::Language>(), language);
}

int tcConverter_QLocale_Language::valueOf(const QString& name)
{
    return tcUtilsConverter::metaValue(QMetaEnum::fromType<QLocale::Language>(), name);
}

QString tcConverter_QLocale_Language::toString(const QVariant& value) const
{
    // The variant is first reduced to a number, as nameOf knows nothing of variants.
    return nameOf(tcUtilsConverter::enumValue(value, qMetaTypeId<QLocale::Language>()));
}

QVariant tcConverter_QLocale_Language::fromString(const QString& text) const
{
    return QVariant::fromValue(static_cast<QLocale::Language>(valueOf(text)));
}

QString tcConverter_QLocale_Language::typeName() const
{
    return QStringLiteral("QLocale::Language");
}

} // namespace Vek
