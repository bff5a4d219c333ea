#pragma once

#include "common/utils/tcMap.h"
#include "common/utils/tcSingleton.h"

#include <QObject>
#include <QString>

namespace Vek {

class tcDialogFile;
class tr4cDialogFileSession;

// Owns the session file dialog (a child of the main window) and reopens it
// in the folder where the user last chose a file.
class tr4cTrackerDialogSession : public QObject, public tcSingleton<tr4cTrackerDialogSession>
{
    Q_OBJECT
public:
    // Ends the application when no main window is registered.
    tr4cTrackerDialogSession();

    QString openFileName();
    QString saveFileName();

    tr4cDialogFileSession* dialog() const { return m_dialog; }

private:
    void restoreLastDirectory();
    QString remember(const QString& path);

    tr4cDialogFileSession* m_dialog = nullptr;
    tcMap<tcDialogFile*, QString> m_lastDirectories;
};

} // namespace Vek
