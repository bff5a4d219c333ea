#pragma once

#include <QCoreApplication>

class QWidget;

namespace Vek {

// The application's own questions, asked through the common message boxes.
class tr4cDialogMessageBox
{
    Q_DECLARE_TR_FUNCTIONS(Vek::tr4cDialogMessageBox)
public:
    // Asks whether to stop the running firmware update. True for Yes only.
    static bool cancelConfirmation(QWidget* parent = nullptr);
    // Asks whether to reconnect after the device connection was lost; a null
    // parent means the main window. True for Yes.
    static bool connectionTimeout(QWidget* parent = nullptr);

    // Notices with the single button Ok.
    static void firmwareUpdateFailed();
    static void invalidFirmwareFile();
};

} // namespace Vek
