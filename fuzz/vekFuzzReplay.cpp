// Replays saved inputs through a fuzz target without libFuzzer: every file
// named on the command line, and every file below each directory named.
// A missing directory counts as empty; no input at all is an error, so that
// a wrong path cannot make the test pass by replaying nothing.
// VEK_FUZZ_PASSES=n replays them all n times and after each pass prints the
// bytes the heap holds and the resident memory, to show what the process
// keeps per input; VEK_FUZZ_MAX_GROWTH=p then fails the run when the last
// pass ends with more than p percent more resident memory than the first.
// With AddressSanitizer, VEK_FUZZ_PROFILE=1 prints where the bytes still
// held were allocated.
#include "fuzz/vekFuzz.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEK_REPLAY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VEK_REPLAY_ASAN 1
#endif
#ifdef VEK_REPLAY_ASAN
// The sanitizer runtime's own; not every compiler ships their headers.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_print_memory_profile(size_t top_percent, size_t max_number_of_contexts);
#endif

namespace {

QStringList inputsOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return {path};
    QStringList files;
    if (info.isDir()) {
        QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The process's resident set, as the system counts it.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Bytes allocated and not yet freed.
size_t heapInUse()
{
#ifdef VEK_REPLAY_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files << inputsOf(QString::fromLocal8Bit(argv[i]));
    LLVMFuzzerInitialize(&argc, &argv);

    const int passes = qMax(1, qEnvironmentVariableIntValue("VEK_FUZZ_PASSES"));
    long firstResident = -1;
    long lastResident = -1;
    for (int pass = 1; pass <= passes; ++pass) {
        for (const QString& path : qAsConst(files)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            if (passes == 1)
                std::fprintf(stderr, "replaying %s (%d bytes)\n", qPrintable(path), int(bytes.size()));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        }
        if (passes > 1) {
            lastResident = residentKb();
            if (pass == 1)
                firstResident = lastResident;
            std::fprintf(stderr, "pass %d: %zu bytes in use, %ld kB resident\n", pass, heapInUse(), lastResident);
        }
    }
#ifdef VEK_REPLAY_ASAN
    if (qEnvironmentVariableIntValue("VEK_FUZZ_PROFILE") > 0)
        __sanitizer_print_memory_profile(90, 40);
#endif
    if (files.isEmpty()) {
        std::fprintf(stderr, "no inputs found\n");
        return 1;
    }
    if (qEnvironmentVariableIsSet("VEK_FUZZ_MAX_GROWTH") && passes > 1) {
        const long allowed = firstResident + firstResident * qEnvironmentVariableIntValue("VEK_FUZZ_MAX_GROWTH") / 100;
        if (firstResident <= 0 || lastResident > allowed) {
            std::fprintf(stderr, "resident memory grew from %ld kB after the first pass to %ld kB after pass %d\n",
                         firstResident, lastResident, passes);
            return 1;
        }
    }
    std::fprintf(stderr, "replayed %d inputs\n", int(files.size()));
    return 0;
}
