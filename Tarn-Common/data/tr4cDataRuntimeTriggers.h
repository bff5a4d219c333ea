#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_TRIGGERS_KEYS(GET_SET, SET_ONLY)    \
    GET_SET( Triggers, triggers, setTriggers, "int", int, 0)

namespace Vek {

// Trigger bit set of one frame.
class tr4cDataRuntimeTriggers : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeTriggers)
public:
    tr4cDataRuntimeTriggers();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_TRIGGERS_KEYS)
};

} // namespace Vek
