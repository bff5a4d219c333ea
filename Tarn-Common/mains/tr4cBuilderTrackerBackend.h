#pragma once

namespace Vek {

// Creates the backend model and installs it in its tracker;
// the device layer supplies the concrete builder.
class tr4cBuilderTrackerBackend
{
public:
    virtual ~tr4cBuilderTrackerBackend();
    virtual void build() = 0;
};

} // namespace Vek
