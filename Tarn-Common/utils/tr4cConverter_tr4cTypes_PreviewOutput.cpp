/*
 * Passes preview outputs through tr4cTypes to get their text, and text through it to get the value
 * back.
 */
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes_PreviewOutput.h"

#include "Tarn-Common/utils/tr4cTypes.h"

namespace Vek {

QString tr4cConverter_tr4cTypes_PreviewOutput::toString(const QVariant& value) const
{
    // Two steps: variant to enumeration, then enumeration to name.
    return tr4cTypes::toString(tr4cTypes::fromVariant<tr4cTypes::PreviewOutput>(value));
}

QVariant tr4cConverter_tr4cTypes_PreviewOutput::fromString(const QString& text) const
{
    return QVariant::fromValue(tr4cTypes::fromString<tr4cTypes::PreviewOutput>(text));
}

QString tr4cConverter_tr4cTypes_PreviewOutput::typeName() const
{
    return QStringLiteral("Vek::tr4cTypes::PreviewOutput");
}

} // namespace Vek
