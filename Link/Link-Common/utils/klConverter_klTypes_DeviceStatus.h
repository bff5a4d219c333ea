#pragma once

#include "common/converters/tcAbstractConverter.h"

namespace Vek {

// Text form of klTypes::DeviceStatus, the state of the device manager's control connection to a device.
class klConverter_klTypes_DeviceStatus : public tcAbstractConverter
{
public:
    klConverter_klTypes_DeviceStatus();

    QString toString(const QVariant& value) const override;
    QVariant fromString(const QString& text) const override;
    QString typeName() const override;
};

} // namespace Vek
