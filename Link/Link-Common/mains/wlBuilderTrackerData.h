#pragma once

#include "Link/Link-Common/mains/klBuilderTrackerData.h"

namespace Vek {

// The prototypes of WnLink's settings file: "Settings" and "Locale".
class wlBuilderTrackerData : public klBuilderTrackerData
{
public:
    void build() override;
};

} // namespace Vek
