#pragma once

// The managers a started firmware update reaches besides the firmware
// manager: the firmware connection and port discovery it uses, the device
// connections it drops and gives back, and the communicator that offers to
// reconnect. Registered for as long as this lives; none has a socket
// towards any device.

#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"

#include "tests/Tarn-Common/support/tr4cTestRegistration.h"

namespace Vek {

class tr4cTestFirmwarePeers
{
public:
    explicit tr4cTestFirmwarePeers(tr4cTestRegistration& rRegistration)
    {
        rRegistration.setManager(&tr4cTrackerManagers::setManagerFirmwareProtocolTcp, &m_tcp);
        rRegistration.setManager(&tr4cTrackerManagers::setManagerFirmwareProtocolUdp, &m_udp);
        rRegistration.setManager(&tr4cTrackerManagers::setManagerProtocolTcp, &m_control);
        rRegistration.setManager(&tr4cTrackerManagers::setManagerProtocolUdp, &m_settings);
        rRegistration.setManager(&tr4cTrackerManagers::setManagerCommunicator, &m_communicator);
    }

private:
    tr4cManagerFirmwareProtocolTcp m_tcp {nullptr};
    tr4cManagerFirmwareProtocolUdp m_udp {nullptr};
    tr40ManagerProtocolTcp m_control;
    tr4cManagerProtocolUdp m_settings;
    tr4cManagerCommunicator m_communicator;
};

} // namespace Vek
