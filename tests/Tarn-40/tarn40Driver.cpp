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
//                              firmware-message=..."), answers it, answers
//                              the offer to reconnect with Yes ("driver:
//                              firmware-question=..."), waits for the
//                              status bar to say so ("driver:
//                              firmware-reconnected=Connected") and the
//                              read-back to end, and closes;
//                              "whole" waits for the read-back to reach the
//                              main window, prints its preset buttons, the
//                              first area panel's rectangle, input A's
//                              readout and the device name ("driver:
//                              presets=...", "area=", "input-a=", "name=")
//                              and triggers
//                              Exit; "polish" triggers the Polish menu entry,
//                              prints the tab texts and a hidden dialog's
//                              button ("driver: polish-tabs=...",
//                              "driver: polish-dialog=...") and leaves as
//                              "leave" does, printing and answering every
//                              notice ("driver: notice=<icon>|<title>|
//                              <text>"); "leave" waits for the end of
//                              the first read-back, prints whether the
//                              session is modified ("driver: leave-read
//                              modified=0"), moves frame A, prints it again
//                              ("driver: leave-edited modified=1") and
//                              leaves by TARN40_DRIVER_LEAVE ("exit", the
//                              default, or "close"), answering the session
//                              questions with TARN40_DRIVER_ANSWERS
//                              ("cancel,discard", "save": "driver:
//                              leave-question=<title> <answer>") and the
//                              file dialog with TARN40_DRIVER_SESSION, and
//                              tries again while the window stays ("driver:
//                              leave-stayed");
//                              "session" waits like "panels", moves frame A,
//                              saves the session with File > Save to
//                              TARN40_DRIVER_SESSION, moves the frame again,
//                              loads the file with File > Load (answering
//                              Discard), prints what it saw ("driver:
//                              session-...") and closes once the device was
//                              sent everything and read back;
//                              "fit" waits like "panels", then opens every
//                              page and dialog as the menus and trackers
//                              open them, at its minimum size and at the
//                              size it has on a 1366x728 screen, prints each
//                              ("driver: fit-window=<window>|<size>") and
//                              every text that does not fit ("driver:
//                              fit=<window>|<size>|<widget>|<reason>"),
//                              and closes
//   TARN40_DRIVER_BACKGROUND0  background picture path of track 0 (and 1)
//   TARN40_DRIVER_SHOTS        folder for screenshots of the splash and the
//                              main window (for looking at them)
// It prints "driver: locale=<name>", "driver: version=<version>" and which
// user interface the protocol code reaches ("driver: interface=widgets") and
// the look ("driver: look=<style> <font pixels> <message-box decorator>",
// "driver: icons=own" when the standard icons are the application's) and
// the main window's tab texts ("driver: tabs=A|B|C") and the log categories
// switched on ("driver: log=a,b") first.

