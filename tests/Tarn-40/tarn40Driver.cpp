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
//                              ("driver: panel-name=...") and closes,
//                              "firmware" updates the device's firmware as a
//                              user does (Options > Configuration, the
//                              firmware panel's Change, the file named by
//                              TARN40_DRIVER_FIRMWARE handed to the file
//                              selector as its file dialog hands it, Update),
//                              prints the final notice ("driver:
//                              firmware-message=..."), answers it and closes
//   TARN40_DRIVER_BACKGROUND0  background picture path of track 0 (and 1)
//   TARN40_DRIVER_SHOTS        folder for screenshots of the splash and the
//                              main window (for looking at them)
// It prints "driver: locale=<name>", "driver: version=<version>" and which
// user interface the protocol code reaches ("driver: interface=widgets") and
// the look ("driver: look=<style> <font pixels> <message-box decorator>") first.

#include "programs/Tarn40/tr40Main.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "Tarn-Common/widgets/dialogs/tr4cFileSelector.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsMessageBoxDecorator.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/widgets/controls/tcSplash.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QProgressBar>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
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

template <class Widget>
Widget* visible()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* widget = qobject_cast<Widget*>(top);
        if (!widget)
            widget = top->findChild<Widget*>();
        if (widget && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Each step waits for its window; clicks are posted, so that the modal
// loop they open never runs inside this poll.
void driveFirmwareUpdate(QWidget* window)
{
    // The sequence's own pauses are checked elsewhere; here they only cost time.
    Vek::tr4cManagerFirmware* manager = Vek::tr4cTrackerManagers::instance()->managerFirmware();
    manager->setStartDelay(100);
    manager->setPauseDelay(20);
    if (QAction* configuration = window->findChild<QAction*>(QStringLiteral("MainMenuActionConfiguration")))
        QTimer::singleShot(0, configuration, &QAction::trigger);

    auto* poll = new QTimer(window);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
        static int step = 0;
        static bool transferShown = false;
        transferShown = transferShown || visible<Vek::tr4cDialogTransfer>();
        if (step == 0) {
            auto* panel = visible<Vek::tr4cPanelConfigurationFirmware>();
            if (!panel)
                return;
            QTimer::singleShot(0, panel->changeButton(), &QPushButton::click);
            step = 1;
        } else if (step == 1) {
            auto* dialog = visible<Vek::tr4cDialogFirmware>();
            auto* selector = dialog ? dialog->findChild<Vek::tr4cFileSelector*>() : nullptr;
            if (!selector)
                return;
            // What the firmware file dialog hands over when the user picks the file.
            const bool loaded = selector->selectFile(qEnvironmentVariable("TARN40_DRIVER_FIRMWARE"));
            std::printf("driver: firmware-file=%s\n", loaded ? "loaded" : "refused");
            std::fflush(stdout);
            step = 2;
        } else if (step == 2) {
            auto* dialog = visible<Vek::tr4cDialogFirmware>();
            auto* update = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("buttonUpdate")) : nullptr;
            if (!update || !update->isEnabled())
                return;
            QTimer::singleShot(0, update, &QPushButton::click);
            step = 3;
        } else if (step == 3) {
            auto* box = visible<QMessageBox>();
            if (!box)
                return;
            std::printf("driver: firmware-transfer=%s\n", transferShown ? "shown" : "not shown");
            std::printf("driver: firmware-message=%s\n", qPrintable(box->text().replace(QLatin1Char('\n'), QLatin1Char('|'))));
            std::fflush(stdout);
            QTimer::singleShot(0, box, &QMessageBox::accept);
            step = 4;
        } else if (!visible<QMessageBox>()) {
            poll->stop();
            if (auto* configuration = visible<Vek::tr4cDialogConfiguration>())
                configuration->reject();
            QTimer::singleShot(0, window, &QWidget::close);
        }
    });
    poll->start();
}

void act()
{
    std::printf("driver: locale=%s\n", qPrintable(QLocale().name()));
    std::printf("driver: version=%s\n", qPrintable(QCoreApplication::applicationVersion()));
    std::printf("driver: interface=%s\n", dynamic_cast<Vek::tr4cInterfaceGui_Widgets*>(Vek::tr4cInterfaceGui::instance()) ? "widgets" : "none");
    std::printf("driver: look=%s %d %s\n", qPrintable(QApplication::style()->objectName()),
                QApplication::font().pixelSize(),
                dynamic_cast<Vek::tr4cUtilsMessageBoxDecorator*>(Vek::tcUtilsMessageBoxDecorator::instance()) ? "decorated" : "plain");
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
    } else if (action == QLatin1String("firmware")) {
        driveFirmwareUpdate(window);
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
