#pragma once

// A test function that mostly waits out real intervals runs in a ctest entry
// of its own, <test>:<function>, beside the rest of its test (the test's
// VEK_SLOW_FUNCTIONS_<test> list in tests/CMakeLists.txt). The test's main
// entry names those functions, or single rows as "function:row", in
// VEK_SKIP_SLOW, and VEK_SLOW_FUNCTION() at the top of each skips them
// there. Run by hand, without the variable, a test runs everything.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtTest/qtestcase.h>

namespace Vek {

inline bool vekSkipSlow()
{
    const QList<QByteArray> skipped = qgetenv("VEK_SKIP_SLOW").split(',');
    const QByteArray function = QTest::currentTestFunction();
    const char* row = QTest::currentDataTag();
    return skipped.contains(function) || (row && skipped.contains(function + ':' + row));
}

} // namespace Vek

#define VEK_SLOW_FUNCTION()                                          \
    do {                                                             \
        if (Vek::vekSkipSlow())                                      \
            QSKIP("runs in a ctest entry of its own");               \
    } while (false)
