// Asks a registry for something that was never registered, in its own
// process, so that the test can see how the process ends.
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/managers/klTrackerProject.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

using namespace Vek;

// Exit code 2 means an unknown getter name and 0 that the getter returned; any other ending comes
// from inside the getter.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Without an argument this is an empty string, which leads to exit code 2.
    const QString getter = application.arguments().value(1);
    klTrackerManagers* managers = klTrackerManagers::instance();
    klTrackerProject* project = klTrackerProject::instance();
    // The cast to a void pointer lets getters of different return types share one table. Nothing
    // is called until a name is chosen.
    const QHash<QString, std::function<const void*()>> getters = {
        {"managerMenu", [&] { return static_cast<const void*>(managers->managerMenu()); }},
        {"managerNetwork", [&] { return static_cast<const void*>(managers->managerNetwork()); }},
        {"managerProcessControl", [&] { return static_cast<const void*>(managers->managerProcessControl()); }},
        {"managerSettings", [&] { return static_cast<const void*>(managers->managerSettings()); }},
        {"managerStyle", [&] { return static_cast<const void*>(managers->managerStyle()); }},
        {"managerTranslator", [&] { return static_cast<const void*>(managers->managerTranslator()); }},
        {"builderManagers", [&] { return static_cast<const void*>(project->builderManagers()); }},
        {"projectConstants", [&] { return static_cast<const void*>(project->projectConstants()); }},
    };
    // Needed before the call: value() would give an empty function for an unknown name, and
    // calling that throws.
    if (!getters.contains(getter))
        return 2;
    getters.value(getter)();
    // The test searches the error output for this text.
    qWarning("the getter returned");
    return 0;
}
