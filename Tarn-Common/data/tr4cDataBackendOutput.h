#pragma once

#include "Tarn-Common/data/tr4cDataBackendInput.h"

namespace Vek {

// The output signal, with the keys of an input.
class tr4cDataBackendOutput : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendOutput)
public:
    tr4cDataBackendOutput();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_SIGNAL_KEYS)
};

} // namespace Vek
