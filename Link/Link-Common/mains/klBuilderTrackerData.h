#pragma once

namespace Vek {

// Registers the XML prototypes of the device manager's files; the branded
// build supplies the concrete builder.
class klBuilderTrackerData
{
public:
    virtual ~klBuilderTrackerData();
    virtual void build() = 0;
};

} // namespace Vek
