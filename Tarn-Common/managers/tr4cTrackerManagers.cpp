/*
 * Hands out the registered managers and stores new ones. A getter passes its stored pointer
 * through checked(), so a null entry is caught at the point of use and not later, at a call
 * through a null pointer. A setter defined here only overwrites its entry. The two sides share
 * nothing but the member pointers, so a manager has to be set before the first getter call that
 * asks for it.
 */
#include "Tarn-Common/managers/tr4cTrackerManagers.h"

#include "common/utils/tcPointerChecker.h"

namespace Vek {

// Checks the pointer and returns it unchanged, which lets a getter stay a single return statement.
// Manager is deduced from the member passed in, so no caller names a type.
template <class Manager>
Manager* tr4cTrackerManagers::checked(Manager* manager) const
{
    // The getters are const, so this points to a const tracker here; the cast drops that for the
    // check. No member is written.
    tcPointerChecker::checkPointer(const_cast<tr4cTrackerManagers*>(this), manager);
    return manager;
}

tr4cManagerCommunicator* tr4cTrackerManagers::managerCommunicator() const
{
    return checked(m_managerCommunicator);
}

tr4cManagerConfiguration* tr4cTrackerManagers::managerConfiguration() const
{
    return checked(m_managerConfiguration);
}

tr4cManagerFirmware* tr4cTrackerManagers::managerFirmware() const
{
    return checked(m_managerFirmware);
}

tr4cManagerFirmwareProtocolTcp* tr4cTrackerManagers::managerFirmwareProtocolTcp() const
{
    return checked(m_managerFirmwareProtocolTcp);
}

tr4cManagerFirmwareProtocolUdp* tr4cTrackerManagers::managerFirmwareProtocolUdp() const
{
    return checked(m_managerFirmwareProtocolUdp);
}

tr4cManagerMenu* tr4cTrackerManagers::managerMenu() const
{
    return checked(m_managerMenu);
}

tr4cManagerPresets* tr4cTrackerManagers::managerPresets() const
{
    return checked(m_managerPresets);
}

tr40ManagerProtocolTcp* tr4cTrackerManagers::managerProtocolTcp() const
{
    return checked(m_managerProtocolTcp);
}

// Reads an entry of its own instead of converting m_managerProtocolTcp: the conversion to a base
// class needs the full class definition, and the tracker's header only forward declares it.
tr4cManagerProtocolTcp* tr4cTrackerManagers::managerProtocolTcpBase() const
{
    return checked(m_managerProtocolTcpBase);
}

tr4cManagerProtocolUdp* tr4cTrackerManagers::managerProtocolUdp() const
{
    return checked(m_managerProtocolUdp);
}

tr4cManagerSession* tr4cTrackerManagers::managerSession() const
{
    return checked(m_managerSession);
}

tr4cManagerSettings* tr4cTrackerManagers::managerSettings() const
{
    return checked(m_managerSettings);
}

tr4cManagerStyle_Tarn* tr4cTrackerManagers::managerStyle() const
{
    return checked(m_managerStyle);
}

tr40ManagerTranslator* tr4cTrackerManagers::managerTranslator() const
{
    return checked(m_managerTranslator);
}

// Has a separate entry for the same reason as managerProtocolTcpBase().
tcManagerTranslator* tr4cTrackerManagers::managerTranslatorBase() const
{
    return checked(m_managerTranslatorBase);
}

// Takes null as well, which makes hasManagerCommunicator() false again and lets the getter's check
// fail. A second call replaces the pointer and does not delete the earlier manager.
void tr4cTrackerManagers::setManagerCommunicator(tr4cManagerCommunicator* manager)
{
    m_managerCommunicator = manager;
}

void tr4cTrackerManagers::setManagerConfiguration(tr4cManagerConfiguration* manager)
{
    m_managerConfiguration = manager;
}

void tr4cTrackerManagers::setManagerFirmware(tr4cManagerFirmware* manager)
{
    m_managerFirmware = manager;
}

void tr4cTrackerManagers::setManagerFirmwareProtocolTcp(tr4cManagerFirmwareProtocolTcp* manager)
{
    m_managerFirmwareProtocolTcp = manager;
}

void tr4cTrackerManagers::setManagerFirmwareProtocolUdp(tr4cManagerFirmwareProtocolUdp* manager)
{
    m_managerFirmwareProtocolUdp = manager;
}

void tr4cTrackerManagers::setManagerMenu(tr4cManagerMenu* manager)
{
    m_managerMenu = manager;
}

void tr4cTrackerManagers::setManagerPresets(tr4cManagerPresets* manager)
{
    m_managerPresets = manager;
}

void tr4cTrackerManagers::setManagerProtocolUdp(tr4cManagerProtocolUdp* manager)
{
    m_managerProtocolUdp = manager;
}

void tr4cTrackerManagers::setManagerSession(tr4cManagerSession* manager)
{
    m_managerSession = manager;
}

void tr4cTrackerManagers::setManagerSettings(tr4cManagerSettings* manager)
{
    m_managerSettings = manager;
}

void tr4cTrackerManagers::setManagerStyle(tr4cManagerStyle_Tarn* manager)
{
    m_managerStyle = manager;
}

} // namespace Vek
