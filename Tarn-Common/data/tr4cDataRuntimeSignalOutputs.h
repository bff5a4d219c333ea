#pragma once

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_SIGNAL_OUTPUTS_KEYS(GET_SET, SET_ONLY)                                                                   \
    GET_SET( Format, format, setFormat, "Vek::tr4cTypes::OutputFormat", tr4cTypes::OutputFormat, tr4cTypes::OutputFormat_1080p50)

namespace Vek {

// Format of the outputs.
class tr4cDataRuntimeSignalOutputs : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeSignalOutputs)
public:
    tr4cDataRuntimeSignalOutputs();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_SIGNAL_OUTPUTS_KEYS)
};

} // namespace Vek
