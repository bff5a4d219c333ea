/*
 * Starts the tracker application, runs its event loop and tidies up afterwards. run() registers
 * the project's constants and builders, creates the application and its window, loads the
 * configuration, and leaves the network set-up to a callback tied to the window's first paint.
 * When the loop ends it waits for the configuration to be stored, then removeBackgroundPictures()
 * deletes the tracks' background files that isSnapshotPath() accepts, using the constants
 * registered at the start.
 */
#include "programs/Tarn40/tr40Main.h"

#include "Tarn-40/mains/tr40BuilderTrackerBackend.h"
#include "Tarn-40/mains/tr40BuilderTrackerConfiguration.h"
#include "Tarn-40/mains/tr40BuilderTrackerManagers.h"
#include "Tarn-40/mains/tr40ProjectConstants.h"
#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerConfiguration.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/mains/tr4cApplication.h"
#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "Tarn-Common/widgets/pages/tr4cSplash.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsMemory.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "wnip/managers/wnipManagerProtocolUdp.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocalSocket>
#include <QRegularExpression>

namespace Vek {

namespace {

// How long the device waits for the main window's first paint; a window
// the platform does not show (started minimised) is not waited for longer.
constexpr int FirstPaintWaitMilliseconds = 500;

} // namespace

// The count is taken by reference because Qt's application object keeps that reference and may
// change the value; it must outlive the application.
int tr40Main::run(int& argc, char** argv)
{
    QCommandLineParser parser;

    tcUtilsMemory::useOneHeap();
    tcUtilsApplication::installMessageHandler();
    tcUtilsApplication::readTimeZoneOnce();
    // VEK_LOG switches categories on or off beside these (README "Logs").
    tcUtilsApplication::setLogCategoriesFromEnvironment(
            {QStringLiteral("warning"), QStringLiteral("telegram"), QStringLiteral("general")});

    // Registries hold these for the life of the process; nothing deletes them.
    tr4cTrackerProject* project = tr4cTrackerProject::instance();
    project->setProjectConstants(new tr40ProjectConstants());
    auto* builderBackend = new tr40BuilderTrackerBackend();
    auto* builderConfiguration = new tr40BuilderTrackerConfiguration();
    auto* builderData = new tr4cBuilderTrackerData();
    auto* builderManagers = new tr40BuilderTrackerManagers();
    auto* builderRuntime = new tr4cBuilderTrackerRuntime();
    // All five builders are registered before the application, the window and the managers are
    // asked for below, so code that looks one up from there finds it.
    project->setBuilderBackend(builderBackend);
    project->setBuilderConfiguration(builderConfiguration);
    project->setBuilderData(builderData);
    project->setBuilderManagers(builderManagers);
    project->setBuilderRuntime(builderRuntime);

    tr4cUtilsApplication::setCodecForLocale();

    // Must exist before the first widget, and before the parser reads the arguments from it.
    auto* application = new tr4cApplication(argc, argv);

    const QCommandLineOption address(QStringLiteral("address"),
                                     QCoreApplication::translate("main", "Vexa IP Address."),
                                     QStringLiteral("address"), QStringLiteral("192.168.1.150"));
    parser.addOption(address);
    // Ends the process with Qt's message on an unknown option or a missing
    // value; no help or version option is offered.
    parser.process(*application);

    // The device manager's server, when it runs; nothing is exchanged.
    auto* link = new QLocalSocket(application);
    // The result is not checked: start-up goes on whether or not a server answers.
    link->connectToServer(QStringLiteral("WnLink"), QIODevice::ReadWrite);

    auto* window = new tr4cScreen1(nullptr, Qt::WindowFlags());
    tcTrackerGui::instance()->setWidget(window);

    auto* splash = new tr4cSplash(nullptr);
    // finish() closes it; nothing else holds it.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setImagePath(QStringLiteral(":/pixmaps/splashicons/wn_vexa_splash_screen.png"));
    splash->showMessage(QCoreApplication::translate("main", "Loading..."), 0);
    splash->show();

    tr4cTrackerDialogMisc::instance();

    splash->run(window);

    tr4cUtilsApplicationGui::wireGui();

    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    // Loaded before the window is shown and before the callback that contacts the device is handed
    // over.
    managers->managerConfiguration()->load();

    window->showMaximized();

    // The device is asked once the window is painted.
    const QHostAddress device(parser.value(address));
    // Both values are captured by copy, so the callback does not depend on the local variables
    // here.
    window->callWhenPainted(FirstPaintWaitMilliseconds, [managers, device] {
        tr40ManagerProtocolTcp* protocolTcp = managers->managerProtocolTcp();
        // The socket has to be there before connectToHost() can use it.
        protocolTcp->createSocket();
        protocolTcp->connectToHost(device, wnipManagerProtocolUdp::Port);

        tr4cManagerProtocolUdp* protocolUdp = managers->managerProtocolUdp();
        protocolUdp->setAddress(device);
        protocolUdp->bind(QHostAddress(QHostAddress::Any));

        // This connection only gets its socket here; no host is contacted through it yet.
        managers->managerFirmwareProtocolTcp()->createSocket();

        tr4cManagerFirmwareProtocolUdp* firmwareUdp = managers->managerFirmwareProtocolUdp();
        firmwareUdp->setAddress(device);
        firmwareUdp->bind(QHostAddress(QHostAddress::Any));
        // Comes after bind(), so that replies have a bound port to arrive at.
        firmwareUdp->discover();
    });

    managers->managerConfiguration()->store();

    const int result = QCoreApplication::exec();
    // The write begun by store() may still be running when the loop ends; leaving without this
    // wait could cut it short.
    managers->managerConfiguration()->waitForStored();

    removeBackgroundPictures();
    tcUtilsApplication::finalize();
    return result;
}

bool tr40Main::isSnapshotPath(const QString& path, const QString& snapshotFolder)
{
    // Accepts "dumpinput7__cam.jpg", but not "dumpinput__cam.jpg" (no digits), "dumpinput7__.jpg"
    // (nothing after the underscores) or an ending in capitals. Static, so the pattern is built
    // once.
    static const QRegularExpression name(QStringLiteral("^dumpinput\\d+__[^/\\\\]+\\.jpg$"));
    const QFileInfo file(path);
    if (!name.match(file.fileName()).hasMatch())
        return false;
    // Compared as resolved folders, so "..", "." and links cannot lead out.
    const QString folder = QFileInfo(snapshotFolder).canonicalFilePath();
    // canonicalFilePath() is empty for a folder that does not exist; without the first test, two
    // missing folders would compare as equal. The folders must be the same one, so a file in a
    // subfolder is refused.
    return !folder.isEmpty() && QFileInfo(file.absolutePath()).canonicalFilePath() == folder;
}

void tr40Main::removeBackgroundPictures()
{
    const QString snapshotFolder = tr4cTrackerProject::instance()->projectConstants()->dumpInputDirectory();
    for (int track = 0; track < tr4cTypes::TrackCount; ++track) {
        QString path;
        {
            // Held only for this block: the path is copied out, and the file work below runs
            // without the lock.
            tr4cLockerRuntime locker;
            // A missing model or track leaves the path empty, and the track is skipped below.
            const tr4cModelRuntime* model = tr4cLockerRuntime::model();
            if (const tr4cDataRuntimeTrack* item = model ? model->track(track) : nullptr)
                path = item->backgroundPath();
        }
        // Tracks may share a picture: once the first has removed it, the others find it gone and
        // pass over it quietly.
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        // A background can be a picture from elsewhere; only files that match both the snapshot
        // name and the snapshot folder are deleted.
        if (!isSnapshotPath(path, snapshotFolder)) {
            TC_DEBUG_PLAIN() << "not a snapshot, kept:" << path;
            continue;
        }
        // The result is ignored, so a file that cannot be removed stays and the loop goes on to
        // the next track.
        QFile::remove(path);
    }
}

} // namespace Vek
