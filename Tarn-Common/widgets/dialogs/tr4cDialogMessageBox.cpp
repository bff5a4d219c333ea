#include "Tarn-Common/widgets/dialogs/tr4cDialogMessageBox.h"

#include "common/widgets/utils/tcUtilsMessageBox.h"

namespace Vek {

bool tr4cDialogMessageBox::cancelConfirmation(QWidget* parent)
{
    // No default button: a stray Enter must not decide for the user.
    const int answer = tcUtilsMessageBox::question(tr("Are you sure you want to cancel firmware update?"),
                                                   tr("Cancel confirmation"),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                                   parent);
    return answer == QMessageBox::Yes;
}

bool tr4cDialogMessageBox::connectionTimeout(QWidget* parent)
{
    // No default button: a stray Enter must not decide for the user.
    const int answer = tcUtilsMessageBox::question(tr("Connection lost!\nDo you want to reconnect?"),
                                                   tr("Connection timeout"),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                                   parent);
    return answer == QMessageBox::Yes;
}

void tr4cDialogMessageBox::firmwareUpdateFailed()
{
    tcUtilsMessageBox::informationOk(tr("Firmware update has failed."), tr("Information"));
}

void tr4cDialogMessageBox::invalidFirmwareFile()
{
    tcUtilsMessageBox::informationOk(tr("Invalid firmware file"), tr("Information"));
}

} // namespace Vek
