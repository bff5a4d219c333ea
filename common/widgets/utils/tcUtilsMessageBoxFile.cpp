/*
 * Words file errors and byte counts for the user. settingsNotStored joins the shortened path and
 * the text from saveReason into one rich-text warning and shows it through tcUtilsMessageBox.
 * saveReason and size return plain text that other messages can use too.
 */
#include "common/widgets/utils/tcUtilsMessageBoxFile.h"

#include "common/utils/tcByteSizeFormatter.h"
#include "common/widgets/utils/tcUtilsMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>

namespace Vek {

void tcUtilsMessageBoxFile::settingsNotStored(const tcFileError& rError, QWidget* parent)
{
    // A long path is cut in the middle: the box keeps to the screen and the
    // folder and the name stay readable.
    const QString path = QFontMetrics(QApplication::font())
                                 .elidedText(QDir::toNativeSeparators(rError.path()), Qt::ElideMiddle, 560)
                                 .toHtmlEscaped();
    // Path and reason are escaped because the message holds tags; the path is cut first, so no
    // escape sequence is split. Both go into one arg() call: a "%2" inside a path stays text
    // instead of being replaced by the reason.
    tcUtilsMessageBox::warningOk(
            tr("The settings could not be stored in \"<b>%1</b>\".<br>%2<br>"
               "The language and the other choices of this run are not kept.")
                    .arg(path, saveReason(rError).toHtmlEscaped()),
            tr("Settings not stored"), tcUtilsMessageBox::parentWidget(parent));
}

// The result is not escaped; a caller placing it in rich text must do that.
QString tcUtilsMessageBoxFile::saveReason(const tcFileError& rError)
{
    switch (rError.kind()) {
    case tcFileError::Kind_AccessDenied:
        return tr("The folder or the file is not writable.");
    case tcFileError::Kind_NameTooLong:
        return tr("The file name is too long.");
    case tcFileError::Kind_NoDiskSpace:
        return tr("The disk is full.");
    case tcFileError::Kind_FolderMissing:
        return tr("The folder does not exist and cannot be created.");
    case tcFileError::Kind_NotRegularFile:
        return tr("The name leads to a pipe, a device or a folder, not to a regular file; it was left as it is.");
    case tcFileError::Kind_LinkBroken:
        return tr("The name is a link that leads nowhere or round in a loop; it was left as it is.");
    // Kinds without a sentence of their own fall through to the error's detail.
    default:
        break;
    }
    const QString detail = rError.detail().isEmpty() ? tr("unknown error") : rError.detail();
    return tr("The file could not be written: %1").arg(detail);
}

QString tcUtilsMessageBoxFile::size(qint64 iBytes)
{
    // Whole units without decimals: "64 MB", "120.5 KB".
    QString value = tcByteSizeFormatter::value(iBytes, 1);
    // "64.0" loses two characters and becomes "64"; "120.5" does not end in ".0" and stays.
    if (value.endsWith(QLatin1String(".0")))
        value.chop(2);
    return QStringLiteral("%1 %2").arg(value, tcByteSizeFormatter::unit(iBytes));
}

} // namespace Vek
