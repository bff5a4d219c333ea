/*
 * Ties the settings tracker's lock to a scope; nested lockers on one thread each need their own
 * unlock, which destruction provides.
 */
#include "Tarn-Common/managers/tr4cLockerSettings.h"

#include "Tarn-Common/managers/tr4cTrackerSettings.h"

namespace Vek {

tr4cLockerSettings::tr4cLockerSettings()
{
    tr4cTrackerSettings::instance()->lock();
}

tr4cLockerSettings::~tr4cLockerSettings()
{
    tr4cTrackerSettings::instance()->unlock();
}

tr4cModelSettings* tr4cLockerSettings::model()
{
    return tr4cTrackerSettings::instance()->model();
}

} // namespace Vek
