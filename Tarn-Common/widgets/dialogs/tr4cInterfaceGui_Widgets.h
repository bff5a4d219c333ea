#pragma once

#include "Tarn-Common/utils/tr4cInterfaceGui.h"

namespace Vek {

// The configuration application's user interface for the headless code:
// top-level windows and the wait cursor, the reconnect question, the
// retrieving-data dialog, the dialogs' retranslation, and the session
// question and file dialogs. Does nothing without a widget application.
class tr4cInterfaceGui_Widgets : public tr4cInterfaceGui
{
public:
    QList<QPointer<QObject>> haltBegin() override;
    void haltEnd(const QList<QPointer<QObject>>& rDisabled) override;
    bool connectionLost() override;
    bool reconnectFailed() override;
    bool reconnectAfterUpdate() override;
    void retrievingData(bool bActive) override;
    SessionAnswer sessionNotSaved() override;
    QString sessionOpenFileName() override;
    QString sessionSaveFileName(const SaveFunction& rSave) override;
    void sessionFileFailed(const tcFileError& rError, bool bSave) override;
    void sessionValuesCorrected() override;
    void sessionBackgroundsNotRead(const QList<tcFileError>& rErrors) override;
    // The dialogs the tracker holds (once the main window is registered)
    // and the firmware file dialog when it was ever made; the main window
    // is the application's part.
    void retranslate() override;
    void closeAllWindows() override;
    int execDialogConfiguration() override;
};

} // namespace Vek
