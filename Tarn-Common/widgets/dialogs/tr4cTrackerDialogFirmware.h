#pragma once

#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFile.h"
#include "common/utils/tcSingleton.h"

#include <QString>

namespace Vek {

class tr4cDialogFileFirmware;

// Owns the firmware file dialog (a child of the main window) and reopens it
// in the folder where the user last chose a file.
class tr4cTrackerDialogFirmware : public tr4cTrackerDialogFile, public tcSingleton<tr4cTrackerDialogFirmware>
{
    Q_OBJECT
public:
    // Ends the application when no main window is registered.
    tr4cTrackerDialogFirmware();

    QString openFileName();

    tr4cDialogFileFirmware* dialog() const { return m_dialog; }

private:
    tr4cDialogFileFirmware* m_dialog = nullptr;
};

} // namespace Vek
