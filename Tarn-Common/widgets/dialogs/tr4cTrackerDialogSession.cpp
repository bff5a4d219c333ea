#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogSession.h"

#include "Tarn-Common/widgets/dialogs/tr4cDialogFileSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/managers/tcTrackerFileSystem.h"

namespace Vek {

tr4cTrackerDialogSession::tr4cTrackerDialogSession()
{
    QWidget* root = tcTrackerGui::instance()->widget();
    tcPointerChecker::checkPointer(this, root);
    const QString start = tr4cUtilsDialogFile::sessionsFolder();
    // An existing folder is left alone; the result shows in currentPath().
    if (!start.isEmpty())
        tcUtilsApplication::createDirectory(start, false);
    m_dialog = new tr4cDialogFileSession(root);
    tcPointerChecker::checkPointer(this, m_dialog);
    tcTrackerFileSystem* fileSystem = tcTrackerFileSystem::instance();
    m_dialog->setModel(fileSystem->model());
    m_dialog->setCompleter(fileSystem->completer());
    m_dialog->setCurrentPath(start);
    m_lastDirectories[m_dialog] = m_dialog->currentPath();
    m_dialog->retranslate();
}

void tr4cTrackerDialogSession::restoreLastDirectory()
{
    const QString last = m_lastDirectories.value(m_dialog);
    if (!last.isEmpty() && last != m_dialog->currentPath())
        m_dialog->setCurrentPath(last);
}

QString tr4cTrackerDialogSession::remember(const QString& path)
{
    if (!path.isEmpty())
        m_lastDirectories[m_dialog] = m_dialog->currentPath();
    return path;
}

QString tr4cTrackerDialogSession::openFileName()
{
    restoreLastDirectory();
    return remember(m_dialog->getOpenFileName());
}

QString tr4cTrackerDialogSession::saveFileName()
{
    restoreLastDirectory();
    return remember(m_dialog->getSaveFileName());
}

} // namespace Vek
