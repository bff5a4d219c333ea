#pragma once

#include "common/utils/tcMap.h"
#include "common/utils/tcSingleton.h"

#include <QObject>
#include <QString>

namespace Vek {

class tcDialogFile;
class tr4cDialogFileFirmware;

// Owns the firmware file dialog (a child of the main window) and reopens it
// in the folder where the user last chose a file.
class tr4cTrackerDialogFirmware : public QObject, public tcSingleton<tr4cTrackerDialogFirmware>
{
    Q_OBJECT
public:
    // Ends the application when no main window is registered.
    tr4cTrackerDialogFirmware();

    QString openFileName();

    tr4cDialogFileFirmware* dialog() const { return m_dialog; }

private:
    void restoreLastDirectory();
    QString remember(const QString& path);

    tr4cDialogFileFirmware* m_dialog = nullptr;
    tcMap<tcDialogFile*, QString> m_lastDirectories;
};

} // namespace Vek
