/*
 * Builds the texts of the message boxes and turns the user's answers into results for the caller.
 * The yes/no questions reduce the clicked button to a bool, while the unsaved session question
 * returns the button itself. File errors take a longer path: fileErrorReason() maps an error kind
 * to a sentence, firmwareFileReason() filters or rewords that for firmware files, and the session
 * boxes place the sentence in HTML next to the shortened path. Paths and reasons are escaped
 * before they enter that HTML.
 */
#include "Tarn-Common/widgets/dialogs/tr4cDialogMessageBox.h"

#include "common/serializers/tcSerializerDataDocument.h"
#include "common/widgets/utils/tcUtilsMessageBox.h"
#include "common/widgets/utils/tcUtilsMessageBoxFile.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>

namespace Vek {

// No default button on the questions: a stray Enter must not decide.

bool tr4cDialogMessageBox::cancelConfirmation(QWidget* parent)
{
    // Comparing with Yes makes every other result count as a refusal, so the caller needs no case
    // for a closed box.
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
    // QObject::tr() looks the title up in the translation context QObject, not in this class's
    // own. Changing it to tr() would need a new entry in the translation files.
    tcUtilsMessageBox::informationOk(tr("Firmware update is completed."), QObject::tr("Information"));
}

void tr4cDialogMessageBox::firmwareUpdateCompletedReset()
{
    // The text announces that the application closes, but this method only shows the box. Closing
    // is left to the caller.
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
    // A failure: the warning's icon.
    tcUtilsMessageBox::warningOk(
            tr("The device's firmware update service does not answer.\nNo firmware update was started."),
            QObject::tr("Information"));
}

void tr4cDialogMessageBox::invalidFirmwareFile(const tcFileError& rError)
{
    // The reason goes in as a separate argument and may be empty, when the main sentence has to
    // stand alone.
    tcUtilsMessageBox::informationOk(tr("Invalid firmware file"), QObject::tr("Information"), nullptr,
                                     firmwareFileReason(rError));
}

QString tr4cDialogMessageBox::firmwareFileReason(const tcFileError& rError)
{
    switch (rError.kind()) {
    case tcFileError::Kind_TooLarge:
        // A wording of its own, because fileErrorReason() speaks of sessions when a file is too
        // large.
        return tr("The file is larger than any firmware file (%1).").arg(tcUtilsMessageBoxFile::size(rError.limit()));
    case tcFileError::Kind_NotRegularFile:
    case tcFileError::Kind_LinkBroken:
    case tcFileError::Kind_NotFound:
    case tcFileError::Kind_AccessDenied:
        return fileErrorReason(rError, false);
    case tcFileError::Kind_Other:
        // Without a detail, fileErrorReason() would answer "unknown error", which adds nothing to
        // the box, so the reason stays empty.
        return rError.detail().isEmpty() ? QString() : fileErrorReason(rError, false);
    default:
        // Bytes that make no firmware file: the box says it all.
        return QString();
    }
}

int tr4cDialogMessageBox::sessionNotSaved(QWidget* parent)
{
    // Three outcomes are possible, so the button value is returned unreduced. As with the yes/no
    // questions, no button is preselected.
    return tcUtilsMessageBox::information(tr("Current session is not saved.\nPlease select action."),
                                          tr("Session not saved"),
                                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                          QMessageBox::NoButton, tcUtilsMessageBox::parentWidget(parent));
}

void tr4cDialogMessageBox::sessionFileFailed(const tcFileError& rError, bool bSave, QWidget* parent)
{
    // A long path is cut in the middle: its folder and its end stay readable
    // and the box keeps to the screen.
    const QString path = QFontMetrics(QApplication::font())
                                 .elidedText(QDir::toNativeSeparators(rError.path()), Qt::ElideMiddle, 560)
                                 .toHtmlEscaped();
    // Both texts use %1 for the path and %2 for the reason, so one arg() call below serves saving
    // and loading. Only the loading text adds that the current session is kept.
    const QString text = bSave ? tr("The session could not be saved to \"<b>%1</b>\".<br>%2")
                               : tr("The session file \"<b>%1</b>\" could not be loaded.<br>%2<br>"
                                    "The current session is kept.");
    // The two-argument arg() fills both markers in one pass. A file named "a%2.tarn40session"
    // therefore keeps its "%2", whereas chained calls would put the reason into the name. The
    // reason is escaped as well, since it can carry detail text from the error.
    tcUtilsMessageBox::warningOk(text.arg(path, fileErrorReason(rError, bSave).toHtmlEscaped()),
                                 bSave ? tr("Save failed") : tr("Load failed"), tcUtilsMessageBox::parentWidget(parent));
}

void tr4cDialogMessageBox::sessionValuesCorrected(QWidget* parent)
{
    tcUtilsMessageBox::warningOk(tr("Some values of the session were out of range and were corrected."),
                                 tr("Session loaded"), tcUtilsMessageBox::parentWidget(parent));
}

void tr4cDialogMessageBox::sessionBackgroundsNotRead(const QList<tcFileError>& rErrors, QWidget* parent)
{
    QString text = tr("These background pictures of the session could not be read; their tracks show none:");
    // One line is added per error, in list order. An empty list would leave only the heading, so a
    // call makes sense only when there are errors.
    for (const tcFileError& error : rErrors) {
        // The path is shortened before it is escaped. The other way round the cut could fall
        // inside an entity: "a&b" becomes "a&amp;b", and half of "&amp;" would show up as text.
        // The width limit is also measured on the characters the user sees.
        const QString path = QFontMetrics(QApplication::font())
                                     .elidedText(QDir::toNativeSeparators(error.path()), Qt::ElideMiddle, 560)
                                     .toHtmlEscaped();
        // Too large is worded here, because the shared sentence would name the session limit
        // instead of the picture limit.
        const QString reason = error.kind() == tcFileError::Kind_TooLarge
                                       ? tr("It is larger than any background picture (%1).")
                                                 .arg(tcUtilsMessageBoxFile::size(error.limit()))
                                       : fileErrorReason(error, false);
        text += QStringLiteral("<br>\"<b>%1</b>\": %2").arg(path, reason.toHtmlEscaped());
    }
    tcUtilsMessageBox::warningOk(text, tr("Session loaded"), tcUtilsMessageBox::parentWidget(parent));
}

QString tr4cDialogMessageBox::fileErrorReason(const tcFileError& rError, bool bSave)
{
    // Why a write failed is said alike for every file of both programs.
    if (bSave)
        return tcUtilsMessageBoxFile::saveReason(rError);
    // From here on the error concerns reading, since saving has returned above. The meaning of
    // detail() depends on the kind: an item name for too many items, an encoding name for the
    // encoding kinds, and free text in the final sentence.
    switch (rError.kind()) {
    case tcFileError::Kind_NotFound:
        return tr("The file does not exist.");
    case tcFileError::Kind_AccessDenied:
        return tr("The file is not readable.");
    case tcFileError::Kind_NotRegularFile:
        return tr("It is not a regular file.");
    case tcFileError::Kind_LinkBroken:
        return tr("It is a link that leads nowhere or round in a loop.");
    case tcFileError::Kind_TooLarge:
        // A limit carried by the error wins; with a limit of 0 the session format's own maximum is
        // shown, so the sentence always has a size to name.
        return tr("The file is larger than any session can be (%1).")
                .arg(tcUtilsMessageBoxFile::size(rError.limit() > 0 ? rError.limit()
                                                                    : tcSerializerDataDocument::MaxFileSize));
    case tcFileError::Kind_TooDeep:
        return tr("Its elements are nested deeper than %1 levels.").arg(tcSerializerDataDocument::MaxDepth);
    case tcFileError::Kind_TooManyNodes:
        return tr("It holds more than %1 elements.").arg(tcSerializerDataDocument::MaxNodes);
    case tcFileError::Kind_TooManyAttributes:
        return tr("It holds an element with more attributes than any element of a session has (line %1).")
                .arg(rError.line());
    case tcFileError::Kind_EntityDefinitions:
        return tr("It defines entities, which session files never do (line %1).").arg(rError.line());
    case tcFileError::Kind_NotXml:
        return tr("It is not a well-formed XML file (error in line %1).").arg(rError.line());
    case tcFileError::Kind_WrongKind:
        return tr("It is not a session file.");
    case tcFileError::Kind_NoItems:
        return tr("It holds no item of a session.");
    case tcFileError::Kind_TooManyItems:
        return tr("It holds more \"%1\" items than a session has (the first extra one in line %2).")
                .arg(rError.detail())
                .arg(rError.line());
    case tcFileError::Kind_EncodingUnknown:
        return tr("Its text encoding \"%1\" is not supported.").arg(rError.detail());
    case tcFileError::Kind_EncodingInvalid:
        return tr("Its text is not valid %1 (error in line %2).").arg(rError.detail()).arg(rError.line());
    // These kinds have no wording of their own for reading, so they borrow the sentence used for
    // saving.
    case tcFileError::Kind_NameTooLong:
    case tcFileError::Kind_NoDiskSpace:
    case tcFileError::Kind_FolderMissing:
        return tcUtilsMessageBoxFile::saveReason(rError);
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point out a new kind. Until it gets a case, such a kind ends in the general sentence below.
    case tcFileError::Kind_None:
    case tcFileError::Kind_Other:
        break;
    }
    const QString detail = rError.detail().isEmpty() ? tr("unknown error") : rError.detail();
    return tr("The file could not be read: %1").arg(detail);
}

} // namespace Vek
