#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFirmware.h"

#include "Tarn-Common/widgets/dialogs/tr4cDialogFileFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"

namespace Vek {

tr4cTrackerDialogFirmware::tr4cTrackerDialogFirmware()
{
    m_dialog = new tr4cDialogFileFirmware(root());
    setUp(m_dialog);
    m_dialog->retranslate();
}

QString tr4cTrackerDialogFirmware::openFileName()
{
    m_dialog->setCurrentPath(tr4cUtilsDialogFile::sessionsFolder());
    restoreLastDirectory();
    return remember(m_dialog->getOpenFileName());
}

} // namespace Vek
