// Runs one logging or allocation-check scenario in its own process, so that
// the test can read what reaches standard error and how the process ends.
#include "common/observers/tcObserverData.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"

#include <QCoreApplication>

using namespace Vek;

namespace {

// Logs from its destructor, which runs when finalize deletes the application.
class LateLogger : public QObject
{
public:
    using QObject::QObject;
    // Its text must not appear on standard error: the pattern in the parent test ends with the
    // Finalize line.
    ~LateLogger() override { qWarning() << "logged after the streams were closed"; }
};

} // namespace

// The first argument picks the scenario. Where the call under test is expected to end the process,
// the lines after it report that it returned and exit with 0, which the parent test rejects.
int main(int argc, char** argv)
{
    // Created with new because finalize deletes it.
    auto* application = new QCoreApplication(argc, argv);
    tcUtilsApplication::installMessageHandler();
    const QString mode = application->arguments().value(1);

    if (mode == QLatin1String("categories")) {
        tcUtilsApplication::setLogCategories({QStringLiteral("general")}, true);
        tcUtilsApplication::setLogCategories({QStringLiteral("model")}, false);
        TC_DEBUG("general") << "shown" << QStringLiteral("text") << 7;
        TC_DEBUG("model") << "hidden";
        TC_DEBUG("telegram") << "hidden";
        TC_WARNING() << "hidden";
        // As a child of the application it is destroyed along with it, which puts its warning
        // after the closing of the streams.
        new LateLogger(application);
        tcUtilsApplication::finalize();
        return 0;
    }
    if (mode == QLatin1String("warning")) {
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        TC_WARNING() << "careful";
        tcUtilsApplication::finalize();
        return 0;
    }
    if (mode == QLatin1String("environment")) {
        // This mode returns without calling finalize, so no Finalize line follows its output.
        tcUtilsApplication::setLogCategoriesFromEnvironment({QStringLiteral("warning")});
        TC_DEBUG("model") << "model";
        TC_DEBUG("telegram") << "telegram";
        TC_DEBUG_PLAIN() << "plain";
        TC_WARNING() << "careful";
        return 0;
    }
    if (mode == QLatin1String("owner")) {
        tcObserverData owner;
        tcPointerChecker checker(&owner);
        // Starts out non-null on purpose: the check can fail only if add has cleared the pointer.
        void* member = &owner;
        checker.add(&member);
        checker.check();
        qWarning("check returned");
        return 0;
    }
    if (mode == QLatin1String("no-owner")) {
        tcPointerChecker::checkPointer(nullptr, nullptr);
        qWarning("checkPointer returned");
        return 0;
    }
    if (mode == QLatin1String("fatal")) {
        qFatal("fatal %s", "end");
        return 0;
    }
    // An unknown or missing mode gives an exit code that no scenario returns.
    return 2;
}
