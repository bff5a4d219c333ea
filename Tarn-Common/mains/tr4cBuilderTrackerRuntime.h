#pragma once

namespace Vek {

// Creates the runtime model and installs it in its tracker.
class tr4cBuilderTrackerRuntime
{
public:
    virtual ~tr4cBuilderTrackerRuntime();
    virtual void build();
};

} // namespace Vek