#include "programs/Tarn40/tr40Main.h"
#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "Tarn-Common/widgets/dialogs/tr4cFileSelector.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFramePositions.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsMessageBoxDecorator.h"
#include "Tarn-Common/widgets/controls/tr4cControlPositionSize.h"
#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"
#include "Tarn-Common/widgets/controls/tr4cControlReadout.h"
#include "Tarn-Common/widgets/controls/tr4cControlSignal.h"
#include "Tarn-Common/widgets/pages/tr4cPageConnection.h"
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"
#include "Tarn-Common/widgets/pages/tr4cPanelPresets.h"
#include "common/widgets/dialogs/tcDialogFile.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/widgets/controls/tcSplash.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileFirmware.h"
#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"
#include "Tarn-Common/widgets/pages/tr4cPanelAreaComplex.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "Tarn-Common/widgets/pages/tr4cScreenContent1.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogRetrievingData.h"
#include "tests/common/support/tcTestLogCategories.h"
#include "tests/common/widgets/support/tcTestTextFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QStyle>
#include <QSet>
#include <QPushButton>
#include <QTabWidget>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <memory>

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
    // As a session that names them would have been loaded.
    model->setModified(false);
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
            box->setProperty("driven", true);
            QTimer::singleShot(0, box, &QMessageBox::accept);
            step = 4;
        } else if (step == 4) {
            // The offer to connect to the rebooted device, answered Yes.
            auto* box = visible<QMessageBox>();
            if (!box || box->property("driven").toBool())
                return;
            box->setProperty("driven", true);
            std::printf("driver: firmware-question=%s\n", qPrintable(box->text().replace(QLatin1Char('\n'), QLatin1Char('|'))));
            std::fflush(stdout);
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                QTimer::singleShot(0, yes, &QAbstractButton::click);
            step = 5;
        } else if (step == 5) {
            auto* status = window->findChild<Vek::tr4cControlStatusBarContent*>();
            if (visible<QMessageBox>() || !status || status->textLabel()->text() != QLatin1String("Connected"))
                return;
            // And the device is read back over the new connection.
            Vek::tr40ManagerProtocolTcp* protocol = Vek::tr4cTrackerManagers::instance()->managerProtocolTcp();
            if (protocol->queueLength() > 0 || protocol->isPending(Vek::tr40Telegram::Command_GetTrackSelect))
                return;
            std::printf("driver: firmware-reconnected=%s\n", qPrintable(status->textLabel()->text()));
            std::fflush(stdout);
            step = 6;
        } else if (!visible<QMessageBox>()) {
            poll->stop();
            if (auto* configuration = visible<Vek::tr4cDialogConfiguration>())
                configuration->reject();
            QTimer::singleShot(0, window, &QWidget::close);
        }
    });
    poll->start();
}

QString tabTexts(QWidget* window)
{
    QStringList texts;
    if (auto* tabs = window->findChild<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts.append(tabs->tabText(i));
    }
    return texts.join(QLatin1Char('|'));
}

QString presetTexts(QWidget* window)
{
    QStringList texts;
    if (auto* panel = window->findChild<Vek::tr4cPanelPresets*>()) {
        for (int number = 1; number <= 4; ++number)
            texts.append(panel->buttonPreset(number)->text());
    }
    return texts.join(QLatin1Char('|'));
}

// The rectangle the area panel of track 0, frame 0 shows: x, y, width, height.
QString areaTexts(QWidget* window)
{
    for (auto* area : window->findChildren<Vek::tr4cPanelArea*>()) {
        if (area->track() != 0 || area->frame() != 0)
            continue;
        Vek::tr4cControlPositionSize* editor = area->editorCurrent();
        return QStringList{editor->spinBoxX()->text(), editor->spinBoxY()->text(), editor->spinBoxWidth()->text(),
                           editor->spinBoxHeight()->text()}
                .join(QLatin1Char('|'));
    }
    return QString();
}

// The connection page's readout of input A: format, resolution, mode, rate.
QString inputTexts(QWidget* window)
{
    auto* page = window->findChild<Vek::tr4cPageConnection*>();
    if (!page)
        return QString();
    QStringList texts;
    for (int row = 0; row < 4; ++row)
        texts.append(page->inputABox()->readout().value(row)->text());
    return texts.join(QLatin1Char('|'));
}

QString deviceName(QWidget* window)
{
    auto* name = window->findChild<Vek::tr4cPanelConfigurationDeviceName*>();
    return name ? name->value(0)->text() : QString();
}

// The device's values have reached the configuration panels.
bool readBack(QWidget* pWindow)
{
    auto* name = pWindow->findChild<Vek::tr4cPanelConfigurationDeviceName*>();
    auto* firmware = pWindow->findChild<Vek::tr4cPanelConfigurationFirmware*>();
    // The versions come late in the read-back; the simulator's are never 0.
    return name && firmware && !name->value(0)->text().isEmpty()
        && !firmware->value(0)->text().startsWith(QLatin1String("ARM: 00000000"));
}

