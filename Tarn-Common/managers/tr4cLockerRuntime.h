#pragma once

namespace Vek {

class tr4cModelRuntime;

// Locks the runtime model's recursive mutex for its lifetime. Hold it only
// while looking up the model and a node; set values and commit after it
// is gone.
class tr4cLockerRuntime
{
public:
    tr4cLockerRuntime();
    ~tr4cLockerRuntime();

    tr4cLockerRuntime(const tr4cLockerRuntime&) = delete;
    tr4cLockerRuntime& operator=(const tr4cLockerRuntime&) = delete;

    // The installed model, or null before its builder has run.
    static tr4cModelRuntime* model();
};

} // namespace Vek
