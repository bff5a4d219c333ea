/*
 * Locks the settings tracker on construction and unlocks it on destruction, early returns
 * included; model() alone takes no lock here.
 */
#include "Link/Link-Common/managers/klLockerSettings.h"

#include "Link/Link-Common/managers/klTrackerSettings.h"

namespace Vek {

klLockerSettings::klLockerSettings()
{
    klTrackerSettings::instance()->lock();
}

klLockerSettings::~klLockerSettings()
{
    klTrackerSettings::instance()->unlock();
}

klModelSettings* klLockerSettings::model()
{
    return klTrackerSettings::instance()->model();
}

} // namespace Vek
