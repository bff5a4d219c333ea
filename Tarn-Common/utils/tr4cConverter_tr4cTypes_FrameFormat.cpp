/*
 * Gives frame formats their text form and reads it back, leaving the names themselves to
 * tr4cTypes.
 */
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes_FrameFormat.h"

#include "Tarn-Common/utils/tr4cTypes.h"

namespace Vek {

QString tr4cConverter_tr4cTypes_FrameFormat::toString(const QVariant& value) const
{
    // The variant is unpacked to the enumeration first, which selects the toString overload.
    return tr4cTypes::toString(tr4cTypes::fromVariant<tr4cTypes::FrameFormat>(value));
}

QVariant tr4cConverter_tr4cTypes_FrameFormat::fromString(const QString& text) const
{
    return QVariant::fromValue(tr4cTypes::fromString<tr4cTypes::FrameFormat>(text));
}

QString tr4cConverter_tr4cTypes_FrameFormat::typeName() const
{
    return QStringLiteral("Vek::tr4cTypes::FrameFormat");
}

} // namespace Vek
