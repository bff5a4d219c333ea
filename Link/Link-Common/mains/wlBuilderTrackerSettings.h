#pragma once

#include "Link/Link-Common/mains/klBuilderTrackerSettings.h"

namespace Vek {

// Installs a new default settings model. The model it replaces is left to
// whoever installed it: the settings manager keeps or deletes its own.
class wlBuilderTrackerSettings : public klBuilderTrackerSettings
{
public:
    void build() override;
};

} // namespace Vek
