#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cPanelConfiguration.h"

namespace Vek {

// The device's board temperatures, read-only; the LM63 row is kept hidden.
class tr4cPanelConfigurationTemperature : public tr4cPanelConfiguration
{
    Q_OBJECT
public:
    explicit tr4cPanelConfigurationTemperature(QWidget* parent);

    void retranslate() override;

public slots:
    void slotUpdateBackendDeviceSensors();
};

} // namespace Vek
