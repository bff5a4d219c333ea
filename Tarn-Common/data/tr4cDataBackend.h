#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// declares no keys
#define TR4C_DATA_BACKEND_KEYS(GET_SET, SET_ONLY)

namespace Vek {

// Root of the backend tree: the device as last read back.
class tr4cDataBackend : public tcData
{
    TC_DATA_ITEM(tr4cDataBackend)
public:
    tr4cDataBackend();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_KEYS)
};

} // namespace Vek
