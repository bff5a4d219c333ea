#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_GENLOCK_KEYS(GET_SET, SET_ONLY)              \
    GET_SET( Format, format, setFormat, TR4C_UNDECLARED, int,  0)      \
    GET_SET( Locked, locked, setLocked, TR4C_UNDECLARED, bool, false)  \
    SET_ONLY(Signal, none,   setSignal, TR4C_UNDECLARED, bool, false)

namespace Vek {

// Genlock status. None of its keys is declared.
class tr4cDataBackendGenlock : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendGenlock)
public:
    tr4cDataBackendGenlock();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_GENLOCK_KEYS)
};

} // namespace Vek
