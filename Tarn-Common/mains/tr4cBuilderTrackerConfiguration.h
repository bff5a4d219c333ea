#pragma once

namespace Vek {

// Creates the configuration model and installs it in its tracker;
// the device layer supplies the concrete builder.
class tr4cBuilderTrackerConfiguration
{
public:
    virtual ~tr4cBuilderTrackerConfiguration();
    virtual void build() = 0;
};

} // namespace Vek
