/*
 * Checks the pointer from mutex() while the tracker is constructed.
 */
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"

#include "common/utils/tcPointerChecker.h"

namespace Vek {

tr4cTrackerRuntime::tr4cTrackerRuntime()
{
    tcPointerChecker::checkPointer(this, mutex());
}

} // namespace Vek
