// The device manager's entry, run as the program runs it, with a hook that
// acts like a user on the offscreen window: what the process tests cannot do
// from outside.
//
// Environment:
//   WNLINK_DRIVER_ACTION    "wait" leaves the window open; "close" closes
//                           it; "exit" and "polish" trigger the Exit or the
//                           Polish menu action (Polish then closes);
//                           "noabout" hides the About action from the
//                           wiring, then triggers Exit; "devices" waits for
//                           two devices, selects each, prints what the
//                           window shows of it and closes; "run" starts the
//                           configuration program of the device on
//                           127.0.0.2 and follows it (below); "leave"
//                           starts it the same way, prints
//                           "driver: program=<process id>" once it runs and
//                           closes the window, leaving it running
//   WNLINK_DRIVER_PROGRAMS  the folder the configuration program is
//                           started from; "fit" waits for both devices
//                           with the presets of the selected one, checks
//                           the main window and the about dialog at their
//                           minimum size and on a 1366x728 screen (see
//                           tcTestTextFit) and closes
//   WNLINK_DRIVER_SHOTS     folder for screenshots of the main window and
//                           of message boxes
// It prints "driver: box=<text>" for every message box before the window
// shows and "driver: box=<icon>|<title>|<text>" for every one after (and
// answers each),
// "driver: splash" when the splash shows, and once the main window shows
// the splash's last progress value and whether it is still visible,
// "driver: shown", the locale, version, application name, selection and
// the log categories switched on ("driver: log=a,b").

#include "programs/WnLink/wlMain.h"
#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/controls/klControlDevicePresets.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceInfo.h"
#include "Link/Link-Common/widgets/controls/klSplash.h"
#include "Link/Link-Common/widgets/panels/klPanelDevice.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "tests/common/support/tcTestLogCategories.h"
#include "tests/common/widgets/support/tcTestTextFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>

#include <memory>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>

using namespace Vek;

namespace {

void say(const QString& line)
{
    std::printf("driver: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// Every visible text below the widget, in child order.
QStringList texts(const QWidget* widget)
{
    QStringList result;
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            result.append(label->text());
    }
    for (const QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty())
            result.append(button->text());
    }
    return result;
}

QPair<int, int> selection()
{
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeSelection* item = model ? model->selection() : nullptr;
    return item ? qMakePair(item->network(), item->device()) : qMakePair(-1, -1);
}

klControlDeviceItem* itemAt(const QString& address)
{
    auto* devices = klUtilsApplication::findObject<klPanelDeviceSet>();
    if (!devices)
        return nullptr;
    for (QWidget* widget : devices->deviceList()->items()) {
        auto* item = qobject_cast<klControlDeviceItem*>(widget);
        if (item && texts(item).contains(address))
            return item;
    }
    return nullptr;
}

// Clicks the device's item, at most every 300 ms: the start-up's
// discoveries rebuild the list, and the devices may come back in another
// order, so a click may need repeating.
void selectDevice(const QString& address)
{
    static QElapsedTimer last;
    if (last.isValid() && last.elapsed() < 300)
        return;
    if (klControlDeviceItem* item = itemAt(address)) {
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        last.start();
    }
}

QToolButton* runButton()
{
    auto* description = klUtilsApplication::findObject<klControlDeviceDescription>();
    return description ? description->findChild<QToolButton*>() : nullptr;
}

// Runs the steps one after the other; a step returns false until it is done.
class Script : public QObject
{
public:
    explicit Script(QWidget* window) : QObject(window)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_steps.isEmpty()) {
                m_timer.stop();
                return;
            }
            if (m_steps.first()())
                m_steps.removeFirst();
        });
        m_timer.start(20);
    }
    void then(std::function<bool()> step) { m_steps.append(std::move(step)); }

private:
    QTimer m_timer;
    QList<std::function<bool()>> m_steps;
};

// The start-up's refreshes (50 and 100 ms after the window shows) pass
// first: they rebuild the device list, and a user does not act before. A
// timer started now for the later one fires after both: timers that fire
// together run in the order they end.
void waitPastStartUpRefreshes(Script* script)
{
    auto passed = std::make_shared<bool>(false);
    QTimer::singleShot(100, script, [passed] { *passed = true; });
    script->then([passed] { return *passed; });
}

