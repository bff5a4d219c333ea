/*
 * Maps input types to text and back through tr4cTypes, and keeps no state of its own.
 */
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes_InputType.h"

#include "Tarn-Common/utils/tr4cTypes.h"

namespace Vek {

QString tr4cConverter_tr4cTypes_InputType::toString(const QVariant& value) const
{
    return tr4cTypes::toString(tr4cTypes::fromVariant<tr4cTypes::InputType>(value));
}

QVariant tr4cConverter_tr4cTypes_InputType::fromString(const QString& text) const
{
    // The template argument picks the enumeration, since the text alone cannot.
    return QVariant::fromValue(tr4cTypes::fromString<tr4cTypes::InputType>(text));
}

QString tr4cConverter_tr4cTypes_InputType::typeName() const
{
    return QStringLiteral("Vek::tr4cTypes::InputType");
}

} // namespace Vek
