/*
 * Trims the glibc heap, either at once or through a zero timer that folds repeated requests into
 * one; with another C library both heap calls report false.
 */
#include "common/utils/tcUtilsMemory.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Vek {

int tcUtilsMemory::s_releaseCount = 0;
bool tcUtilsMemory::s_pending = false;

bool tcUtilsMemory::releaseFreeHeap()
{
    ++s_releaseCount;
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

bool tcUtilsMemory::useOneHeap()
{
#if defined(__GLIBC__)
    return mallopt(M_ARENA_MAX, 1) == 1;
#else
    return false;
#endif
}

void tcUtilsMemory::releaseFreeHeapLater()
{
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application object no event loop would run the timer, so the request is dropped.
    if (s_pending || !application)
        return;
    s_pending = true;
    QTimer::singleShot(0, application, [] {
        // Cleared first, so that a later request can queue a new timer.
        s_pending = false;
        releaseFreeHeap();
    });
}

} // namespace Vek
