#include "fuzz/vekFuzz.h"

#include "common/utils/tcUtilsApplication.h"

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

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The same hash order on every run, so that a finding replays.
    qSetGlobalQHashSeed(0);
    qInstallMessageHandler(Vek::quietMessages);
    // The log lines are built (and thrown away) like in a verbose run.
    Vek::tcUtilsApplication::setLogCategories({QStringLiteral("misc"), QStringLiteral("converter"),
                                               QStringLiteral("warning")},
                                              true);
    static QCoreApplication application(*argc, *argv);
    return 0;
}
