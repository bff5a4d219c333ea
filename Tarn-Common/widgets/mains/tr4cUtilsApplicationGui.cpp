#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogPresetSave.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"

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

} // namespace

void tr4cUtilsApplicationGui::wireGui()
{
    // Exit ends the loop directly, without the last-window handler, so it
    // stores no settings.
    connectAction(QStringLiteral("MainMenuActionExit"), QCoreApplication::instance(), &QCoreApplication::quit);
    connectAction(QStringLiteral("MainMenuActionRefresh"), tr4cTrackerManagers::instance()->managerCommunicator(),
                  &tr4cManagerCommunicator::slotSyncFromDevice);
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* backend = tr4cLockerBackend::model()) {
            // The dialogs follow the device while hidden; the widgets are
            // connected before the communicator, so they refresh first.
            connectWithWarning<tr4cDialogOutputSdi3g>(backend, &tr4cModelBackend::signalNotifySdi3gOutput,
                                                      &tr4cDialogOutputSdi3g::slotUpdateBackendSdi3gOutput);
            connectWithWarning<tr4cDialogPresetSave>(backend, &tr4cModelBackend::signalNotifyDevice,
                                                     &tr4cDialogPresetSave::slotUpdateBackendDevice);
        }
    }
    tr4cUtilsApplication::wireCommunicator();
}

} // namespace Vek
