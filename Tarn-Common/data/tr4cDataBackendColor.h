#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_COLOR_KEYS(GET_SET, SET_ONLY)                            \
    GET_SET( StartFlags,   startFlags,   setStartFlags,   "quint32", quint32, 0u)  \
    GET_SET( CurrentFlags, currentFlags, setCurrentFlags, "quint32", quint32, 0u)  \
    GET_SET( EndFlags,     endFlags,     setEndFlags,     "quint32", quint32, 0u)

namespace Vek {

// Frame line flag words of one frame for its start, current and end state;
// bit 0 is the visible flag.
class tr4cDataBackendColor : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendColor)
public:
    tr4cDataBackendColor();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_COLOR_KEYS)
};

} // namespace Vek
