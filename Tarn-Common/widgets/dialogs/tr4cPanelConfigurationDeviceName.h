#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cPanelConfiguration.h"

namespace Vek {

// The device's name, renamed through the device-name dialog.
class tr4cPanelConfigurationDeviceName : public tr4cPanelConfiguration
{
    Q_OBJECT
public:
    explicit tr4cPanelConfigurationDeviceName(QWidget* parent);

    void retranslate() override;

public slots:
    void slotUpdateBackendDevice();
    void slotButtonChange();
};

} // namespace Vek
