#pragma once

#include "common/models/tcData.h"

namespace Vek {

// Root of every configuration document.
class tcDataConfiguration : public tcData
{
    TC_DATA_ITEM(tcDataConfiguration)
public:
    tcDataConfiguration();
};

} // namespace Vek
