#pragma once

namespace Vek {

class tr4cModelConfiguration;

// Locks the configuration model's recursive mutex for its lifetime. Hold it only
// while looking up the model and a node; set values and commit after it
// is gone.
class tr4cLockerConfiguration
{
public:
    tr4cLockerConfiguration();
    virtual ~tr4cLockerConfiguration();

    tr4cLockerConfiguration(const tr4cLockerConfiguration&) = delete;
    tr4cLockerConfiguration& operator=(const tr4cLockerConfiguration&) = delete;

    // The installed model, or null before its builder has run.
    static tr4cModelConfiguration* model();
};

} // namespace Vek
