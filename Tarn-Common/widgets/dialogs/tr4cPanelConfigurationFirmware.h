#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cPanelConfiguration.h"

namespace Vek {

// The device's four firmware versions; Change opens the firmware dialog.
class tr4cPanelConfigurationFirmware : public tr4cPanelConfiguration
{
    Q_OBJECT
public:
    explicit tr4cPanelConfigurationFirmware(QWidget* parent);

    void retranslate() override;

public slots:
    void slotUpdateBackendDevice();
    void slotButtonChange();
};

} // namespace Vek
