/*
 * Fills the shared manager registry with one new object per role: common implementations for most
 * roles, Tarn-40 ones for the TCP protocol and the translator. The registry's setters for those
 * two roles are defined here as well, because they take the Tarn-40 types; each stores one object
 * under two pointer types, so that common code can work through the base type.
 */
#include "Tarn-40/mains/tr40BuilderTrackerManagers.h"

#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerConfiguration.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerMenu.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cManagerSettings.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"

#include <QCoreApplication>

namespace Vek {

void tr40BuilderTrackerManagers::build()
{
    // The QCoreApplication must be constructed before this runs. Until then instance() returns
    // null, and the managers would be created without a parent to delete them.
    QObject* application = QCoreApplication::instance();
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    managers->setManagerCommunicator(new tr4cManagerCommunicator(application));
    managers->setManagerConfiguration(new tr4cManagerConfiguration(application));
    managers->setManagerFirmware(new tr4cManagerFirmware(application));
    managers->setManagerFirmwareProtocolTcp(new tr4cManagerFirmwareProtocolTcp(application));
    managers->setManagerFirmwareProtocolUdp(new tr4cManagerFirmwareProtocolUdp(application));
    managers->setManagerMenu(new tr4cManagerMenu(application));
    managers->setManagerPresets(new tr4cManagerPresets(application));
    managers->setManagerProtocolTcp(new tr40ManagerProtocolTcp(application));
    managers->setManagerProtocolUdp(new tr4cManagerProtocolUdp(application));
    managers->setManagerSession(new tr4cManagerSession(application));
    managers->setManagerSettings(new tr4cManagerSettings(application));
    managers->setManagerStyle(new tr4cManagerStyle_Tarn(application));
    managers->setManagerTranslator(new tr40ManagerTranslator(application));
}

// The registry's two device-floor entries, kept with their base-typed twins.
void tr4cTrackerManagers::setManagerProtocolTcp(tr40ManagerProtocolTcp* manager)
{
    // Both members point to the same object, so they must change together. The conversion to the
    // base pointer needs the full class definition, not just a forward declaration.
    m_managerProtocolTcp = manager;
    m_managerProtocolTcpBase = manager;
}

void tr4cTrackerManagers::setManagerTranslator(tr40ManagerTranslator* manager)
{
    m_managerTranslator = manager;
    m_managerTranslatorBase = manager;
}

} // namespace Vek
