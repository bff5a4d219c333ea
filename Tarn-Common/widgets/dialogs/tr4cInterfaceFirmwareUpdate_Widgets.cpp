/*
 * Drives the shared transfer dialog on behalf of the firmware update and turns the update's
 * outcome into a message box. The show, hide, text and progress calls go through dialog(), which
 * asks the registry anew each time and does nothing further when there is none. Cancelling travels
 * the other way, from the dialog's signal to this object's own signalCancel.
 */
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceFirmwareUpdate_Widgets.h"

#include "Tarn-Common/widgets/dialogs/tr4cDialogMessageBox.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTransfer.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"

namespace Vek {

tr4cInterfaceFirmwareUpdate_Widgets::tr4cInterfaceFirmwareUpdate_Widgets(QObject* pParent)
    : tr4cInterfaceFirmwareUpdate(pParent)
{
}

tr4cDialogTransfer* tr4cInterfaceFirmwareUpdate_Widgets::dialog()
{
    tr4cDialogTransfer* current = tr4cTrackerDialogMisc::instance()->dialogTransfer();
    // m_dialog is a QPointer and turns null when its dialog is destroyed. A replacement therefore
    // differs from it and gets connected, even if it were created at the same address.
    if (current != m_dialog) {
        m_dialog = current;
        // The unique connection covers a dialog that comes back: if the registry gives dialog A,
        // then null, then A again, the second connect adds nothing and one cancel is still passed
        // on once.
        if (m_dialog)
            connect(m_dialog, &tr4cDialogTransfer::signalCancel, this, &tr4cInterfaceFirmwareUpdate::signalCancel,
                    Qt::UniqueConnection);
    }
    return m_dialog;
}

void tr4cInterfaceFirmwareUpdate_Widgets::showTransfer()
{
    if (tr4cDialogTransfer* transfer = dialog())
        transfer->show();
}

void tr4cInterfaceFirmwareUpdate_Widgets::hideTransfer()
{
    if (tr4cDialogTransfer* transfer = dialog())
        transfer->hide();
}

void tr4cInterfaceFirmwareUpdate_Widgets::setTransferText(const QString& rText)
{
    if (tr4cDialogTransfer* transfer = dialog())
        transfer->setText(rText);
}

void tr4cInterfaceFirmwareUpdate_Widgets::setTransferProgress(int iValue, int iMaximum)
{
    if (tr4cDialogTransfer* transfer = dialog())
        transfer->setProgress(iValue, iMaximum);
}

void tr4cInterfaceFirmwareUpdate_Widgets::setTransferProgressVisible(bool bVisible)
{
    if (tr4cDialogTransfer* transfer = dialog())
        transfer->setProgressVisible(bVisible);
}

// Picks the notice by outcome and leaves the transfer dialog as it is; hiding that takes a
// separate hideTransfer call. A value outside these cases shows nothing.
void tr4cInterfaceFirmwareUpdate_Widgets::message(Message eMessage)
{
    switch (eMessage) {
    case Message_Completed:
        tr4cDialogMessageBox::firmwareUpdateCompleted();
        break;
    case Message_CompletedResetDevice:
        tr4cDialogMessageBox::firmwareUpdateCompletedReset();
        break;
    case Message_Failed:
        tr4cDialogMessageBox::firmwareUpdateFailed();
        break;
    case Message_Cancelled:
        tr4cDialogMessageBox::firmwareUpdateCancelled();
        break;
    case Message_NotAnswering:
        tr4cDialogMessageBox::firmwareNotAnswering();
        break;
    }
}

} // namespace Vek
