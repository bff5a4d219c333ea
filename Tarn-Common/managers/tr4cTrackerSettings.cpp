/*
 * Checks, when the tracker is constructed, the pointer returned by mutex().
 */
#include "Tarn-Common/managers/tr4cTrackerSettings.h"

#include "common/utils/tcPointerChecker.h"

namespace Vek {

tr4cTrackerSettings::tr4cTrackerSettings()
{
    tcPointerChecker::checkPointer(this, mutex());
}

} // namespace Vek
