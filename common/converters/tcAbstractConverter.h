#pragma once

#include <QString>
#include <QVariant>

namespace Vek {

// Text form of one value type. Converters are stateless and never fail:
// toString takes a variant of any type, fromString any text.
class tcAbstractConverter
{
public:
    virtual ~tcAbstractConverter() = default;
    virtual QString toString(const QVariant& value) const = 0;
    virtual QVariant fromString(const QString& text) const = 0;
    // fromString, telling whether the text named a value of the type: false
    // when the fallback stands in for a text it does not know. A type that
    // reads every text says true.
    virtual QVariant fromStringChecked(const QString& text, bool* pKnown) const
    {
        if (pKnown)
            *pKnown = true;
        return fromString(text);
    }
    // The registry key: the Qt meta-type name of the value type.
    virtual QString typeName() const = 0;
};

} // namespace Vek
