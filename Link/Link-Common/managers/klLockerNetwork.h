#pragma once

namespace Vek {

class klModelTableNetwork;

// The host network table's locker. The table is only used in the GUI
// thread, so the locker takes no lock; it is there so that every model is
// reached the same way.
class klLockerNetwork
{
public:
    klLockerNetwork();
    virtual ~klLockerNetwork();

    klLockerNetwork(const klLockerNetwork&) = delete;
    klLockerNetwork& operator=(const klLockerNetwork&) = delete;

    static klModelTableNetwork* model();
};

} // namespace Vek
