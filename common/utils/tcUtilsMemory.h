#pragma once

namespace Vek {

// Hands the heap's free pages back to the system. The C library keeps what
// the program frees (decoded pictures, a read-back's answers) for reuse;
// after a burst that is not coming back, it only inflates the program.
class tcUtilsMemory
{
public:
    // At once; whether any memory went back.
    static bool releaseFreeHeap();
    // Once the event loop is back, however often it is asked for in a turn.
    static void releaseFreeHeapLater();
    // One heap for every thread, asked for before the first thread starts.
    // The C library gives each thread that allocates a heap of its own (up
    // to eight per core), and each keeps pages after the thread's bit of
    // work; the program's threads (picture reader, configuration writer)
    // do little. Whether the library took it.
    static bool useOneHeap();

    // Releases done, for tests.
    static int releaseCount() { return s_releaseCount; }

private:
    static int s_releaseCount;
    static bool s_pending;
};

} // namespace Vek
