/*
 * Checks, as the tracker is constructed, the pointer that mutex() returns.
 */
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"

#include "common/utils/tcPointerChecker.h"

namespace Vek {

tr4cTrackerConfiguration::tr4cTrackerConfiguration()
{
    tcPointerChecker::checkPointer(this, mutex());
}

} // namespace Vek
