#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_SIGNAL_GENLOCK_KEYS(GET_SET, SET_ONLY)             \
    GET_SET( Mode,        mode,        setMode,        "bool", bool, false)  \
    GET_SET( Termination, termination, setTermination, "bool", bool, false)

namespace Vek {

// Genlock on or off, and termination of the genlock input on or off.
class tr4cDataRuntimeSignalGenlock : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeSignalGenlock)
public:
    tr4cDataRuntimeSignalGenlock();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_SIGNAL_GENLOCK_KEYS)
};

} // namespace Vek
