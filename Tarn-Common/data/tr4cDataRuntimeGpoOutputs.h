#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_GPO_OUTPUTS_KEYS(GET_SET, SET_ONLY)       \
    GET_SET( GpoOutputs, gpoOutputs, setGpoOutputs, "int", int, 0)

namespace Vek {

// GPO output code of a track.
class tr4cDataRuntimeGpoOutputs : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeGpoOutputs)
public:
    tr4cDataRuntimeGpoOutputs();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_GPO_OUTPUTS_KEYS)
};

} // namespace Vek
