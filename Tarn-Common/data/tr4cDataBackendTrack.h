#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_TRACK_KEYS(GET_SET, SET_ONLY)                \
    GET_SET( CurrentPage, currentPage, setCurrentPage, "int", int, 0)

namespace Vek {

// One track: container of its per-frame items.
class tr4cDataBackendTrack : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendTrack)
public:
    tr4cDataBackendTrack();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_TRACK_KEYS)
};

} // namespace Vek
