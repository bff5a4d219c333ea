/*
 * Creates the application's dialogs under the main window and opens them on request. The openers
 * and the two dialog getters first go through createDialogs(), which fills whatever pointers are
 * null, so a dialog destroyed along with its window is replaced at the next request. The
 * visibility query and retranslate() create nothing and skip dialogs that are gone.
 */
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFramePositions.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogPresetSave.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogRetrievingData.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTriggers.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/managers/tcTrackerGui.h"

namespace Vek {

namespace {

// A QPointer turns null by itself when its dialog is destroyed, so this test covers both the first
// creation and a lost dialog. An existing dialog is kept along with its state, and repeated calls
// cost little more than the check.
template <class Dialog>
void create(QObject* pOwner, QPointer<Dialog>& rDialog, QWidget* pRoot)
{
    if (!rDialog)
        rDialog = new Dialog(pRoot);
    tcPointerChecker::checkPointer(pOwner, rDialog.data());
}

} // namespace

// The dialogs must exist before retranslate(), which passes over null pointers and would otherwise
// do nothing.
tr4cTrackerDialogMisc::tr4cTrackerDialogMisc()
{
    createDialogs();
    retranslate();
}

void tr4cTrackerDialogMisc::createDialogs()
{
    // The main window is looked up on each call rather than stored, so new dialogs get the window
    // registered at that moment as their parent.
    QWidget* root = tcTrackerGui::instance()->widget();
    tcPointerChecker::checkPointer(this, root);
    create(this, m_dialogRetrievingData, root);
    create(this, m_dialogPresetSave, root);
    create(this, m_dialogConfiguration, root);
    create(this, m_dialogDeviceName, root);
    create(this, m_dialogFirmware, root);
    create(this, m_dialogFramePositions, root);
    create(this, m_dialogNetwork, root);
    create(this, m_dialogOutputSdi3g, root);
    create(this, m_dialogTransfer, root);
    create(this, m_dialogTriggers, root);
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

// Like the other exec methods, this blocks in the dialog's own event loop until it closes and
// returns the dialog's result code.
int tr4cTrackerDialogMisc::execDialogConfiguration()
{
    createDialogs();
    return m_dialogConfiguration->exec();
}

int tr4cTrackerDialogMisc::execDialogFirmware()
{
    createDialogs();
    return m_dialogFirmware->exec();
}

int tr4cTrackerDialogMisc::execDialogFramePositions()
{
    createDialogs();
    return m_dialogFramePositions->exec();
}

void tr4cTrackerDialogMisc::execDialogDeviceName()
{
    createDialogs();
    tr4cDataBackendDevice* item = nullptr;
    {
        tr4cLockerBackend locker;
        if (tr4cModelBackend* model = tr4cLockerBackend::model())
            item = model->device();
    }
    // Set on each opening, so text left over from an earlier one is replaced; without a device
    // item the name starts empty. The lock ended with the block above and is not held while the
    // dialog runs.
    m_dialogDeviceName->setDeviceName(item ? item->deviceName() : QString());
    m_dialogDeviceName->exec();
}

int tr4cTrackerDialogMisc::execDialogNetwork()
{
    createDialogs();
    return m_dialogNetwork->exec();
}

int tr4cTrackerDialogMisc::execDialogOutputSdi3g()
{
    createDialogs();
    return m_dialogOutputSdi3g->exec();
}

int tr4cTrackerDialogMisc::execDialogPresetSave()
{
    createDialogs();
    return m_dialogPresetSave->exec();
}

int tr4cTrackerDialogMisc::execDialogTriggers()
{
    createDialogs();
    return m_dialogTriggers->exec();
}

// Hiding also goes through createDialogs(), so the pointer is valid for either value of bVisible.
void tr4cTrackerDialogMisc::setDialogRetrievingDataVisible(bool bVisible)
{
    createDialogs();
    m_dialogRetrievingData->setVisible(bVisible);
}

// A dialog that no longer exists counts as not visible; being const, the query does not create
// one.
bool tr4cTrackerDialogMisc::isDialogRetrievingDataVisible() const
{
    return m_dialogRetrievingData && m_dialogRetrievingData->isVisible();
}

// The pointers are tested one by one because the dialogs may have gone with their main window when
// the language changes. A newly added dialog needs an entry both here and in createDialogs().
void tr4cTrackerDialogMisc::retranslate()
{
    if (m_dialogRetrievingData)
        m_dialogRetrievingData->retranslate();
    if (m_dialogPresetSave)
        m_dialogPresetSave->retranslate();
    if (m_dialogConfiguration)
        m_dialogConfiguration->retranslate();
    if (m_dialogDeviceName)
        m_dialogDeviceName->retranslate();
    if (m_dialogFirmware)
        m_dialogFirmware->retranslate();
    if (m_dialogFramePositions)
        m_dialogFramePositions->retranslate();
    if (m_dialogNetwork)
        m_dialogNetwork->retranslate();
    if (m_dialogOutputSdi3g)
        m_dialogOutputSdi3g->retranslate();
    if (m_dialogTransfer)
        m_dialogTransfer->retranslate();
    if (m_dialogTriggers)
        m_dialogTriggers->retranslate();
}

} // namespace Vek
