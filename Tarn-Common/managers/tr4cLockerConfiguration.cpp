/*
 * Takes the configuration tracker's lock on construction and releases it on every way out of the
 * scope, early returns and exceptions included.
 */
#include "Tarn-Common/managers/tr4cLockerConfiguration.h"

#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"

namespace Vek {

tr4cLockerConfiguration::tr4cLockerConfiguration()
{
    tr4cTrackerConfiguration::instance()->lock();
}

tr4cLockerConfiguration::~tr4cLockerConfiguration()
{
    tr4cTrackerConfiguration::instance()->unlock();
}

tr4cModelConfiguration* tr4cLockerConfiguration::model()
{
    return tr4cTrackerConfiguration::instance()->model();
}

} // namespace Vek
