// Child process of the single-instance tests: makes the application object,
// says whether another copy runs and where the lock is, and, when it is the
// first copy, holds the lock until its standard input ends.

#include "Link/Link-Common/widgets/mains/klSingleApplication.h"

#include <cstdio>

int main(int argc, char** argv)
{
    Vek::klSingleApplication application(argc, argv);
    std::printf("running=%d lock=%s\n", application.isRunning() ? 1 : 0, qPrintable(application.lockFilePath()));
    std::fflush(stdout);
    if (!application.isRunning()) {
        while (std::getchar() != EOF) {
        }
    }
    return 0;
}
