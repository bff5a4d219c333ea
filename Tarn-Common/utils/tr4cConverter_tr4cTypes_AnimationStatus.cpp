/*
 * Turns an animation status held in a variant into its text and back, with tr4cTypes doing the
 * name lookup.
 */
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes_AnimationStatus.h"

#include "Tarn-Common/utils/tr4cTypes.h"

namespace Vek {

QString tr4cConverter_tr4cTypes_AnimationStatus::toString(const QVariant& value) const
{
    return tr4cTypes::toString(tr4cTypes::fromVariant<tr4cTypes::AnimationStatus>(value));
}

QVariant tr4cConverter_tr4cTypes_AnimationStatus::fromString(const QString& text) const
{
    return QVariant::fromValue(tr4cTypes::fromString<tr4cTypes::AnimationStatus>(text));
}

QString tr4cConverter_tr4cTypes_AnimationStatus::typeName() const
{
    // A hand-written literal: renaming the enumeration does not change it.
    return QStringLiteral("Vek::tr4cTypes::AnimationStatus");
}

} // namespace Vek
