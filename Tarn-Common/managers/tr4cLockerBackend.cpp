/*
 * Ties the backend tracker's lock to a scope; model() only forwards the lookup, so keep a locker
 * alive around it.
 */
#include "Tarn-Common/managers/tr4cLockerBackend.h"

#include "Tarn-Common/managers/tr4cTrackerBackend.h"

namespace Vek {

tr4cLockerBackend::tr4cLockerBackend()
{
    tr4cTrackerBackend::instance()->lock();
}

tr4cLockerBackend::~tr4cLockerBackend()
{
    tr4cTrackerBackend::instance()->unlock();
}

tr4cModelBackend* tr4cLockerBackend::model()
{
    return tr4cTrackerBackend::instance()->model();
}

} // namespace Vek
