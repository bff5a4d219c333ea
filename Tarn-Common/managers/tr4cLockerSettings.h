#pragma once

namespace Vek {

class tr4cModelSettings;

// Locks the settings model's recursive mutex for its lifetime. Hold it only
// while looking up the model and a node; set values and commit after it
// is gone.
class tr4cLockerSettings
{
public:
    tr4cLockerSettings();
    virtual ~tr4cLockerSettings();

    tr4cLockerSettings(const tr4cLockerSettings&) = delete;
    tr4cLockerSettings& operator=(const tr4cLockerSettings&) = delete;

    // The installed model, or null before its builder has run.
    static tr4cModelSettings* model();
};

} // namespace Vek