// The read-back has ended with its frame reads: an answer still to come
// would overwrite a frame moved now.
bool framesReadBack(QWidget* pWindow)
{
    Vek::tr40ManagerProtocolTcp* engine = Vek::tr4cTrackerManagers::instance()->managerProtocolTcp();
    return readBack(pWindow) && !engine->isPending(Vek::tr40Telegram::Command_GetTrackSelect);
}

void moveFrameA(double dX, double dY)
{
    Vek::tr4cLockerRuntime locker;
    Vek::tr4cModelRuntime* model = Vek::tr4cLockerRuntime::model();
    Vek::tr4cDataRuntimeFrame frame(*model->frame(0, 0));
    frame.setX(dX);
    frame.setY(dY);
    model->commitTrack(0, 0, frame);
}

// While the menu actions run: the session question is answered with
// Discard, and the session file dialog with the file, typed in its folder.
void answerModals(const QString& rPath)
{
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [rPath] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("driven").toBool())
            return;
        modal->setProperty("driven", true);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::printf("driver: session-question=%s\n", qPrintable(box->windowTitle()));
            box->button(QMessageBox::Discard)->click();
            return;
        }
        auto* dialog = qobject_cast<Vek::tcDialogFile*>(modal);
        if (!dialog)
            return;
        // The dialog is kept for the next use.
        if (!dialog->property("hooked").toBool()) {
            dialog->setProperty("hooked", true);
            QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { dialog->setProperty("driven", false); });
        }
        std::printf("driver: session-dialog=%s\n", qPrintable(dialog->windowTitle()));
        dialog->findChild<QToolButton*>(QStringLiteral("pathedittoolbutton"))->click();
        auto* folder = dialog->findChild<QLineEdit*>(QStringLiteral("pathlineedit"));
        folder->setText(QFileInfo(rPath).absolutePath());
        QTest::keyClick(folder, Qt::Key_Return);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filenamelineedit"));
        name->selectAll();
        QTest::keyClicks(name, QFileInfo(rPath).fileName());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("buttonaccept")), Qt::LeftButton);
    });
    poll->start();
}

void session(QWidget* pWindow)
{
    // The output freeze that the loaded session's outputs cause: its length
    // is checked elsewhere; here it only costs time.
    Vek::tr4cTrackerManagers::instance()->managerProtocolTcp()->setFreezeInterval(200);
    answerModals(qEnvironmentVariable("TARN40_DRIVER_SESSION"));
    auto trigger = [pWindow](const char* pName) {
        pWindow->findChild<QAction*>(QLatin1String(pName))->trigger();
    };
    Vek::tr4cModelRuntime* model = nullptr;
    {
        Vek::tr4cLockerRuntime locker;
        model = Vek::tr4cLockerRuntime::model();
    }
    moveFrameA(0.5, -0.5);
    trigger("MainMenuActionFileSave");
    std::printf("driver: session-saved=%s modified=%d\n", qPrintable(model->path()), int(model->isModified()));
    moveFrameA(-0.5, 0.5);
    trigger("MainMenuActionFileLoad");
    const Vek::tr4cDataRuntimeFrame* frame = model->frame(0, 0);
    const QRect rect = Vek::tr4cManagerCommunicator::deviceRectangle(frame->x(), frame->y(), frame->width(),
                                                                    frame->height());
    std::printf("driver: session-loaded=%s modified=%d x=%g y=%g\n", qPrintable(model->path()),
                int(model->isModified()), frame->x(), frame->y());
    std::printf("driver: session-device=%d %d %d %d\n", rect.left(), rect.top(), rect.right(), rect.bottom());
    std::fflush(stdout);

    // Closed once everything the load pushed has gone out and been answered,
    // and the polls have read back what the device holds since (two polls
    // answered with nothing but polls going out).
    Vek::tr40ManagerProtocolTcp* engine = Vek::tr4cTrackerManagers::instance()->managerProtocolTcp();
    auto isQuiet = [engine] {
        return engine->queueLength() == 0 && !engine->isPending(Vek::tr40Telegram::Command_SetAnimationStatus)
            && !engine->isPending(Vek::tr40Telegram::Command_SetTrackSpeed)
            && !engine->isPending(Vek::tr40Telegram::Command_GetTrackRectangle);
    };
    // The telegrams written while it was quiet: polls.
    auto polls = std::make_shared<int>(0);
    if (auto* socket = engine->findChild<QTcpSocket*>()) {
        QObject::connect(socket, &QTcpSocket::bytesWritten, pWindow, [polls, isQuiet] {
            *polls = isQuiet() ? *polls + 1 : 0;
        });
    }
    auto* wait = new QTimer(pWindow);
    wait->setInterval(20);
    QObject::connect(wait, &QTimer::timeout, pWindow, [pWindow, wait, polls, model, engine, isQuiet] {
        if (!isQuiet())
            *polls = 0;
        if (*polls < 2 || engine->isPending(Vek::tr40Telegram::Command_GetDeviceStatus))
            return;
        wait->stop();
        std::printf("driver: session-closing modified=%d\n", int(model->isModified()));
        std::fflush(stdout);
        pWindow->close();
    });
    wait->start();
}

