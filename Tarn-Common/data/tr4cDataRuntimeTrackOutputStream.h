#pragma once

#include "Tarn-Common/data/tr4cDataRuntimeTrackComputer.h"

namespace Vek {

// The frame that serves as source of the output stream of a track.
class tr4cDataRuntimeTrackOutputStream : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeTrackOutputStream)
public:
    tr4cDataRuntimeTrackOutputStream();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
};

} // namespace Vek
