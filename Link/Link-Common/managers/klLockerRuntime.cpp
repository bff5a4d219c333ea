/*
 * Pairs the tracker's lock() and unlock() with the locker's lifetime. The static model() does not
 * lock, so create a locker first.
 */
#include "Link/Link-Common/managers/klLockerRuntime.h"

#include "Link/Link-Common/managers/klTrackerRuntime.h"

namespace Vek {

klLockerRuntime::klLockerRuntime()
{
    klTrackerRuntime::instance()->lock();
}

klLockerRuntime::~klLockerRuntime()
{
    klTrackerRuntime::instance()->unlock();
}

klModelRuntime* klLockerRuntime::model()
{
    return klTrackerRuntime::instance()->model();
}

} // namespace Vek
