#include "fuzz/vekFuzz.h"

#include "common/utils/tcUtilsApplication.h"
#include "fuzz/vekFuzzSocket.h"

#include <QCoreApplication>
#include <QHashFunctions>

#include <cstdio>
#include <cstdlib>

namespace Vek {

namespace {

// Millions of inputs would otherwise flood the output with the warnings Qt
// and the converters give for malformed values; a fatal message still ends
// the run.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

QByteArray vekFuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

void vekFuzzFail(const char* file, int line, const char* condition)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

} // namespace Vek

// A freed block stays poisoned until 16 MiB more were freed, plenty for one
// input; the default 256 MiB has every allocation land on memory that is
// cold and first faulted in.
// Every allocation and free keeps its call stack for the reports, for the
// life of the process, once per distinct stack. The quick unwinder follows
// frame pointers, and Qt's libraries are built without them: past the
// direct caller it reads whatever the stack holds, a new "stack" for
// nearly every input, and the store grew by kilobytes per input without
// bound. Two frames (the allocation and its caller) are read exactly. For
// whole stacks, replay a finding with
// ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=2";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The same hash order on every run, so that a finding replays.
    qSetGlobalQHashSeed(0);
    qInstallMessageHandler(Vek::quietMessages);
    // The log lines are built (and thrown away) like in a verbose run.
    Vek::tcUtilsApplication::setLogCategories({QStringLiteral("misc"), QStringLiteral("converter"),
                                               QStringLiteral("warning")},
                                              true);
    // Qt's own event dispatcher: an idle round of the loop (every read
    // handler starts with one) and a timer's start cost less than with GLib;
    // the targets fed through the stand-in socket need no system call at all.
    qputenv("QT_NO_GLIB", "1");
    if (Vek::vekFuzzQuietDispatcher::isRequested())
        Vek::vekFuzzQuietDispatcher::install();
    static QCoreApplication application(*argc, *argv);
    return 0;
}
