#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_TRACK_KEYS(GET_SET, SET_ONLY)                                         \
    GET_SET( CurrentPage,    currentPage,    setCurrentPage,    "int",     int,     0)          \
    GET_SET( BackgroundPath, backgroundPath, setBackgroundPath, "QString", QString, QString())

namespace Vek {

// One track: its page and background, and the container of its per-frame items.
class tr4cDataRuntimeTrack : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeTrack)
public:
    tr4cDataRuntimeTrack();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_TRACK_KEYS)
};

} // namespace Vek
