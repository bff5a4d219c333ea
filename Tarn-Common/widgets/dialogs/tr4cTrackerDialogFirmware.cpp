#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogFirmware.h"

#include "Tarn-Common/widgets/dialogs/tr4cDialogFileFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsDialogFile.h"

namespace Vek {

tr4cTrackerDialogFirmware::tr4cTrackerDialogFirmware() : tr4cTrackerDialogFile(tr4cUtilsDialogFile::firmwareFolder())
{
    m_dialog = new tr4cDialogFileFirmware(root());
    setUp(m_dialog);
    m_dialog->retranslate();
}

QString tr4cTrackerDialogFirmware::openFileName()
{
    // Firmware files are not sessions: the firmware folder, or where the
    // last one was chosen.
    m_dialog->setCurrentPath(tr4cUtilsDialogFile::firmwareFolder());
    restoreLastDirectory();
    return remember(m_dialog->getOpenFileName());
}

} // namespace Vek
