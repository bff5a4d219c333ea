/*
 * Converts animation modes between variant and text by handing both directions to the name
 * functions of tr4cTypes.
 */
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes_AnimationMode.h"

#include "Tarn-Common/utils/tr4cTypes.h"

namespace Vek {

QString tr4cConverter_tr4cTypes_AnimationMode::toString(const QVariant& value) const
{
    return tr4cTypes::toString(tr4cTypes::fromVariant<tr4cTypes::AnimationMode>(value));
}

QVariant tr4cConverter_tr4cTypes_AnimationMode::fromString(const QString& text) const
{
    // The enumeration value itself goes into the variant, not its text.
    return QVariant::fromValue(tr4cTypes::fromString<tr4cTypes::AnimationMode>(text));
}

QString tr4cConverter_tr4cTypes_AnimationMode::typeName() const
{
    return QStringLiteral("Vek::tr4cTypes::AnimationMode");
}

} // namespace Vek
