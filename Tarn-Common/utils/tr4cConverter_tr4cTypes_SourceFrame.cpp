/*
 * Converts source frames to text and back, with the names kept in tr4cTypes rather than here.
 */
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes_SourceFrame.h"

#include "Tarn-Common/utils/tr4cTypes.h"

namespace Vek {

QString tr4cConverter_tr4cTypes_SourceFrame::toString(const QVariant& value) const
{
    return tr4cTypes::toString(tr4cTypes::fromVariant<tr4cTypes::SourceFrame>(value));
}

QVariant tr4cConverter_tr4cTypes_SourceFrame::fromString(const QString& text) const
{
    return QVariant::fromValue(tr4cTypes::fromString<tr4cTypes::SourceFrame>(text));
}

QString tr4cConverter_tr4cTypes_SourceFrame::typeName() const
{
    // Includes the namespace and the enclosing scope, and does not follow a rename.
    return QStringLiteral("Vek::tr4cTypes::SourceFrame");
}

} // namespace Vek
