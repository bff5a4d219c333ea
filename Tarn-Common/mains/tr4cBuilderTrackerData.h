#pragma once

namespace Vek {

// Registers the prototypes of the items that the configuration, session
// and settings documents hold, under the scope of their document.
class tr4cBuilderTrackerData
{
public:
    virtual ~tr4cBuilderTrackerData();
    virtual void build();
};

} // namespace Vek
