#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Text form of klTypes::NetworkType, the kind of a host network.
class klConverter_klTypes_NetworkType : public tcAbstractConverter
{
public:
    klConverter_klTypes_NetworkType();

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
