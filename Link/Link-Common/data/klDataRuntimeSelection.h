#pragma once

#include "common/models/tcDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define KL_DATA_RUNTIME_SELECTION_KEYS(GET_SET, SET_ONLY)          \
    GET_SET( Network, network, setNetwork, "int", int, -1)         \
    GET_SET( Device,  device,  setDevice,  "int", int, -1)

namespace Vek {

// The chosen network (index in the runtime model) and device (index within
// that network); -1 means none.
class klDataRuntimeSelection : public tcData
{
    TC_DATA_ITEM(klDataRuntimeSelection)
public:
    klDataRuntimeSelection();

    TC_DATA_ACCESSORS(KL_DATA_RUNTIME_SELECTION_KEYS)
};

} // namespace Vek
