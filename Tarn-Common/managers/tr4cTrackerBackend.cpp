/*
 * Constructs the backend tracker, passing itself and its mutex to tcPointerChecker.
 */
#include "Tarn-Common/managers/tr4cTrackerBackend.h"

#include "common/utils/tcPointerChecker.h"

namespace Vek {

tr4cTrackerBackend::tr4cTrackerBackend()
{
    tcPointerChecker::checkPointer(this, mutex());
}

} // namespace Vek
