/*
 * Maps gradient spreads to enumerator keys and back through Qt's meta-object data, with the enum
 * handled as a plain int between the variant methods and the static pair.
 */
#include "common/converters/tcConverter_QGradient_Spread.h"

#include "common/converters/tcUtilsConverter.h"

#include <QGradient>

namespace Vek {

tcConverter_QGradient_Spread::tcConverter_QGradient_Spread()
{
    qRegisterMetaType<QGradient::Spread>();
}

QString tcConverter_QGradient_Spread::nameOf(int spread)
{
    // Value 1, for instance, is QGradient::ReflectSpread. Reading the keys from Qt means there is
    // no table here to keep in step with the enum.
    return tcUtilsConverter::metaKey(QMetaEnum::fromType<QGradient::Spread>(), spread);
}

int tcConverter_QGradient_Spread::valueOf(const QString& name)
{
    return tcUtilsConverter::metaValue(QMetaEnum::fromType<QGradient::Spread>(), name);
}

QString tcConverter_QGradient_Spread::toString(const QVariant& value) const
{
    return nameOf(tcUtilsConverter::enumValue(value, qMetaTypeId<QGradient::Spread>()));
}

QVariant tcConverter_QGradient_Spread::fromString(const QString& text) const
{
    // The cast makes the variant carry the enum type; without it the variant would hold an int.
    return QVariant::fromValue(static_cast<QGradient::Spread>(valueOf(text)));
}

QString tcConverter_QGradient_Spread::typeName() const
{
    return QStringLiteral("QGradient::Spread");
}

} // namespace Vek
