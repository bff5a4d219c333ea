#pragma once

#include "Tarn-Common/data/tr4cDataRuntimeTrackComputer.h"

namespace Vek {

// The frame that serves as source of the input capture of a track.
class tr4cDataRuntimeTrackInputCapture : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeTrackInputCapture)
public:
    tr4cDataRuntimeTrackInputCapture();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
};

} // namespace Vek
