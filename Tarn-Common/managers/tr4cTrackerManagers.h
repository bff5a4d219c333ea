/*
 * Declares a singleton that stores one raw pointer per manager and returns it under its concrete
 * type. Start-up code fills the entries through the setters, and other code reads them through the
 * getters, which run a null check in checked(). The has queries look at the same pointers without
 * that check. The TCP client and the translator take two entries each, one typed as the derived
 * class and one as the base.
 */
#pragma once

#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

// Forward declarations are enough because this header handles the managers by pointer alone. Code
// that calls into a manager has to include that manager's own header.
class tr40ManagerProtocolTcp;
class tr40ManagerTranslator;
class tcManagerTranslator;
class tr4cManagerCommunicator;
class tr4cManagerConfiguration;
class tr4cManagerFirmware;
class tr4cManagerFirmwareProtocolTcp;
class tr4cManagerFirmwareProtocolUdp;
class tr4cManagerMenu;
class tr4cManagerPresets;
class tr4cManagerProtocolTcp;
class tr4cManagerProtocolUdp;
class tr4cManagerSession;
class tr4cManagerSettings;
class tr4cManagerStyle_Tarn;

// The application's managers, filled once by the managers builder. A getter
// asked for a manager that was never registered ends the application.
class tr4cTrackerManagers : public QObject, public tcSingleton<tr4cTrackerManagers>
{
    Q_OBJECT
public:
    // The getters are const but return non-const managers, so a const tracker still gives full
    // access to them.
    tr4cManagerCommunicator* managerCommunicator() const;
    tr4cManagerConfiguration* managerConfiguration() const;
    tr4cManagerFirmware* managerFirmware() const;
    tr4cManagerFirmwareProtocolTcp* managerFirmwareProtocolTcp() const;
    tr4cManagerFirmwareProtocolUdp* managerFirmwareProtocolUdp() const;
    tr4cManagerMenu* managerMenu() const;
    tr4cManagerPresets* managerPresets() const;
    // The device client over the TCP engine.
    tr40ManagerProtocolTcp* managerProtocolTcp() const;
    // The same client as its Tarn-Common engine, for the layers below the
    // device floor.
    tr4cManagerProtocolTcp* managerProtocolTcpBase() const;
    tr4cManagerProtocolUdp* managerProtocolUdp() const;
    tr4cManagerSession* managerSession() const;
    tr4cManagerSettings* managerSettings() const;
    tr4cManagerStyle_Tarn* managerStyle() const;
    tr40ManagerTranslator* managerTranslator() const;
    tcManagerTranslator* managerTranslatorBase() const;
    // Whether one is registered, asked without ending the application.
    bool hasManagerProtocolTcp() const { return m_managerProtocolTcp != nullptr; }
    // Ask this first where a session manager may not be set yet, as managerSession() does not
    // return null to its caller.
    bool hasManagerSession() const { return m_managerSession != nullptr; }
    bool hasManagerCommunicator() const { return m_managerCommunicator != nullptr; }

    void setManagerCommunicator(tr4cManagerCommunicator* manager);
    void setManagerConfiguration(tr4cManagerConfiguration* manager);
    void setManagerFirmware(tr4cManagerFirmware* manager);
    void setManagerFirmwareProtocolTcp(tr4cManagerFirmwareProtocolTcp* manager);
    void setManagerFirmwareProtocolUdp(tr4cManagerFirmwareProtocolUdp* manager);
    void setManagerMenu(tr4cManagerMenu* manager);
    void setManagerPresets(tr4cManagerPresets* manager);
    // Defined with the device floor's builder: they fill the derived and the
    // base-typed entries together.
    void setManagerProtocolTcp(tr40ManagerProtocolTcp* manager);
    void setManagerProtocolUdp(tr4cManagerProtocolUdp* manager);
    void setManagerSession(tr4cManagerSession* manager);
    void setManagerSettings(tr4cManagerSettings* manager);
    void setManagerStyle(tr4cManagerStyle_Tarn* manager);
    // Takes the derived type, from which both managerTranslator() and managerTranslatorBase() are
    // served.
    void setManagerTranslator(tr40ManagerTranslator* manager);

private:
    // Can be defined in the .cpp although it is a template, because the getters that use it are
    // defined there too. A getter written inline in this header would need the body here.
    template <class Manager>
    Manager* checked(Manager* manager) const;

    // Null stands for not registered; the initialisers make that hold before the first setter
    // runs. The class declares no destructor, so the managers are not deleted with it.
    tr4cManagerCommunicator* m_managerCommunicator = nullptr;
    tr4cManagerConfiguration* m_managerConfiguration = nullptr;
    tr4cManagerFirmware* m_managerFirmware = nullptr;
    tr4cManagerFirmwareProtocolTcp* m_managerFirmwareProtocolTcp = nullptr;
    tr4cManagerFirmwareProtocolUdp* m_managerFirmwareProtocolUdp = nullptr;
    tr4cManagerMenu* m_managerMenu = nullptr;
    tr4cManagerPresets* m_managerPresets = nullptr;
    tr40ManagerProtocolTcp* m_managerProtocolTcp = nullptr;
    // Has to name the same object as m_managerProtocolTcp. Changing one without the other would
    // leave the layers talking to different clients.
    tr4cManagerProtocolTcp* m_managerProtocolTcpBase = nullptr;
    tr4cManagerProtocolUdp* m_managerProtocolUdp = nullptr;
    tr4cManagerSession* m_managerSession = nullptr;
    tr4cManagerSettings* m_managerSettings = nullptr;
    tr4cManagerStyle_Tarn* m_managerStyle = nullptr;
    tr40ManagerTranslator* m_managerTranslator = nullptr;
    // Pairs with m_managerTranslator in the same way.
    tcManagerTranslator* m_managerTranslatorBase = nullptr;
};

} // namespace Vek