// The answers of TARN40_DRIVER_ANSWERS ("cancel", "discard", "save"),
// one per session question in turn; a session file dialog gets the file of
// TARN40_DRIVER_SESSION, typed in its folder.
void answerLeaving()
{
    auto answers = std::make_shared<QStringList>(qEnvironmentVariable("TARN40_DRIVER_ANSWERS").split(QLatin1Char(',')));
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [answers] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("driven").toBool())
            return;
        modal->setProperty("driven", true);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QString answer = answers->isEmpty() ? QStringLiteral("cancel") : answers->takeFirst();
            std::printf("driver: leave-question=%s %s\n", qPrintable(box->windowTitle()), qPrintable(answer));
            std::fflush(stdout);
            const QMessageBox::StandardButton button = answer == QLatin1String("save") ? QMessageBox::Save
                    : answer == QLatin1String("discard")                           ? QMessageBox::Discard
                                                                                  : QMessageBox::Cancel;
            QTimer::singleShot(0, box->button(button), &QPushButton::click);
            return;
        }
        if (auto* dialog = qobject_cast<Vek::tcDialogFile*>(modal)) {
            const QString path = qEnvironmentVariable("TARN40_DRIVER_SESSION");
            std::printf("driver: leave-dialog=%s\n", qPrintable(dialog->windowTitle()));
            std::fflush(stdout);
            dialog->findChild<QToolButton*>(QStringLiteral("pathedittoolbutton"))->click();
            auto* folder = dialog->findChild<QLineEdit*>(QStringLiteral("pathlineedit"));
            folder->setText(QFileInfo(path).absolutePath());
            QTest::keyClick(folder, Qt::Key_Return);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filenamelineedit"));
            name->selectAll();
            QTest::keyClicks(name, QFileInfo(path).fileName());
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("buttonaccept")), Qt::LeftButton);
        }
    });
    poll->start();
}

// Every notice (a box with Ok alone) from now on, to the program's end, is
// printed ("driver: notice=<icon>|<title>|<text>") and answered.
void answerNotices()
{
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("driven").toBool() || box->standardButtons() != QMessageBox::Ok)
            return;
        box->setProperty("driven", true);
        std::printf("driver: notice=%d|%s|%s\n", int(box->icon()), qPrintable(box->windowTitle()),
                    qPrintable(box->text()));
        std::fflush(stdout);
        QTimer::singleShot(0, box->button(QMessageBox::Ok), &QAbstractButton::click);
    });
    poll->start();
}

