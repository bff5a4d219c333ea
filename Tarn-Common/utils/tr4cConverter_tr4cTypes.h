#pragma once

#include "Tarn-40/utils/tr4cTypes.h"
#include "common/converters/tcAbstractConverter.h"

#include <algorithm>

namespace Vek {

// Text form of one of tr4cTypes' enumerations, as session and configuration
// files hold it: the enumeration's name table and fallback.
template <class E>
class tr4cConverter_tr4cTypes : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override
    {
        return tr4cTypes::toString(tr4cTypes::fromVariant<E>(value));
    }
    QVariant fromString(const QString& text) const override
    {
        return QVariant::fromValue(tr4cTypes::fromString<E>(text));
    }
    QVariant fromStringChecked(const QString& text, bool* pKnown) const override
    {
        const tcMap<E, QString>& table = tr4cTypes::names(E());
        const auto found = std::find(table.cbegin(), table.cend(), text);
        if (pKnown)
            *pKnown = found != table.cend();
        return QVariant::fromValue(found != table.cend() ? found.key() : tr4cTypes::fallback(E()));
    }
    QString typeName() const override
    {
        return QString::fromLatin1(tr4cTypes::typeName(E()));
    }
};

// tr4cConverter_tr4cTypes_AnimationMode and its seven siblings.
#define TR4C_CONVERTER_TYPES(Name) using tr4cConverter_tr4cTypes_##Name = tr4cConverter_tr4cTypes<tr4cTypes::Name>;
TR4C_TYPES_TEXT_ENUMERATIONS(TR4C_CONVERTER_TYPES)
#undef TR4C_CONVERTER_TYPES

} // namespace Vek
