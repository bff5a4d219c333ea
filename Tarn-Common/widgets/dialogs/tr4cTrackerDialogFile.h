#pragma once

#include "common/utils/tcMap.h"

#include <QObject>
#include <QString>

class QWidget;

namespace Vek {

class tcDialogFile;

// The part the trackers of the application's file dialogs share: the
// dialog starts in its folder (made when missing) and reopens in the folder
// where the user last chose a file. Subclasses create the dialog under
// root().
class tr4cTrackerDialogFile : public QObject
{
    Q_OBJECT
protected:
    // Ends the application when no main window is registered.
    explicit tr4cTrackerDialogFile(const QString& rStart);

    QWidget* root() const { return m_root; }
    // Gives the dialog the file system model and the start folder.
    void setUp(tcDialogFile* pDialog);
    void restoreLastDirectory();
    QString remember(const QString& path);

private:
    QWidget* m_root = nullptr;
    QString m_start;
    tcDialogFile* m_file = nullptr;
    tcMap<tcDialogFile*, QString> m_lastDirectories;
};

} // namespace Vek
