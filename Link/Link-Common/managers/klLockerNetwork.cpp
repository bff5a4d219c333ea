/*
 * Forwards model() to the network tracker; constructing or destroying the locker has no effect on
 * the tracker.
 */
#include "Link/Link-Common/managers/klLockerNetwork.h"

#include "Link/Link-Common/managers/klTrackerNetwork.h"

namespace Vek {

klLockerNetwork::klLockerNetwork() = default;

klLockerNetwork::~klLockerNetwork() = default;

klModelTableNetwork* klLockerNetwork::model()
{
    return klTrackerNetwork::instance()->model();
}

} // namespace Vek
