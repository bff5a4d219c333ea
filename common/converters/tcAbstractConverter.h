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
    // The registry key: the Qt meta-type name of the value type.
    virtual QString typeName() const = 0;
};

} // namespace Vek
