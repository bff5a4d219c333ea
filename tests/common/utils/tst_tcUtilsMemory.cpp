/*
 * Checks that freed heap memory can be handed back, that a thread's allocations add no heap, and
 * that deferred releases are merged. The first two depend on glibc's allocator and are skipped
 * without it or under AddressSanitizer, which brings its own. The third only compares the release
 * counter with its starting value, so it runs on every build.
 */
#include "common/utils/tcUtilsMemory.h"

#include "tests/vekTestWait.h"

#include <QThread>
#include <QtTest>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VEK_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested, because a preprocessor without __has_feature could not parse the call in a shared
// condition.
#define VEK_OWN_ALLOCATOR 1
#endif
#endif

using namespace Vek;

namespace {

#if defined(__GLIBC__)
// The heaps the C library's allocator keeps, from its own report.
int heapCount()
{
    char* text = nullptr;
    size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    if (!report)
        return -1;
    malloc_info(0, report);
    // Closing settles text and size, so they are read only afterwards; the buffer is then the
    // caller's to free.
    fclose(report);
    const int count = QByteArray(text, int(size)).count("<heap nr=");
    std::free(text);
    return count;
}
#endif

} // namespace

class tst_tcUtilsMemory : public QObject
{
    Q_OBJECT
private slots:
    // Blocks freed below a block still in use stay with the program until
    // they are handed back.
    void givesFreedBlocksBack()
    {
#if defined(VEK_OWN_ALLOCATOR) || !defined(__GLIBC__)
        QSKIP("the C library's heap is not the one in use");
#else
        std::vector<void*> blocks;
        for (int i = 0; i < 64; ++i) {
            blocks.push_back(std::malloc(64 * 1024));
            std::memset(blocks.back(), 1, 64 * 1024);
        }
        // Allocated after the blocks: a chunk in use at the top of the heap keeps free() from
        // trimming what lies below it.
        void* kept = std::malloc(64);
        for (void* block : blocks)
            std::free(block);
        QVERIFY(tcUtilsMemory::releaseFreeHeap());
        std::free(kept);
#endif
    }

    // A thread that allocates takes no heap of its own.
    void threadsShareOneHeap()
    {
#if defined(VEK_OWN_ALLOCATOR) || !defined(__GLIBC__)
        QSKIP("the C library's heap is not the one in use");
#else
        // Must precede the thread's start, since glibc picks a thread's heap at its first
        // allocation.
        QVERIFY(tcUtilsMemory::useOneHeap());
        const int before = heapCount();
        QVERIFY(before >= 1);
        QScopedPointer<QThread> thread(QThread::create([] {
            std::vector<void*> blocks;
            for (int i = 0; i < 16; ++i)
                blocks.push_back(std::malloc(256));
            for (void* block : blocks)
                std::free(block);
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        // glibc keeps a heap after its thread ends, so an extra one would still be counted here.
        QCOMPARE(heapCount(), before);
#endif
    }

    // Requests within one turn of the event loop make one release, after it.
    void laterReleasesOncePerTurn()
    {
        const int before = tcUtilsMemory::releaseCount();
        for (int i = 0; i < 3; ++i)
            tcUtilsMemory::releaseFreeHeapLater();
        QCOMPARE(tcUtilsMemory::releaseCount(), before);
        VEK_TRY_COMPARE(tcUtilsMemory::releaseCount(), before + 1);
        // A second queued release would run in this turn and raise the count to before + 2.
        QCoreApplication::processEvents();
        QCOMPARE(tcUtilsMemory::releaseCount(), before + 1);

        // A finished release must not block later requests: the counter goes from before + 1 to
        // before + 2.
        tcUtilsMemory::releaseFreeHeapLater();
        VEK_TRY_COMPARE(tcUtilsMemory::releaseCount(), before + 2);
    }
};

QTEST_GUILESS_MAIN(tst_tcUtilsMemory)
#include "tst_tcUtilsMemory.moc"
