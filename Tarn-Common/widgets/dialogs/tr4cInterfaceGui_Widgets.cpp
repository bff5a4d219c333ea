#include "Tarn-Common/widgets/dialogs/tr4cInterfaceGui_Widgets.h"

#include "Tarn-Common/widgets/dialogs/tr4cDialogFileFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFileSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogMessageBox.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogSession.h"
#include "common/utils/tcUtilsMemory.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/widgets/utils/tcUtilsLocale.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QWidget>

namespace Vek {

namespace {

bool isWidgetApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The session file dialog lives in the main window.
bool hasMainWindow()
{
    return isWidgetApplication() && tcTrackerGui::instance()->widget();
}

} // namespace

QList<QPointer<QObject>> tr4cInterfaceGui_Widgets::haltBegin()
{
    // Widgets are held by QPointer: events run meanwhile and may destroy
    // one. Only widgets disabled here are enabled again, so a window
    // disabled by its owner (or by an outer halt) stays disabled.
    QList<QPointer<QObject>> disabled;
    if (!isWidgetApplication())
        return disabled;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (widget->isEnabled()) {
            disabled.append(widget);
            widget->setEnabled(false);
        }
    }
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    return disabled;
}

void tr4cInterfaceGui_Widgets::haltEnd(const QList<QPointer<QObject>>& rDisabled)
{
    if (!isWidgetApplication())
        return;
    QApplication::restoreOverrideCursor();
    for (const QPointer<QObject>& object : rDisabled) {
        if (QWidget* widget = qobject_cast<QWidget*>(object.data()))
            widget->setEnabled(true);
    }
}

bool tr4cInterfaceGui_Widgets::connectionLost()
{
    return tr4cDialogMessageBox::connectionTimeout(nullptr);
}

bool tr4cInterfaceGui_Widgets::reconnectFailed()
{
    return tr4cDialogMessageBox::reconnectFailed(nullptr);
}

bool tr4cInterfaceGui_Widgets::reconnectAfterUpdate()
{
    return tr4cDialogMessageBox::reconnectAfterUpdate(nullptr);
}

void tr4cInterfaceGui_Widgets::retrievingData(bool bActive)
{
    // Without a widget application (headless use) there is nothing to show.
    if (!isWidgetApplication())
        return;
    tr4cTrackerDialogMisc::instance()->setDialogRetrievingDataVisible(bActive);
    if (bActive) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
        // The read-back's answers and the pictures it showed are freed.
        tcUtilsMemory::releaseFreeHeapLater();
    }
}

tr4cInterfaceGui::SessionAnswer tr4cInterfaceGui_Widgets::sessionNotSaved()
{
    if (!isWidgetApplication())
        return SessionAnswer_Cancel;
    // A box closed otherwise, or one that could not be made, drops nothing.
    switch (tr4cDialogMessageBox::sessionNotSaved(nullptr)) {
    case QMessageBox::Save:
        return SessionAnswer_Save;
    case QMessageBox::Discard:
        return SessionAnswer_Discard;
    default:
        return SessionAnswer_Cancel;
    }
}

QString tr4cInterfaceGui_Widgets::sessionOpenFileName()
{
    return hasMainWindow() ? tr4cTrackerDialogSession::instance()->openFileName() : QString();
}

QString tr4cInterfaceGui_Widgets::sessionSaveFileName(const SaveFunction& rSave)
{
    if (!hasMainWindow())
        return QString();
    tr4cTrackerDialogSession* tracker = tr4cTrackerDialogSession::instance();
    return tracker->saveFileName([&rSave, tracker](const QString& rPath) {
        const tcFileError error = rSave ? rSave(rPath) : tcFileError();
        if (error.isError())
            tr4cDialogMessageBox::sessionFileFailed(error, true, tracker->dialog());
        return !error.isError();
    });
}

void tr4cInterfaceGui_Widgets::sessionFileFailed(const tcFileError& rError, bool bSave)
{
    if (isWidgetApplication())
        tr4cDialogMessageBox::sessionFileFailed(rError, bSave, nullptr);
}

void tr4cInterfaceGui_Widgets::sessionValuesCorrected()
{
    if (isWidgetApplication())
        tr4cDialogMessageBox::sessionValuesCorrected(nullptr);
}

void tr4cInterfaceGui_Widgets::sessionBackgroundsNotRead(const QList<tcFileError>& rErrors)
{
    if (isWidgetApplication())
        tr4cDialogMessageBox::sessionBackgroundsNotRead(rErrors, nullptr);
}

void tr4cInterfaceGui_Widgets::retranslate()
{
    if (!isWidgetApplication())
        return;
    tcUtilsLocale::followDefaultLocale();
    // The tracker makes its dialogs under the registered main window and
    // ends the application without one, so it is left alone until then.
    if (tcTrackerGui::instance()->widget())
        tr4cTrackerDialogMisc::instance()->retranslate();
    // Found, never made: until its tracker was used there is nothing to
    // retranslate.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        auto* dialog = qobject_cast<tr4cDialogFileFirmware*>(widget);
        if (!dialog)
            dialog = widget->findChild<tr4cDialogFileFirmware*>();
        if (dialog) {
            dialog->retranslate();
            break;
        }
    }
}

void tr4cInterfaceGui_Widgets::closeAllWindows()
{
    if (isWidgetApplication())
        QApplication::closeAllWindows();
}

int tr4cInterfaceGui_Widgets::execDialogConfiguration()
{
    if (!isWidgetApplication() || !tcTrackerGui::instance()->widget())
        return -1;
    return tr4cTrackerDialogMisc::instance()->execDialogConfiguration();
}

} // namespace Vek
