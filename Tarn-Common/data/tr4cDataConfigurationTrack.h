#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// declares no keys
#define TR4C_DATA_CONFIGURATION_TRACK_KEYS(GET_SET, SET_ONLY)

namespace Vek {

// One track: container of its frame limits.
class tr4cDataConfigurationTrack : public tcData
{
    TC_DATA_ITEM(tr4cDataConfigurationTrack)
public:
    tr4cDataConfigurationTrack();

    TR4C_DATA_ACCESSORS(TR4C_DATA_CONFIGURATION_TRACK_KEYS)
};

} // namespace Vek
