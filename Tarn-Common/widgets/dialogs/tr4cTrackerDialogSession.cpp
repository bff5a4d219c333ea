/*
 * Runs the session dialog for opening and saving: each request first restores the last directory,
 * then asks the one shared dialog for a file name and passes the answer through remember(), whose
 * result the caller gets.
 */
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogSession.h"

#include "Tarn-Common/widgets/dialogs/tr4cDialogFileSession.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"

namespace Vek {

tr4cTrackerDialogSession::tr4cTrackerDialogSession() : tr4cTrackerDialogFile(tr4cUtilsDialogFile::sessionsFolder())
{
    m_dialog = new tr4cDialogFileSession(root());
    setUp(m_dialog);
    m_dialog->retranslate();
}

QString tr4cTrackerDialogSession::openFileName()
{
    restoreLastDirectory();
    return remember(m_dialog->getOpenFileName());
}

QString tr4cTrackerDialogSession::saveFileName(const tcDialogFile::SaveFunction& rSave)
{
    restoreLastDirectory();
    return remember(m_dialog->getSaveFileName(rSave));
}

} // namespace Vek
