/*
 * Translates multiviewer modes between variants and text, relying on tr4cTypes for the names in
 * both directions.
 */
#include "Tarn-Common/utils/tr4cConverter_tr4cTypes_MultiviewerMode.h"

#include "Tarn-Common/utils/tr4cTypes.h"

namespace Vek {

QString tr4cConverter_tr4cTypes_MultiviewerMode::toString(const QVariant& value) const
{
    return tr4cTypes::toString(tr4cTypes::fromVariant<tr4cTypes::MultiviewerMode>(value));
}

QVariant tr4cConverter_tr4cTypes_MultiviewerMode::fromString(const QString& text) const
{
    return QVariant::fromValue(tr4cTypes::fromString<tr4cTypes::MultiviewerMode>(text));
}

QString tr4cConverter_tr4cTypes_MultiviewerMode::typeName() const
{
    // The compiler does not check this text against the enumeration it names.
    return QStringLiteral("Vek::tr4cTypes::MultiviewerMode");
}

} // namespace Vek
