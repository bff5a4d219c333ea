#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cPanelConfiguration.h"

namespace Vek {

// The device's MAC address and network settings; Change opens the network dialog.
class tr4cPanelConfigurationNetwork : public tr4cPanelConfiguration
{
    Q_OBJECT
public:
    explicit tr4cPanelConfigurationNetwork(QWidget* parent);

    void retranslate() override;

public slots:
    void slotUpdateBackendDevice();
    void slotButtonChange();

private:
    QString m_enabled;
    QString m_disabled;
};

} // namespace Vek
