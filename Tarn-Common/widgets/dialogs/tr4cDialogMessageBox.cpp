#include "Tarn-Common/widgets/dialogs/tr4cDialogMessageBox.h"

#include "common/widgets/utils/tcUtilsMessageBox.h"

namespace Vek {

// No default button on the questions: a stray Enter must not decide.

bool tr4cDialogMessageBox::cancelConfirmation(QWidget* parent)
{
    const int answer = tcUtilsMessageBox::question(tr("Are you sure you want to cancel firmware update?"),
                                                   tr("Cancel confirmation"),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                                   tcUtilsMessageBox::parentWidget(parent));
    return answer == QMessageBox::Yes;
}

bool tr4cDialogMessageBox::connectionTimeout(QWidget* parent)
{
    const int answer = tcUtilsMessageBox::question(tr("Connection lost!\nDo you want to reconnect?"),
                                                   tr("Connection timeout"),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                                   tcUtilsMessageBox::parentWidget(parent));
    return answer == QMessageBox::Yes;
}

bool tr4cDialogMessageBox::reconnectFailed(QWidget* parent)
{
    const int answer = tcUtilsMessageBox::question(tr("The device could not be reached.\nDo you want to try again?"),
                                                   tr("Connection timeout"),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                                   tcUtilsMessageBox::parentWidget(parent));
    return answer == QMessageBox::Yes;
}

bool tr4cDialogMessageBox::reconnectAfterUpdate(QWidget* parent)
{
    const int answer = tcUtilsMessageBox::question(
            tr("The device restarts with its new firmware.\nDo you want to connect to it again?"),
            tr("Device restarted"), QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
            tcUtilsMessageBox::parentWidget(parent));
    return answer == QMessageBox::Yes;
}

void tr4cDialogMessageBox::firmwareUpdateCompleted()
{
    tcUtilsMessageBox::informationOk(tr("Firmware update is completed."), QObject::tr("Information"));
}

void tr4cDialogMessageBox::firmwareUpdateCompletedReset()
{
    tcUtilsMessageBox::informationOk(
        tr("Firmware update is completed.\nPlease reset device.\nApplication will be closed"),
        QObject::tr("Information"));
}

void tr4cDialogMessageBox::firmwareUpdateFailed()
{
    tcUtilsMessageBox::informationOk(tr("Firmware update has failed."), QObject::tr("Information"));
}

void tr4cDialogMessageBox::firmwareUpdateCancelled()
{
    tcUtilsMessageBox::informationOk(tr("Firmware update was cancelled."), QObject::tr("Information"));
}

void tr4cDialogMessageBox::firmwareNotAnswering()
{
    tcUtilsMessageBox::informationOk(
            tr("The device's firmware update service does not answer.\nNo firmware update was started."),
            QObject::tr("Information"));
}

void tr4cDialogMessageBox::invalidFirmwareFile()
{
    tcUtilsMessageBox::informationOk(tr("Invalid firmware file"), QObject::tr("Information"));
}

int tr4cDialogMessageBox::sessionNotSaved(QWidget* parent)
{
    return tcUtilsMessageBox::information(tr("Current session is not saved.\nPlease select action."),
                                          tr("Session not saved"),
                                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                          QMessageBox::NoButton, tcUtilsMessageBox::parentWidget(parent));
}

} // namespace Vek
