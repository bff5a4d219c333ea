#pragma once

#include "common/utils/tcFileError.h"

#include <QObject>

class QWidget;

namespace Vek {

// The application's fixed questions and notices, asked through the common
// message boxes. Texts are translated at each call, so a language change
// shows in the next box. A null parent means the main window.
class tr4cDialogMessageBox : public QObject
{
    Q_OBJECT
public:
    // True only when Yes was clicked; No, Escape and closing give false.
    static bool cancelConfirmation(QWidget* parent = nullptr);
    static bool connectionTimeout(QWidget* parent = nullptr);
    // Asked after a reconnection attempt failed.
    static bool reconnectFailed(QWidget* parent = nullptr);
    // Asked after a completed firmware update, as the device restarts.
    static bool reconnectAfterUpdate(QWidget* parent = nullptr);

    // Notices with the single button Ok.
    static void firmwareUpdateCompleted();
    static void firmwareUpdateCompletedReset();
    static void firmwareUpdateFailed();
    static void firmwareUpdateCancelled();
    // The device's firmware side did not answer: no update was started.
    static void firmwareNotAnswering();
    // The firmware file was refused; the second line says why when more is
    // known than that its bytes make no firmware file.
    static void invalidFirmwareFile(const tcFileError& rError = tcFileError());
    static QString firmwareFileReason(const tcFileError& rError);

    // The standard button that closed the box: Save, Discard or Cancel.
    static int sessionNotSaved(QWidget* parent = nullptr);
    // A session file that could not be saved or loaded: which file, and why.
    static void sessionFileFailed(const tcFileError& rError, bool bSave, QWidget* parent = nullptr);
    // A loaded session held values out of range; they were corrected.
    static void sessionValuesCorrected(QWidget* parent = nullptr);
    // A loaded session named background pictures that could not be read:
    // which, and why; those tracks show none.
    static void sessionBackgroundsNotRead(const QList<tcFileError>& rErrors, QWidget* parent = nullptr);
    // The sentence that says why.
    static QString fileErrorReason(const tcFileError& rError, bool bSave);

private:
    tr4cDialogMessageBox() = delete;
};

} // namespace Vek
