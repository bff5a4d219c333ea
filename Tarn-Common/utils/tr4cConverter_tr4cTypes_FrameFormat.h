#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Text form of tr4cTypes::FrameFormat, as session and configuration files hold it.
class tr4cConverter_tr4cTypes_FrameFormat : public tcAbstractConverter
{
public:
    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
