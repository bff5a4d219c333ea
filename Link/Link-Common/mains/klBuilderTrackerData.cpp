/*
 * Defines the virtual destructor, so concrete builders can be deleted through this base.
 */
#include "Link/Link-Common/mains/klBuilderTrackerData.h"

namespace Vek {

klBuilderTrackerData::~klBuilderTrackerData() = default;

} // namespace Vek
