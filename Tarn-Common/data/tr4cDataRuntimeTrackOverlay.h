#pragma once

#include "Tarn-Common/data/tr4cDataRuntimeTrackComputer.h"

namespace Vek {

// The frame that serves as source of the overlay of a track.
class tr4cDataRuntimeTrackOverlay : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeTrackOverlay)
public:
    tr4cDataRuntimeTrackOverlay();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
};

} // namespace Vek
