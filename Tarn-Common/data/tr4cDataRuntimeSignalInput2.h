/*
 * Describes the second input with the table of the first, so a changed row affects both.
 */
#pragma once

#include "Tarn-Common/data/tr4cDataRuntimeSignalInput1.h"

namespace Vek {

// Type of input 2.
class tr4cDataRuntimeSignalInput2 : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeSignalInput2)
public:
    tr4cDataRuntimeSignalInput2();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_SIGNAL_INPUT_KEYS)
};

} // namespace Vek
