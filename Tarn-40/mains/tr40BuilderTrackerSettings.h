#pragma once

#include "Tarn-Common/mains/tr4cBuilderTrackerSettings.h"

namespace Vek {

// Creates the settings model of the Tarn-40 and installs it in its tracker.
class tr40BuilderTrackerSettings : public tr4cBuilderTrackerSettings
{
public:
    void build() override;
};

} // namespace Vek
