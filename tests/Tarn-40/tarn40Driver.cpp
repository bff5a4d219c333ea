// The configuration application's entry, run as the program runs it, with a
// hook that acts like a user once the main window shows: what the process
// tests cannot do from outside an offscreen window.
//
// Environment:
//   TARN40_DRIVER_ACTION       "close" closes the main window, "exit"
//                              triggers the Exit menu action, "panels"
//                              waits for the read-back to reach the
//                              configuration panels (a device name and an
//                              ARM version other than 0), prints what they show
//                              ("driver: panel-name=...") and closes
//   TARN40_DRIVER_BACKGROUND0  background picture path of track 0 (and 1)
//   TARN40_DRIVER_SHOTS        folder for screenshots of the splash and the
//                              main window (for looking at them)
// It prints "driver: locale=<name>", "driver: version=<version>" and which
// user interface the protocol code reaches ("driver: interface=widgets") first.

#include "programs/Tarn40/tr40Main.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFirmware.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/widgets/controls/tcSplash.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QProgressBar>
#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void setBackground(int track, const QString& path)
{
    Vek::tr4cModelRuntime* model = nullptr;
    Vek::tr4cDataRuntimeTrack* item = nullptr;
    {
        Vek::tr4cLockerRuntime locker;
        model = Vek::tr4cLockerRuntime::model();
        item = model ? model->track(track) : nullptr;
    }
    if (!item)
        return;
    Vek::tr4cDataRuntimeTrack copy(*item);
    copy.setBackgroundPath(path);
    model->commitAt(track, copy);
}

void act()
{
    std::printf("driver: locale=%s\n", qPrintable(QLocale().name()));
    std::printf("driver: version=%s\n", qPrintable(QCoreApplication::applicationVersion()));
    std::printf("driver: interface=%s\n", dynamic_cast<Vek::tr4cInterfaceGui_Widgets*>(Vek::tr4cInterfaceGui::instance()) ? "widgets" : "none");
    std::fflush(stdout);

    for (int track = 0; track < 2; ++track) {
        const QByteArray variable = "TARN40_DRIVER_BACKGROUND" + QByteArray::number(track);
        if (qEnvironmentVariableIsSet(variable.constData()))
            setBackground(track, qEnvironmentVariable(variable.constData()));
    }

    QWidget* window = Vek::tcTrackerGui::instance()->widget();
    if (qEnvironmentVariableIsSet("TARN40_DRIVER_SHOTS"))
        window->grab().save(qEnvironmentVariable("TARN40_DRIVER_SHOTS") + QStringLiteral("/main-window.png"));
    const QString action = qEnvironmentVariable("TARN40_DRIVER_ACTION");
    if (action == QLatin1String("close")) {
        window->close();
    } else if (action == QLatin1String("panels")) {
        auto* poll = new QTimer(window);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
            auto* name = window->findChild<Vek::tr4cPanelConfigurationDeviceName*>();
            auto* firmware = window->findChild<Vek::tr4cPanelConfigurationFirmware*>();
            // The versions come late in the read-back; the simulator's are never 0.
            if (!name || !firmware || name->value(0)->text().isEmpty()
                || firmware->value(0)->text().startsWith(QLatin1String("ARM: 00000000")))
                return;
            poll->stop();
            std::printf("driver: panel-name=%s\n", qPrintable(name->value(0)->text()));
            std::printf("driver: panel-firmware=%s\n", qPrintable(firmware->value(0)->text()));
            std::fflush(stdout);
            window->close();
        });
        poll->start();
    } else if (action == QLatin1String("exit")) {
        if (QAction* exit = window->findChild<QAction*>(QStringLiteral("MainMenuActionExit")))
            exit->trigger();
    }
}

// Runs as the application object is made, before the entry goes on.
void hook()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        static bool splashShot = false;
        if (!splashShot && qEnvironmentVariableIsSet("TARN40_DRIVER_SHOTS")) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* splash = qobject_cast<Vek::tcSplash*>(widget);
                QProgressBar* bar = splash ? splash->findChild<QProgressBar*>() : nullptr;
                if (bar && splash->isVisible() && bar->value() >= 50) {
                    splash->grab().save(qEnvironmentVariable("TARN40_DRIVER_SHOTS") + QStringLiteral("/splash.png"));
                    splashShot = true;
                }
            }
        }
        QWidget* window = Vek::tcTrackerGui::instance()->widget();
        if (!window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)

int main(int argc, char** argv)
{
    return Vek::tr40Main::run(argc, argv);
}
