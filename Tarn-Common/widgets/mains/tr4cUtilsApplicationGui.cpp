#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogPresetSave.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFan.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTemperature.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTriggers.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QWidget>

namespace Vek {

namespace {

// The first action of that object name in any window, at any depth.
QAction* findAction(const QString& name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (QAction* action = window->findChild<QAction*>(name))
            return action;
    }
    return nullptr;
}

template <class Receiver, class Slot>
void connectAction(const QString& name, Receiver* receiver, Slot slot)
{
    QAction* action = findAction(name);
    if (!action) {
        qWarning() << "no sender for receiver:" << receiver;
        return;
    }
    QObject::connect(action, &QAction::triggered, receiver, slot);
}

// The first widget of the class in any window: the window itself or its
// first such descendant.
template <class T>
T* findWidget()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (T* widget = qobject_cast<T*>(window))
            return widget;
        if (T* widget = window->findChild<T*>())
            return widget;
    }
    return nullptr;
}

template <class Receiver, class Sender, class Signal, class Slot>
void connectWithWarning(Sender* sender, Signal signal, Slot slot)
{
    Receiver* receiver = findWidget<Receiver>();
    if (!receiver) {
        qWarning() << "no receiver for sender:" << sender;
        return;
    }
    QObject::connect(sender, signal, receiver, slot);
}

// Every widget of the class in every window, windows first.
template <class T>
QList<T*> findAllWidgets()
{
    QList<T*> result;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (T* widget = qobject_cast<T*>(window))
            result.append(widget);
        result.append(window->findChildren<T*>());
    }
    return result;
}

template <class Receiver, class Sender, class Signal, class Slot>
void connectToAll(Sender* sender, Signal signal, Slot slot)
{
    for (Receiver* receiver : findAllWidgets<Receiver>())
        QObject::connect(sender, signal, receiver, slot);
}

} // namespace

void tr4cUtilsApplicationGui::wireSession()
{
    tr4cManagerSession* session = tr4cTrackerManagers::instance()->managerSession();
    if (!session) {
        qWarning() << "no receiver for the session actions";
        return;
    }
    connectAction(QStringLiteral("MainMenuActionFileLoad"), session, qOverload<>(&tr4cManagerSession::slotProjectLoad));
    // The menu's Save always asks for a file.
    connectAction(QStringLiteral("MainMenuActionFileSave"), session, &tr4cManagerSession::slotProjectSaveAs);
}

void tr4cUtilsApplicationGui::wireGui()
{
    wireSession();
    // Exit ends the loop directly, without the last-window handler, so it
    // stores no settings.
    connectAction(QStringLiteral("MainMenuActionExit"), QCoreApplication::instance(), &QCoreApplication::quit);
    if (tr4cScreen1* screen = findWidget<tr4cScreen1>())
        connectAction(QStringLiteral("MainMenuActionAbout"), screen, &tr4cScreen1::slotShowAboutDialog);
    else
        qWarning() << "no receiver for the About action";
    // The menu manager lives below the windows, so the configuration dialog
    // is reached through its tracker directly.
    connectAction(QStringLiteral("MainMenuActionConfiguration"), tr4cTrackerDialogMisc::instance(),
                  &tr4cTrackerDialogMisc::execDialogConfiguration);
    connectAction(QStringLiteral("MainMenuActionRefresh"), tr4cTrackerManagers::instance()->managerCommunicator(),
                  &tr4cManagerCommunicator::slotSyncFromDevice);
    {
        tr4cLockerRuntime locker;
        if (tr4cModelRuntime* runtime = tr4cLockerRuntime::model()) {
            using Panel = tr4cPanelConfigurationTriggers;
            connectWithWarning<Panel>(runtime, &tr4cModelRuntime::signalNotifyGpoOutputs0,
                                      &Panel::slotUpdateRuntimeGpoOutputs);
            connectWithWarning<Panel>(runtime, &tr4cModelRuntime::signalNotifyGpoOutputs1,
                                      &Panel::slotUpdateRuntimeGpoOutputs);
            connectWithWarning<Panel>(runtime, &tr4cModelRuntime::signalNotifyTriggers0,
                                      &Panel::slotUpdateRuntimeTriggers);
            connectWithWarning<Panel>(runtime, &tr4cModelRuntime::signalNotifyTriggers1,
                                      &Panel::slotUpdateRuntimeTriggers);
        }
    }
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* backend = tr4cLockerBackend::model()) {
            // The dialogs follow the device while hidden; the widgets are
            // connected before the communicator, so they refresh first.
            connectWithWarning<tr4cDialogOutputSdi3g>(backend, &tr4cModelBackend::signalNotifySdi3gOutput,
                                                      &tr4cDialogOutputSdi3g::slotUpdateBackendSdi3gOutput);
            connectWithWarning<tr4cPanelConfigurationOutputSdi3g>(
                    backend, &tr4cModelBackend::signalNotifySdi3gOutput,
                    &tr4cPanelConfigurationOutputSdi3g::slotUpdateBackendSdi3gOutput);
            connectWithWarning<tr4cDialogPresetSave>(backend, &tr4cModelBackend::signalNotifyDevice,
                                                     &tr4cDialogPresetSave::slotUpdateBackendDevice);
            connectToAll<tr4cPanelConfigurationTemperature>(
                    backend, &tr4cModelBackend::signalNotifyDeviceSensors,
                    &tr4cPanelConfigurationTemperature::slotUpdateBackendDeviceSensors);
            connectToAll<tr4cPanelConfigurationFan>(backend, &tr4cModelBackend::signalNotifyDeviceSensors,
                                                    &tr4cPanelConfigurationFan::slotUpdateBackendDeviceSensors);
            connectToAll<tr4cPanelConfigurationDeviceName>(backend, &tr4cModelBackend::signalNotifyDevice,
                                                           &tr4cPanelConfigurationDeviceName::slotUpdateBackendDevice);
            connectToAll<tr4cPanelConfigurationFirmware>(backend, &tr4cModelBackend::signalNotifyDevice,
                                                         &tr4cPanelConfigurationFirmware::slotUpdateBackendDevice);
            connectToAll<tr4cPanelConfigurationNetwork>(backend, &tr4cModelBackend::signalNotifyDevice,
                                                        &tr4cPanelConfigurationNetwork::slotUpdateBackendDevice);
        }
    }
    tr4cUtilsApplication::wireCommunicator();
    tr4cUtilsApplication::wireFirmware();

    // The firmware dialog follows the device's versions and the chosen file.
    tr4cModelBackend* backend = nullptr;
    {
        tr4cLockerBackend locker;
        backend = tr4cLockerBackend::model();
    }
    tr4cDialogFirmware* firmware = tr4cTrackerDialogMisc::instance()->dialogFirmware();
    if (backend && firmware) {
        QObject::connect(backend, &tr4cModelBackend::signalNotifyDevice, firmware,
                         &tr4cDialogFirmware::slotUpdateBackendDevice, Qt::UniqueConnection);
        QObject::connect(backend, &tr4cModelBackend::signalNotifyFirmware, firmware,
                         &tr4cDialogFirmware::slotUpdateBackendFirmware, Qt::UniqueConnection);
    }
}

} // namespace Vek
