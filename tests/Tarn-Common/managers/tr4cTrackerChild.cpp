// Asks a registry for something that was never registered, in its own
// process, so that the test can see how the process ends.
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"

#include <QCoreApplication>

#include <functional>

using namespace Vek;

// The first argument names the getter to call. Exit code 2 means the name is unknown and 0 means
// the getter came back, so a process that ends inside the getter can be told apart from both as
// long as it ends with some other status.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // value(1) gives an empty string when no argument was passed, which then fails the table
    // lookup instead of reading out of range.
    const QString getter = application.arguments().value(1);
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    // Wrapping each call in a lambda means building the table calls no getter. The casts to const
    // void* give the differing pointer types one common signature.
    const QHash<QString, std::function<const void*()>> getters = {
        {"managerCommunicator", [&] { return static_cast<const void*>(managers->managerCommunicator()); }},
        {"managerConfiguration", [&] { return static_cast<const void*>(managers->managerConfiguration()); }},
        {"managerFirmware", [&] { return static_cast<const void*>(managers->managerFirmware()); }},
        {"managerFirmwareProtocolTcp", [&] { return static_cast<const void*>(managers->managerFirmwareProtocolTcp()); }},
        {"managerFirmwareProtocolUdp", [&] { return static_cast<const void*>(managers->managerFirmwareProtocolUdp()); }},
        {"managerMenu", [&] { return static_cast<const void*>(managers->managerMenu()); }},
        {"managerPresets", [&] { return static_cast<const void*>(managers->managerPresets()); }},
        {"managerProtocolTcp", [&] { return static_cast<const void*>(managers->managerProtocolTcp()); }},
        {"managerProtocolUdp", [&] { return static_cast<const void*>(managers->managerProtocolUdp()); }},
        {"managerSession", [&] { return static_cast<const void*>(managers->managerSession()); }},
        {"managerSettings", [&] { return static_cast<const void*>(managers->managerSettings()); }},
        {"managerStyle", [&] { return static_cast<const void*>(managers->managerStyle()); }},
        {"managerTranslator", [&] { return static_cast<const void*>(managers->managerTranslator()); }},
        {"projectConstants",
         [] { return static_cast<const void*>(tr4cTrackerProject::instance()->projectConstants()); }},
    };
    // Without this check, value() would return an empty std::function for an unknown name, and
    // calling it throws std::bad_function_call.
    if (!getters.contains(getter))
        return 2;
    // Only the chosen getter runs: "managerMenu" calls managerMenu() and nothing else. The pointer
    // is dropped, since only whether the call returns matters.
    getters.value(getter)();
    qWarning("the getter returned");
    return 0;
}
