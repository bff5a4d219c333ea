#pragma once

namespace Vek {

class tr4cModelBackend;

// Locks the backend model's recursive mutex for its lifetime. Hold it only
// while looking up the model and a node; set values and commit after it
// is gone.
class tr4cLockerBackend
{
public:
    tr4cLockerBackend();
    virtual ~tr4cLockerBackend();

    tr4cLockerBackend(const tr4cLockerBackend&) = delete;
    tr4cLockerBackend& operator=(const tr4cLockerBackend&) = delete;

    // The installed model, or null before its builder has run.
    static tr4cModelBackend* model();
};

} // namespace Vek
