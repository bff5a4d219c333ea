#pragma once

#include "common/models/tcData.h"

namespace Vek {

// Root of the runtime tree and of every session document; holds no values.
class tcDataRuntime : public tcData
{
    TC_DATA_ITEM(tcDataRuntime)
public:
    tcDataRuntime();
};

} // namespace Vek
