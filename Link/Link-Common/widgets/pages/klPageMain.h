#pragma once

#include <QSplitter>

namespace Vek {

class klPanelDevice;
class klPanelDeviceSet;
class klPanelNetworkSet;

// The main page: networks, devices and the selected device, side by side.
class klPageMain : public QSplitter
{
    Q_OBJECT
public:
    explicit klPageMain(QWidget* parent);
    ~klPageMain() override;

    void retranslate();

private:
    klPanelNetworkSet* m_panelNetworkSet = nullptr;
    klPanelDevice* m_panelDevice = nullptr;
    klPanelDeviceSet* m_panelDeviceSet = nullptr;
};

} // namespace Vek
