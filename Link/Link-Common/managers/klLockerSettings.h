#pragma once

namespace Vek {

class klModelSettings;

// Locks the settings model's recursive mutex for its lifetime. Hold it only
// while looking up the model and an item; edit a copy and commit after.
class klLockerSettings
{
public:
    klLockerSettings();
    virtual ~klLockerSettings();

    klLockerSettings(const klLockerSettings&) = delete;
    klLockerSettings& operator=(const klLockerSettings&) = delete;

    // The installed model, or null when none is.
    static klModelSettings* model();
};

} // namespace Vek
