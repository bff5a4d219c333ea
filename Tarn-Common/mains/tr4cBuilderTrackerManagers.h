#pragma once

namespace Vek {

// Creates the application's managers and registers each in tr4cTrackerManagers;
// the device layer supplies the concrete builder.
class tr4cBuilderTrackerManagers
{
public:
    virtual ~tr4cBuilderTrackerManagers();
    virtual void build() = 0;
};

} // namespace Vek
