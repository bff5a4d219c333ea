#pragma once

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_SIGNAL_INPUT_KEYS(GET_SET, SET_ONLY)                                                    \
    GET_SET( Type, type, setType, "Vek::tr4cTypes::InputType", tr4cTypes::InputType, tr4cTypes::InputType_1xSDI)

namespace Vek {

// Type of input 1; the table serves input 2 too.
class tr4cDataRuntimeSignalInput1 : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeSignalInput1)
public:
    tr4cDataRuntimeSignalInput1();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_SIGNAL_INPUT_KEYS)
};

} // namespace Vek
