/*
 * Translates between gradient types and their enumerator keys, using the key table that Qt builds
 * for the enum.
 */
#include "common/converters/tcConverter_QGradient_Type.h"

#include "common/converters/tcUtilsConverter.h"

#include <QGradient>

namespace Vek {

tcConverter_QGradient_Type::tcConverter_QGradient_Type()
{
    // Registering makes the type known to Qt by name at run time, before a variant of it has been
    // made.
    qRegisterMetaType<QGradient::Type>();
}

QString tcConverter_QGradient_Type::nameOf(int type)
{
    // QMetaEnum::fromType compiles only for enums declared to the meta-object system, as Qt does
    // for this one; value 0 is LinearGradient.
    return tcUtilsConverter::metaKey(QMetaEnum::fromType<QGradient::Type>(), type);
}

int tcConverter_QGradient_Type::valueOf(const QString& name)
{
    return tcUtilsConverter::metaValue(QMetaEnum::fromType<QGradient::Type>(), name);
}

QString tcConverter_QGradient_Type::toString(const QVariant& value) const
{
    return nameOf(tcUtilsConverter::enumValue(value, qMetaTypeId<QGradient::Type>()));
}

QVariant tcConverter_QGradient_Type::fromString(const QString& text) const
{
    return QVariant::fromValue(static_cast<QGradient::Type>(valueOf(text)));
}

QString tcConverter_QGradient_Type::typeName() const
{
    return QStringLiteral("QGradient::Type");
}

} // namespace Vek
