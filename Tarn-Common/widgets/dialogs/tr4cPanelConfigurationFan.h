#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cPanelConfiguration.h"

namespace Vek {

// The speeds of the device's two fans, read-only.
class tr4cPanelConfigurationFan : public tr4cPanelConfiguration
{
    Q_OBJECT
public:
    explicit tr4cPanelConfigurationFan(QWidget* parent);

    void retranslate() override;

public slots:
    void slotUpdateBackendDeviceSensors();
};

} // namespace Vek
