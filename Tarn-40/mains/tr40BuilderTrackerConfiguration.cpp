#include "Tarn-40/mains/tr40BuilderTrackerConfiguration.h"

#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"

namespace Vek {

void tr40BuilderTrackerConfiguration::build()
{
    // Lives until the process ends, like its tracker.
    tr4cTrackerConfiguration::instance()->setModel(new tr4cModelConfiguration(nullptr));
}

} // namespace Vek
