#include "Tarn-40/mains/tr40BuilderTrackerSettings.h"

#include "Tarn-Common/managers/tr4cTrackerSettings.h"
#include "Tarn-Common/models/tr4cModelSettings.h"

namespace Vek {

void tr40BuilderTrackerSettings::build()
{
    // Lives until the process ends, like its tracker.
    tr4cTrackerSettings::instance()->setModel(new tr4cModelSettings(nullptr));
}

} // namespace Vek
