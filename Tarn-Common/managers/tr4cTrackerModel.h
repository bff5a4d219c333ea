#pragma once

#include "common/managers/tcTrackerModel.h"

namespace Vek {

// The configuration application's model trackers are common model trackers.
template <class Model>
using tr4cTrackerModel = tcTrackerModel<Model>;

} // namespace Vek
