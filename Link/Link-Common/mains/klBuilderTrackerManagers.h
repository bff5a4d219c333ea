#pragma once

namespace Vek {

// Creates the device manager's managers and registers them in
// klTrackerManagers; the branded build supplies the concrete builder.
class klBuilderTrackerManagers
{
public:
    virtual ~klBuilderTrackerManagers();
    virtual void build() = 0;
};

} // namespace Vek
