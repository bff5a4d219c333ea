#pragma once

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_SDI3G_OUTPUT_KEYS(GET_SET, SET_ONLY)                                                          \
    GET_SET( Type, type, setType, "Vek::tr4cTypes::Sdi3gOutput", tr4cTypes::Sdi3gOutput, tr4cTypes::Sdi3gOutput_TypeA)

namespace Vek {

// SDI 3G mapping level of the outputs.
class tr4cDataBackendSdi3gOutput : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendSdi3gOutput)
public:
    tr4cDataBackendSdi3gOutput();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_SDI3G_OUTPUT_KEYS)
};

} // namespace Vek
