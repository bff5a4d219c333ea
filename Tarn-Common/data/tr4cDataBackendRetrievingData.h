#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_RETRIEVING_DATA_KEYS(GET_SET, SET_ONLY) \
    GET_SET( Active, active, setActive, "bool", bool, false)  \
    GET_SET( Input,  input,  setInput,  "int",  int,  0)

namespace Vek {

// Whether a read-back is in progress, and for which input.
class tr4cDataBackendRetrievingData : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendRetrievingData)
public:
    tr4cDataBackendRetrievingData();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_RETRIEVING_DATA_KEYS)
};

} // namespace Vek
