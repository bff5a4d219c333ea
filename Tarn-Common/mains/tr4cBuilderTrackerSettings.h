#pragma once

namespace Vek {

// Creates the settings model and installs it in its tracker;
// the device layer supplies the concrete builder.
class tr4cBuilderTrackerSettings
{
public:
    virtual ~tr4cBuilderTrackerSettings();
    virtual void build() = 0;
};

} // namespace Vek
