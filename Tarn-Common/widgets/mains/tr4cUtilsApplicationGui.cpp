#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"

#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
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

} // namespace

void tr4cUtilsApplicationGui::wireGui()
{
    // Exit ends the loop directly, without the last-window handler, so it
    // stores no settings.
    connectAction(QStringLiteral("MainMenuActionExit"), QCoreApplication::instance(), &QCoreApplication::quit);
    connectAction(QStringLiteral("MainMenuActionRefresh"), tr4cTrackerManagers::instance()->managerCommunicator(),
                  &tr4cManagerCommunicator::slotSyncFromDevice);
    tr4cUtilsApplication::wireCommunicator();
}

} // namespace Vek
