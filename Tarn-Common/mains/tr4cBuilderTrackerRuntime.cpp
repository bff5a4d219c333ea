#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"

#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"

namespace Vek {

tr4cBuilderTrackerRuntime::~tr4cBuilderTrackerRuntime() = default;

void tr4cBuilderTrackerRuntime::build()
{
    // Lives until the process ends, like its tracker.
    tr4cTrackerRuntime::instance()->setModel(new tr4cModelRuntime(nullptr));
}

} // namespace Vek
