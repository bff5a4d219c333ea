/*
 * Ties the runtime tracker's lock to a scope; model() is static, so calling it does not itself
 * create a locker.
 */
#include "Tarn-Common/managers/tr4cLockerRuntime.h"

#include "Tarn-Common/managers/tr4cTrackerRuntime.h"

namespace Vek {

tr4cLockerRuntime::tr4cLockerRuntime()
{
    tr4cTrackerRuntime::instance()->lock();
}

tr4cLockerRuntime::~tr4cLockerRuntime()
{
    tr4cTrackerRuntime::instance()->unlock();
}

tr4cModelRuntime* tr4cLockerRuntime::model()
{
    return tr4cTrackerRuntime::instance()->model();
}

} // namespace Vek
