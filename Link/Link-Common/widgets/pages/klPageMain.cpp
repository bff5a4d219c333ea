/*
 * Places three panels side by side in a splitter and passes a language change on to each of them.
 * The page connects nothing between the panels.
 */
#include "Link/Link-Common/widgets/pages/klPageMain.h"

#include "Link/Link-Common/widgets/panels/klPanelDevice.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/panels/klPanelNetworkSet.h"
#include "common/utils/tcPointerChecker.h"

namespace Vek {

klPageMain::klPageMain(QWidget* parent) : QSplitter(parent)
{
    tcPointerChecker checker(this);
    checker.add(m_panelNetworkSet);
    checker.add(m_panelDevice);
    checker.add(m_panelDeviceSet);
    m_panelNetworkSet = new klPanelNetworkSet(this);
    m_panelDevice = new klPanelDevice(this);
    m_panelDeviceSet = new klPanelDeviceSet(this);
    checker.check();

    m_panelNetworkSet->setObjectName(QStringLiteral("network_set"));
    m_panelDeviceSet->setObjectName(QStringLiteral("device_set"));
    m_panelDevice->setObjectName(QStringLiteral("device"));
    // A QSplitter takes in a child widget as soon as it is created, here with the device panel
    // second. Adding the panels again moves them into their order on screen, with the device list
    // in the middle, and setSizes() below goes by that order.
    addWidget(m_panelNetworkSet);
    addWidget(m_panelDeviceSet);
    addWidget(m_panelDevice);
    // The device list starts twice as wide as each side panel.
    setSizes({20000, 40000, 20000});
    retranslate();
}

klPageMain::~klPageMain() = default;

void klPageMain::retranslate()
{
    m_panelNetworkSet->retranslate();
    m_panelDeviceSet->retranslate();
    m_panelDevice->retranslate();
}

} // namespace Vek
