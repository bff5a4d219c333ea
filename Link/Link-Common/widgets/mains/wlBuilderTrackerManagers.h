#pragma once

#include "Link/Link-Common/mains/klBuilderTrackerManagers.h"

namespace Vek {

// WnLink's six managers, children of the application object.
class wlBuilderTrackerManagers : public klBuilderTrackerManagers
{
public:
    void build() override;
};

} // namespace Vek
