/*
 * Creates a settings model on each build() call and hands it to the settings tracker, replacing
 * the one installed there.
 */
#include "Link/Link-Common/mains/wlBuilderTrackerSettings.h"

#include "Link/Link-Common/managers/klTrackerSettings.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "common/utils/tcPointerChecker.h"

namespace Vek {

void wlBuilderTrackerSettings::build()
{
    klTrackerSettings* tracker = klTrackerSettings::instance();
    klModelSettings* model = new klModelSettings();
    // Both pointers are checked before the tracker is used.
    tcPointerChecker::checkPointer(tracker, model);
    tracker->setModel(model);
}

} // namespace Vek
