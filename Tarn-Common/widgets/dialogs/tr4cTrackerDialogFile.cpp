/*
 * Prepares a file dialog and keeps track of the folder it should reopen in. A subclass calls
 * setUp() once its dialog exists; after that, restoreLastDirectory() goes before each opening and
 * remember() takes the result.
 */
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFile.h"

#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/widgets/dialogs/tcDialogFile.h"
#include "common/widgets/managers/tcTrackerFileSystem.h"
#include "common/widgets/managers/tcTrackerGui.h"

namespace Vek {

tr4cTrackerDialogFile::tr4cTrackerDialogFile(const QString& rStart)
    : m_root(tcTrackerGui::instance()->widget())
    , m_start(rStart)
{
    tcPointerChecker::checkPointer(this, m_root);
    // An existing folder is left alone; the result shows in currentPath().
    if (!m_start.isEmpty())
        tcUtilsApplication::createDirectory(m_start, false);
}

void tr4cTrackerDialogFile::setUp(tcDialogFile* pDialog)
{
    m_file = pDialog;
    tcPointerChecker::checkPointer(this, m_file);
    tcTrackerFileSystem* fileSystem = tcTrackerFileSystem::instance();
    m_file->setModel(fileSystem->model());
    m_file->setCompleter(fileSystem->completer());
    m_file->setCurrentPath(m_start);
    // Stores the path as the dialog reports it, because restoreLastDirectory() compares it with
    // currentPath() later.
    m_lastDirectories[m_file] = m_file->currentPath();
}

void tr4cTrackerDialogFile::restoreLastDirectory()
{
    const QString last = m_lastDirectories.value(m_file);
    if (!last.isEmpty() && last != m_file->currentPath())
        m_file->setCurrentPath(last);
}

QString tr4cTrackerDialogFile::remember(const QString& path)
{
    // An empty path means no file was chosen, so the earlier folder stays remembered. The path is
    // returned unchanged, which lets callers wrap the dialog call.
    if (!path.isEmpty())
        m_lastDirectories[m_file] = m_file->currentPath();
    return path;
}

} // namespace Vek
