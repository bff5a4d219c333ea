#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

#include "Tarn-Common/widgets/dialogs/tr4cDialogRetrievingData.h"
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
}

} // namespace Vek
