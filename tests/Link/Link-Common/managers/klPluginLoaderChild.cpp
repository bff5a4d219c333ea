// Loads the device plug-ins from the default folder beside this program,
// as the device manager does at start-up, and prints one line per device
// type given: the type, then the plug-in's type name or "none".
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/mains/wlProjectConstants.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerProject.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Vek;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    wlProjectConstants constants;
    klTrackerProject::instance()->setProjectConstants(&constants);
    loadDevicePlugins();
    QTextStream out(stdout);
    for (const QString& type : application.arguments().mid(1)) {
        klInterfaceDevice* device = klTrackerDevice::instance()->device(type);
        out << type << ": " << (device ? device->deviceTypeName(type) : QStringLiteral("none")) << '\n';
    }
    return 0;
}
