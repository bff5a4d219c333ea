#pragma once

#include "common/widgets/dialogs/tcDialog.h"

class QPushButton;

namespace Vek {

class tr4cPanelConfigurationDeviceName;
class tr4cPanelConfigurationFan;
class tr4cPanelConfigurationFirmware;
class tr4cPanelConfigurationNetwork;
class tr4cPanelConfigurationOutputSdi3g;
class tr4cPanelConfigurationTemperature;
class tr4cPanelConfigurationTriggers;

// The frame around the configuration panels: 800 pixels wide, the panels
// stacked, 800 pixels high where the screen has room, scrolled below. The fan panel is built and translated but never shown.
// The Change buttons of the panels whose dialogs change the device (name,
// SDI output, network, triggers) are disabled while the device is not
// connected or not read back: a change would not reach it. The firmware's
// stays: the update talks to the device's firmware side of its own.
class tr4cDialogConfiguration : public tcDialog
{
    Q_OBJECT
public:
    explicit tr4cDialogConfiguration(QWidget* parent);

    void retranslate();

public slots:
    // The Change buttons follow the backend's Connected and ReadBack.
    void slotUpdateBackendCommunicator();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tr4cPanelConfigurationDeviceName* m_deviceName = nullptr;
    tr4cPanelConfigurationOutputSdi3g* m_outputSdi3g = nullptr;
    tr4cPanelConfigurationFirmware* m_firmware = nullptr;
    tr4cPanelConfigurationNetwork* m_network = nullptr;
    tr4cPanelConfigurationTriggers* m_triggers = nullptr;
    tr4cPanelConfigurationTemperature* m_temperature = nullptr;
    tr4cPanelConfigurationFan* m_fan = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace Vek
