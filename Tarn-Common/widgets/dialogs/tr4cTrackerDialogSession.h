#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFile.h"
#include "common/utils/tcSingleton.h"
#include "common/widgets/dialogs/tcDialogFile.h"

#include <QString>

namespace Vek {

class tr4cDialogFileSession;

// Owns the session file dialog (a child of the main window) and reopens it
// in the folder where the user last chose a file.
class tr4cTrackerDialogSession : public tr4cTrackerDialogFile, public tcSingleton<tr4cTrackerDialogSession>
{
    Q_OBJECT
public:
    // Ends the application when no main window is registered.
    tr4cTrackerDialogSession();

    QString openFileName();
    // The save function writes the chosen file before the dialog closes.
    QString saveFileName(const tcDialogFile::SaveFunction& rSave = tcDialogFile::SaveFunction());

    tr4cDialogFileSession* dialog() const { return m_dialog; }

private:
    tr4cDialogFileSession* m_dialog = nullptr;
};

} // namespace Vek
