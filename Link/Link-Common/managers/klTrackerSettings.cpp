/*
 * Checks the mutex at construction and installs no model itself.
 */
#include "Link/Link-Common/managers/klTrackerSettings.h"

#include "common/utils/tcPointerChecker.h"

namespace Vek {

klTrackerSettings::klTrackerSettings()
{
    tcPointerChecker::checkPointer(this, mutex());
}

} // namespace Vek
