/*
 * Keeps a failure's kind, path, detail and line together, turns error numbers into kinds, and asks
 * the file system how long a name may be.
 */
#include "common/utils/tcFileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>

#include <unistd.h>

namespace Vek {

tcFileError::tcFileError(Kind eKind, const QString& rPath, const QString& rDetail, int iLine)
    : m_kind(eKind), m_path(rPath), m_detail(rDetail), m_line(iLine)
{
}

tcFileError::Kind tcFileError::kindOfErrno(int iErrno)
{
    switch (iErrno) {
    case ENOENT:
        return Kind_NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return Kind_AccessDenied;
    case ENAMETOOLONG:
        return Kind_NameTooLong;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Kind_NoDiskSpace;
    case ENOTDIR:
        return Kind_FolderMissing;
    case ELOOP:
        return Kind_NotRegularFile;
    default:
        return Kind_Other;
    }
}

int tcFileError::maximumNameBytes(const QString& rFolder)
{
    // The nearest folder that exists answers for the file system.
    QString folder = QDir::cleanPath(QFileInfo(rFolder).absoluteFilePath());
    // With only /a present, /a/b/c becomes /a/b, then /a.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        // The root is its own parent; without this check the loop could go on forever.
        if (parent == folder)
            break;
        folder = parent;
    }
    // pathconf gives -1 both on failure and when there is no limit; either way NAME_MAX is used.
    const long limit = folder.isEmpty() ? -1 : pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 && limit < INT_MAX ? int(limit) : NAME_MAX;
}

} // namespace Vek
