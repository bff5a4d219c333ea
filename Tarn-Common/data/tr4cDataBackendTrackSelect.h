#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_TRACK_SELECT_KEYS(GET_SET, SET_ONLY)      \
    GET_SET( TrackIndex, trackIndex, setTrackIndex, "int", int, 0)  \
    GET_SET( FrameIndex, frameIndex, setFrameIndex, "int", int, 0)  \
    GET_SET( FramteType, frameType,  setFrameType,  "int", int, 0)

namespace Vek {

// Track and frame selection as the device reports it.
// The third key is spelled "FramteType"; its accessors say frameType.
class tr4cDataBackendTrackSelect : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendTrackSelect)
public:
    tr4cDataBackendTrackSelect();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_TRACK_SELECT_KEYS)
};

} // namespace Vek
