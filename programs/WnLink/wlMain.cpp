#include "programs/WnLink/wlMain.h"

#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/mains/wlBuilderTrackerData.h"
#include "Link/Link-Common/mains/wlProjectConstants.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/widgets/controls/klSplash.h"
#include "Link/Link-Common/widgets/mains/klApplication.h"
#include "Link/Link-Common/widgets/mains/wlBuilderTrackerManagers.h"
#include "Link/Link-Common/widgets/pages/klScreen1.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/panels/klPanelNetworkSet.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/managers/tcTrackerGui.h"

#include <QTextCodec>
#include <QTimer>

namespace Vek {

namespace {

constexpr int NetworkRefreshDelay = 50;
constexpr int DeviceRefreshDelay = 100;

// Network 0, device 0; nothing when there is no selection item.
void selectFirstDevice()
{
    klModelRuntime* model = nullptr;
    klDataRuntimeSelection* item = nullptr;
    {
        klLockerRuntime locker;
        model = klLockerRuntime::model();
        item = model ? model->selection() : nullptr;
    }
    if (!item)
        return;
    klDataRuntimeSelection selection(*item);
    selection.setNetwork(0);
    selection.setDevice(0);
    model->setSelection(selection);
}

} // namespace

int wlMain::run(int& argc, char** argv)
{
    tcUtilsApplication::installMessageHandler();
    tcUtilsApplication::readTimeZoneOnce();
    // VEK_LOG switches categories on or off beside these (README "Logs").
    tcUtilsApplication::setLogCategoriesFromEnvironment(
            {QStringLiteral("network"), QStringLiteral("device"), QStringLiteral("model"), QStringLiteral("warning")});

    // Registries hold these for the life of the process; nothing deletes them.
    klTrackerProject* project = klTrackerProject::instance();
    project->setProjectConstants(new wlProjectConstants());
    project->setBuilderData(new wlBuilderTrackerData());
    project->setBuilderManagers(new wlBuilderTrackerManagers());

    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    // The window draws without OpenGL; on X the platform would otherwise
    // load the GL driver (about 50 MB resident, its compiler included) only
    // to ask what it supports.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    // Ends the process here when another copy runs.
    new klApplication(argc, argv);

    loadDevicePlugins();

    auto* window = new klScreen1(nullptr, Qt::WindowFlags());
    tcTrackerGui::instance()->setWidget(window);

    auto* splash = new klSplash(nullptr);
    // finish() closes it; nothing else holds it.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setImagePath(QStringLiteral(":/pixmaps/splashicons/wn_link_splash_screen.png"));
    splash->showMessage(QStringLiteral("Loading..."), 0);
    splash->show();
    splash->run(window);

    klUtilsApplication::connectApplication();

    window->showMaximized();

    selectFirstDevice();

    if (auto* networks = klUtilsApplication::findObject<klPanelNetworkSet>())
        QTimer::singleShot(NetworkRefreshDelay, networks, &klPanelNetworkSet::slotRefresh);
    if (auto* devices = klUtilsApplication::findObject<klPanelDeviceSet>())
        QTimer::singleShot(DeviceRefreshDelay, devices, &klPanelDeviceSet::slotRefresh);

    const int result = QCoreApplication::exec();

    tcUtilsApplication::finalize();
    return result;
}

} // namespace Vek
