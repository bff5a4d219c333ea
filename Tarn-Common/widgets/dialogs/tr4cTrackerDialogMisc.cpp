#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogRetrievingData.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/managers/tcTrackerGui.h"

namespace Vek {

tr4cTrackerDialogMisc::tr4cTrackerDialogMisc()
{
    createDialogs();
}

void tr4cTrackerDialogMisc::createDialogs()
{
    QWidget* root = tcTrackerGui::instance()->widget();
    tcPointerChecker::checkPointer(this, root);
    if (!m_dialogRetrievingData)
        m_dialogRetrievingData = new tr4cDialogRetrievingData(root);
    tcPointerChecker::checkPointer(this, m_dialogRetrievingData.data());
    if (!m_dialogFirmware)
        m_dialogFirmware = new tr4cDialogFirmware(root);
    tcPointerChecker::checkPointer(this, m_dialogFirmware.data());
    if (!m_dialogTransfer)
        m_dialogTransfer = new tr4cDialogTransfer(root);
    tcPointerChecker::checkPointer(this, m_dialogTransfer.data());
}

tr4cDialogFirmware* tr4cTrackerDialogMisc::dialogFirmware()
{
    createDialogs();
    return m_dialogFirmware;
}

tr4cDialogTransfer* tr4cTrackerDialogMisc::dialogTransfer()
{
    createDialogs();
    return m_dialogTransfer;
}

void tr4cTrackerDialogMisc::setDialogRetrievingDataVisible(bool bVisible)
{
    createDialogs();
    m_dialogRetrievingData->setVisible(bVisible);
}

bool tr4cTrackerDialogMisc::isDialogRetrievingDataVisible() const
{
    return m_dialogRetrievingData && m_dialogRetrievingData->isVisible();
}

void tr4cTrackerDialogMisc::retranslate()
{
    if (m_dialogRetrievingData)
        m_dialogRetrievingData->retranslate();
    if (m_dialogFirmware)
        m_dialogFirmware->retranslate();
    if (m_dialogTransfer)
        m_dialogTransfer->retranslate();
}

} // namespace Vek