void describeDevices(Script* script, QWidget* window)
{
    waitPastStartUpRefreshes(script);
    for (const char* address : {"127.0.0.2", "127.0.0.3"}) {
        const QString text = QString::fromLatin1(address);
        // Shown once the selected device's preset names came in.
        script->then([text] {
            auto* presets = klUtilsApplication::findObject<klControlDevicePresets>();
            auto* info = klUtilsApplication::findObject<klControlDeviceInfo>();
            auto* panel = klUtilsApplication::findObject<klPanelDevice>();
            if (!presets || !info || !panel)
                return false;
            if (!texts(info).contains(text)) {
                selectDevice(text);
                return false;
            }
            // Each name comes in an answer of its own: wait for all four.
            const QStringList names = texts(presets);
            if (names.size() < 4 || !names.filter(QRegularExpression(QStringLiteral("^Preset \\d$"))).isEmpty())
                return false;
            // The list shows a device's type and name in a later pass.
            const klControlDeviceItem* shown = itemAt(text);
            const QStringList item = shown ? texts(shown) : QStringList();
            if (item.isEmpty() || item.first() == QLatin1String("???") || item.value(1) != texts(panel).value(0))
                return false;
            say(QStringLiteral("device=%1").arg(text));
            say(QStringLiteral("item=%1").arg(item.join(QLatin1Char('|'))));
            say(QStringLiteral("panel=%1").arg(texts(panel).join(QLatin1Char('|'))));
            return true;
        });
    }
    script->then([window] {
        if (qEnvironmentVariableIsSet("WNLINK_DRIVER_SHOTS"))
            window->grab().save(qEnvironmentVariable("WNLINK_DRIVER_SHOTS") + QStringLiteral("/main-window.png"));
        window->close();
        return true;
    });
}

void runProgram(Script* script, QWidget* window, bool bLeave)
{
    klManagerProcessControl* control = klTrackerManagers::instance()->managerProcessControl();
    control->setProgramFolder(qEnvironmentVariable("WNLINK_DRIVER_PROGRAMS"));
    const QString address = QStringLiteral("127.0.0.2");
    waitPastStartUpRefreshes(script);
    script->then([address] {
        auto* info = klUtilsApplication::findObject<klControlDeviceInfo>();
        QToolButton* run = runButton();
        if (!info || !run)
            return false;
        if (!texts(info).contains(address)) {
            selectDevice(address);
            return false;
        }
        if (!run->isEnabled())
            return false;
        run->click();
        say(QStringLiteral("clicked"));
        return true;
    });
    // Started, and connected to the manager's own server.
    script->then([control, window, bLeave] {
        if (control->processCount() != 1 || control->connectionCount() < 1)
            return false;
        if (bLeave) {
            say(QStringLiteral("program=%1").arg(control->processIds().value(0)));
            window->close();
            return true;
        }
        say(QStringLiteral("started processes=%1 run-enabled=%2").arg(control->processCount()).arg(runButton()->isEnabled()));
        // The button is disabled while the program runs: a click does nothing.
        runButton()->click();
        // A request for the running program only asks it to show itself.
        klDataRuntimeDevice device;
        {
            klLockerRuntime locker;
            const klModelRuntime* model = klLockerRuntime::model();
            const QPair<int, int> chosen = selection();
            if (const klDataRuntimeDevice* item = model->device(chosen.first, chosen.second))
                device = *item;
        }
        control->invokeControlProcess(device.deviceType(), device.hostAddress());
        say(QStringLiteral("second request processes=%1").arg(control->processCount()));
        return true;
    });
    if (bLeave)
        return;
    // The test lets the configuration program read the device back first.
    script->then([control] {
        if (!qEnvironmentVariableIsSet("WNLINK_DRIVER_STOP_FILE")
            || !QFileInfo::exists(qEnvironmentVariable("WNLINK_DRIVER_STOP_FILE")))
            return false;
        // As a user closing the program: it ends by itself.
        for (qint64 id : control->processIds())
            ::kill(pid_t(id), SIGTERM);
        return true;
    });
    script->then([control, window] {
        QToolButton* run = runButton();
        if (control->processCount() != 0 || !run->isEnabled())
            return false;
        say(QStringLiteral("ended processes=0 run-enabled=1"));
        window->close();
        return true;
    });
}

void fitEverything(Script* script, QWidget* window)
{
    auto steady = std::make_shared<int>(0);
    script->then([steady] {
        auto* devices = klUtilsApplication::findObject<klPanelDeviceSet>();
        auto* presets = klUtilsApplication::findObject<klControlDevicePresets>();
        const klControlDeviceItem* first = itemAt(QStringLiteral("127.0.0.2"));
        const klControlDeviceItem* second = itemAt(QStringLiteral("127.0.0.3"));
        if (!devices || !presets || !first || !second)
            return false;
        selectDevice(QStringLiteral("127.0.0.2"));
        const QStringList names = texts(presets);
        // Typed in the list's next pass; a few polls more let the layouts
        // that pass asks for settle.
        const bool typed = texts(first).value(0) != QLatin1String("???") && texts(second).value(0) != QLatin1String("???");
        if (names.size() < 4 || names.first().startsWith(QLatin1String("Preset ")) || !typed)
            return false;
        return ++*steady >= 10;
    });
    script->then([window] {
        // Outside the script's timer: the about dialog runs a modal loop.
        QMetaObject::invokeMethod(window, [window] {
            tcTestTextFit::fitWindow(window, QStringLiteral("main window"), true);
            tcTestTextFit::fitModal(QStringLiteral("about"), [window] {
                window->findChild<QAction*>(QStringLiteral("MainMenuActionAbout"))->trigger();
            });
            window->close();
        }, Qt::QueuedConnection);
        return true;
    });
}

