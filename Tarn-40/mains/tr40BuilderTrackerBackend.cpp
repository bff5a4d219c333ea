#include "Tarn-40/mains/tr40BuilderTrackerBackend.h"

#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"

namespace Vek {

void tr40BuilderTrackerBackend::build()
{
    // Lives until the process ends, like its tracker.
    tr4cTrackerBackend::instance()->setModel(new tr4cModelBackend(nullptr));
}

} // namespace Vek