// Leaves the program the way TARN40_DRIVER_LEAVE names: "exit" (File >
// Exit, the default) or "close" (the window's close button); while the
// window stays, says so and tries again.
void leave(QWidget* pWindow)
{
    static int tries = 0;
    if (++tries > 3)
        return;
    if (qEnvironmentVariable("TARN40_DRIVER_LEAVE") == QLatin1String("close"))
        pWindow->close();
    else if (QAction* exit = pWindow->findChild<QAction*>(QStringLiteral("MainMenuActionExit")))
        exit->trigger();
    if (!pWindow->isVisible())
        return;
    std::printf("driver: leave-stayed\n");
    std::fflush(stdout);
    QTimer::singleShot(0, pWindow, [pWindow] { leave(pWindow); });
}

bool sessionModified()
{
    Vek::tr4cLockerRuntime locker;
    const Vek::tr4cModelRuntime* model = Vek::tr4cLockerRuntime::model();
    return model && model->isModified();
}

// Once the first read-back is over: the session is unmodified; an edit
// makes it modified; then the program is left, the questions answered.
void leaveEdited(QWidget* pWindow)
{
    auto* poll = new QTimer(pWindow);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, pWindow, [pWindow, poll] {
        if (!framesReadBack(pWindow) || sessionModified())
            return;
        poll->stop();
        std::printf("driver: leave-read modified=%d\n", int(sessionModified()));
        moveFrameA(0.25, -0.25);
        std::printf("driver: leave-edited modified=%d\n", int(sessionModified()));
        std::fflush(stdout);
        answerLeaving();
        QMetaObject::invokeMethod(pWindow, [pWindow] { leave(pWindow); }, Qt::QueuedConnection);
    });
    poll->start();
}

void fitEverything(QWidget* pWindow)
{
    auto* main = qobject_cast<Vek::tr4cScreen1*>(pWindow);
    QTabWidget* tabs = main->content()->tabs();
    Vek::tcTestTextFit::fitWindow(pWindow, QStringLiteral("main window"), true, [tabs, main](const std::function<void(const QString&)>& rCheck) {
        rCheck(QStringLiteral("connection"));
        for (int track = 0; track < 2; ++track) {
            tabs->setCurrentIndex(track + 1);
            QTabWidget* frames = main->content()->pageTrack(track)->panelAreaComplex()->tabs();
            for (int frame = 0; frame < frames->count(); ++frame) {
                frames->setCurrentIndex(frame);
                rCheck(QStringLiteral("channel %1 frame %2").arg(QLatin1Char(char('A' + track))).arg(frame + 1));
            }
            frames->setCurrentIndex(0);
        }
        tabs->setCurrentIndex(0);
        // While the device is read back the status bar says so, with its count.
        const auto setReadBack = [](bool bReadBack) {
            Vek::tr4cUtilsModel::edit<Vek::tr4cLockerBackend>(
                    [](Vek::tr4cModelBackend& m) { return m.communicator(); },
                    [bReadBack](Vek::tr4cModelBackend& m, Vek::tr4cDataBackendCommunicator& rItem) {
                        rItem.setReadBack(bReadBack);
                        m.commit(rItem);
                    });
        };
        main->statusContent()->slotReadBackProgress(21, 53);
        setReadBack(true);
        rCheck(QStringLiteral("reading the device"));
        setReadBack(false);
    });
    auto trigger = [pWindow](const char* pAction) {
        return [pWindow, pAction] { pWindow->findChild<QAction*>(QLatin1String(pAction))->trigger(); };
    };
    Vek::tr4cTrackerDialogMisc* dialogs = Vek::tr4cTrackerDialogMisc::instance();
    Vek::tcTestTextFit::fitModal(QStringLiteral("about"), trigger("MainMenuActionAbout"));
    Vek::tcTestTextFit::fitModal(QStringLiteral("configuration"), trigger("MainMenuActionConfiguration"));
    Vek::tcTestTextFit::fitModal(QStringLiteral("device name"), [dialogs] { dialogs->execDialogDeviceName(); });
    Vek::tcTestTextFit::fitModal(QStringLiteral("network"), [dialogs] { dialogs->execDialogNetwork(); });
    Vek::tcTestTextFit::fitModal(QStringLiteral("SDI output"), [dialogs] { dialogs->execDialogOutputSdi3g(); });
    Vek::tcTestTextFit::fitModal(QStringLiteral("triggers"), [dialogs] { dialogs->execDialogTriggers(); });
    Vek::tcTestTextFit::fitModal(QStringLiteral("firmware"), [dialogs] { dialogs->execDialogFirmware(); });
    Vek::tcTestTextFit::fitModal(QStringLiteral("frame positions"), [dialogs] { dialogs->execDialogFramePositions(); });
    Vek::tcTestTextFit::fitModal(QStringLiteral("preset save"), [dialogs] { dialogs->execDialogPresetSave(); });
    Vek::tcTestTextFit::fitModal(QStringLiteral("session file"), [] { Vek::tr4cTrackerDialogSession::instance()->openFileName(); });
    Vek::tcTestTextFit::fitModal(QStringLiteral("firmware file"), [] { Vek::tr4cTrackerDialogFirmware::instance()->openFileName(); });
    // Windows shown without a modal loop of their own.
    dialogs->setDialogRetrievingDataVisible(true);
    Vek::tcTestTextFit::fitWindow(visible<Vek::tr4cDialogRetrievingData>(), QStringLiteral("retrieving data"), false);
    dialogs->setDialogRetrievingDataVisible(false);
    Vek::tr4cDialogTransfer* transfer = dialogs->dialogTransfer();
    transfer->setText(QStringLiteral("%1\n%1\n%1").arg(QStringLiteral("Writing block 2 of 3 (ARM)...")));
    transfer->setProgress(19, 49);
    transfer->show();
    Vek::tcTestTextFit::fitWindow(transfer, QStringLiteral("transfer"), false);
    transfer->hide();
    // The dialogs may have edited the session: leave without saving it.
    qputenv("TARN40_DRIVER_ANSWERS", "discard");
    answerLeaving();
    pWindow->close();
}