void act(QWidget* window)
{
    const QPair<int, int> chosen = selection();
    say(QStringLiteral("shown"));
    say(QStringLiteral("locale=%1").arg(QLocale().name()));
    say(QStringLiteral("version=%1").arg(QCoreApplication::applicationVersion()));
    say(QStringLiteral("name=%1").arg(QCoreApplication::applicationName()));
    say(QStringLiteral("selection=%1,%2").arg(chosen.first).arg(chosen.second));
    say(QStringLiteral("log=%1").arg(tcTestEnabledLogCategories()));

    const QString action = qEnvironmentVariable("WNLINK_DRIVER_ACTION");
    auto trigger = [window](const char* name) {
        if (QAction* found = window->findChild<QAction*>(QLatin1String(name)))
            found->trigger();
    };
    if (action == QLatin1String("close")) {
        window->close();
    } else if (action == QLatin1String("exit") || action == QLatin1String("noabout")) {
        trigger("MainMenuActionExit");
    } else if (action == QLatin1String("polish")) {
        trigger("MainMenuActionPolish");
        say(QStringLiteral("locale=%1").arg(QLocale().name()));
        window->close();
    } else if (action == QLatin1String("devices")) {
        describeDevices(new Script(window), window);
    } else if (action == QLatin1String("fit")) {
        fitEverything(new Script(window), window);
    } else if (action == QLatin1String("run") || action == QLatin1String("leave")) {
        runProgram(new Script(window), window, action == QLatin1String("leave"));
    }
}

// The splash's progress, followed from its showing on: a splash without
// pauses may come and go between two polls.
int s_splashProgress = -1;

class SplashWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        auto* splash = pEvent->type() == QEvent::Show ? qobject_cast<klSplash*>(pObject) : nullptr;
        if (splash && !m_seen) {
            m_seen = true;
            say(QStringLiteral("splash"));
            // Before the wiring: the splash runs between the window and it.
            // Renamed rather than deleted: the menu keeps its pointer.
            QWidget* window = tcTrackerGui::instance()->widget();
            if (window && qEnvironmentVariable("WNLINK_DRIVER_ACTION") == QLatin1String("noabout")) {
                if (QAction* about = window->findChild<QAction*>(QStringLiteral("MainMenuActionAbout")))
                    about->setObjectName(QStringLiteral("removed"));
            }
            if (QProgressBar* bar = splash->findChild<QProgressBar*>()) {
                s_splashProgress = bar->value();
                connect(bar, &QProgressBar::valueChanged, this, [](int value) { s_splashProgress = value; });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

// The boxes once the window has shown, up to the program's end (the
// closing included): printed as "driver: box=<icon>|<title>|<text>" and
// answered.
void answerLaterBoxes()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("driven").toBool() || !box->button(QMessageBox::Ok))
            return;
        box->setProperty("driven", true);
        say(QStringLiteral("box=%1|%2|%3").arg(int(box->icon())).arg(box->windowTitle(), box->text()));
        QTimer::singleShot(0, box->button(QMessageBox::Ok), &QAbstractButton::click);
    });
    timer->start();
}

// Runs as the application object is made, before the entry goes on.
void hook()
{
    QCoreApplication::instance()->installEventFilter(new SplashWatcher(QCoreApplication::instance()));
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                say(QStringLiteral("box=%1").arg(box->text()));
                if (qEnvironmentVariableIsSet("WNLINK_DRIVER_SHOTS"))
                    box->grab().save(qEnvironmentVariable("WNLINK_DRIVER_SHOTS") + QStringLiteral("/box.png"));
                box->button(QMessageBox::Ok)->click();
            }
        }
        QWidget* window = tcTrackerGui::instance()->widget();
        if (!window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answerLaterBoxes();
        // The splash's last value seen, and whether it is gone now.
        bool splashVisible = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            splashVisible = splashVisible || (qobject_cast<klSplash*>(widget) && widget->isVisible());
        say(QStringLiteral("splash-progress=%1 visible=%2").arg(s_splashProgress).arg(splashVisible));
        act(window);
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)

int main(int argc, char** argv)
{
    return wlMain::run(argc, argv);
}
