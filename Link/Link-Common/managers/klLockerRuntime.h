#pragma once

namespace Vek {

class klModelRuntime;

// Locks the runtime model's recursive mutex for its lifetime. Hold it only
// while looking up the model and an item; edit a copy and commit after.
class klLockerRuntime
{
public:
    klLockerRuntime();
    virtual ~klLockerRuntime();

    klLockerRuntime(const klLockerRuntime&) = delete;
    klLockerRuntime& operator=(const klLockerRuntime&) = delete;

    // The installed model, or null when none is.
    static klModelRuntime* model();
};

} // namespace Vek
