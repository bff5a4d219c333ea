#pragma once

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS(GET_SET, SET_ONLY)                                                            \
    GET_SET( Source, source, setSource, "Vek::tr4cTypes::SourceFrame", tr4cTypes::SourceFrame, tr4cTypes::SourceFrame_A)

namespace Vek {

// The frame that feeds the computer output of a track; the table serves
// the other three track functions too.
class tr4cDataRuntimeTrackComputer : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeTrackComputer)
public:
    tr4cDataRuntimeTrackComputer();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
};

} // namespace Vek