void act()
{
    std::printf("driver: locale=%s\n", qPrintable(QLocale().name()));
    std::printf("driver: version=%s\n", qPrintable(QCoreApplication::applicationVersion()));
    std::printf("driver: log=%s\n", qPrintable(Vek::tcTestEnabledLogCategories()));
    std::printf("driver: interface=%s\n", dynamic_cast<Vek::tr4cInterfaceGui_Widgets*>(Vek::tr4cInterfaceGui::instance()) ? "widgets" : "none");
    std::printf("driver: look=%s %d %s\n", qPrintable(QApplication::style()->objectName()),
                QApplication::font().pixelSize(),
                dynamic_cast<Vek::tr4cUtilsMessageBoxDecorator*>(Vek::tcUtilsMessageBoxDecorator::instance()) ? "decorated" : "plain");
    // The standard icons: the application's own pictures or the style's.
    const QImage question = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(64).toImage();
    std::printf("driver: icons=%s\n",
                question.convertToFormat(QImage::Format_ARGB32)
                                == QImage(QStringLiteral(":/pixmaps/standard/question.png")).convertToFormat(QImage::Format_ARGB32)
                        ? "own"
                        : "style");
    std::fflush(stdout);

    for (int track = 0; track < 2; ++track) {
        const QByteArray variable = "TARN40_DRIVER_BACKGROUND" + QByteArray::number(track);
        if (qEnvironmentVariableIsSet(variable.constData()))
            setBackground(track, qEnvironmentVariable(variable.constData()));
    }

    QWidget* window = Vek::tcTrackerGui::instance()->widget();
    std::printf("driver: tabs=%s\n", qPrintable(tabTexts(window)));
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet("TARN40_DRIVER_SHOTS")) {
        // Background pictures are decoded off the window's thread.
        const QList<Vek::tr4cPageTrack*> pages = window->findChildren<Vek::tr4cPageTrack*>();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000
               && std::any_of(pages.begin(), pages.end(), [](Vek::tr4cPageTrack* page) { return page->isBackgroundLoading(); }))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        window->grab().save(qEnvironmentVariable("TARN40_DRIVER_SHOTS") + QStringLiteral("/main-window.png"));
    }
    const QString action = qEnvironmentVariable("TARN40_DRIVER_ACTION");
    if (action == QLatin1String("close")) {
        window->close();
    } else if (action == QLatin1String("panels")) {
        auto* poll = new QTimer(window);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
            auto* name = window->findChild<Vek::tr4cPanelConfigurationDeviceName*>();
            auto* firmware = window->findChild<Vek::tr4cPanelConfigurationFirmware*>();
            // The versions come late in the read-back; until read, the
            // panels say "---".
            if (!name || !firmware || name->value(0)->text() == QLatin1String("---")
                || firmware->value(0)->text().contains(QLatin1String("---")))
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
    } else if (action == QLatin1String("whole")) {
        // Every class (and base class) the windows hold, for the test to
        // hold the wiring's warnings against.
        QSet<QByteArray> classes;
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            QList<QObject*> objects = topLevel->findChildren<QObject*>();
            objects.append(topLevel);
            for (QObject* object : objects) {
                for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass())
                    classes.insert(meta->className());
            }
        }
        QList<QByteArray> sorted = classes.values();
        std::sort(sorted.begin(), sorted.end());
        std::printf("driver: classes=%s\n", sorted.join(' ').constData());
        auto* poll = new QTimer(window);
        poll->setInterval(20);
        const QString before = areaTexts(window);
        auto last = std::make_shared<QString>(before);
        auto steady = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, window, [window, poll, before, last, steady] {
            // The simulator's preset names and rectangles differ from the
            // application's defaults; the rectangle is taken once it has
            // stayed the same for 300 ms (the input's size comes apart).
            const QString area = areaTexts(window);
            *steady = area == *last ? *steady + 1 : 0;
            *last = area;
            if (presetTexts(window).startsWith(QLatin1String("Preset 1")) || area == before || *steady < 15
                || inputTexts(window).startsWith(QLatin1String("---")) || deviceName(window).isEmpty())
                return;
            poll->stop();
            std::printf("driver: presets=%s\n", qPrintable(presetTexts(window)));
            std::printf("driver: area=%s\n", qPrintable(areaTexts(window)));
            std::printf("driver: input-a=%s\n", qPrintable(inputTexts(window)));
            std::printf("driver: name=%s\n", qPrintable(deviceName(window)));
            std::fflush(stdout);
            if (QAction* exit = window->findChild<QAction*>(QStringLiteral("MainMenuActionExit")))
                exit->trigger();
        });
        poll->start();
    } else if (action == QLatin1String("polish")) {
        answerNotices();
        if (QAction* polish = window->findChild<QAction*>(QStringLiteral("MainMenuActionPolish")))
            polish->trigger();
        std::printf("driver: polish-tabs=%s\n", qPrintable(tabTexts(window)));
        if (auto* dialog = window->findChild<Vek::tr4cDialogFramePositions*>())
            std::printf("driver: polish-dialog=%s\n", qPrintable(dialog->buttonCancel()->text()));
        std::fflush(stdout);
        leave(window);
    } else if (action == QLatin1String("session")) {
        auto* poll = new QTimer(window);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
            if (!framesReadBack(window))
                return;
            poll->stop();
            // Outside the timer's own call: the menu actions run modal loops.
            QMetaObject::invokeMethod(window, [window] { session(window); }, Qt::QueuedConnection);
        });
        poll->start();
    } else if (action == QLatin1String("leave")) {
        leaveEdited(window);
    } else if (action == QLatin1String("fit")) {
        auto* poll = new QTimer(window);
        poll->setInterval(20);
        auto steady = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, window, [window, poll, steady] {
            // Preset names come after the versions; a few polls more let the
            // last answers in.
            if (!readBack(window) || presetTexts(window).startsWith(QLatin1String("Preset 1")) || ++*steady < 15)
                return;
            poll->stop();
            QMetaObject::invokeMethod(window, [window] { fitEverything(window); }, Qt::QueuedConnection);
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
