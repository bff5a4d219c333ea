#pragma once

#include "common/models/tcData.h"

namespace Vek {

// Root of every settings document.
class tcDataSettings : public tcData
{
    TC_DATA_ITEM(tcDataSettings)
public:
    tcDataSettings();
};

} // namespace Vek
