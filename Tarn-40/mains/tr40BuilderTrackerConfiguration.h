#pragma once

#include "Tarn-Common/mains/tr4cBuilderTrackerConfiguration.h"

namespace Vek {

// Creates the configuration model of the Tarn-40 and installs it in its tracker.
class tr40BuilderTrackerConfiguration : public tr4cBuilderTrackerConfiguration
{
public:
    void build() override;
};

} // namespace Vek
