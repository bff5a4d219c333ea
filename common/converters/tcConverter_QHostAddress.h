#pragma once

#include "common/converters/tcAbstractConverter.h"
#include "common/utils/tcHostAddressMetaType.h"

namespace Vek {

// Network addresses in their standard text form ("192.0.2.7"); the null
// address is the empty text.
class tcConverter_QHostAddress : public tcAbstractConverter
{
public:
    tcConverter_QHostAddress();

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
