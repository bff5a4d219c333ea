/*
 * Resolves a save path through its symbolic links to the file to be written, and opens that file
 * for appending. target() walks the links one by one with lstat() and readlink(), so the type of a
 * node is known before it is opened. openAppend() takes that result, opens it without following a
 * link and checks the type again on the descriptor, which catches a node swapped between the two
 * steps. Errors carry the caller's path, and the resolved one goes into the detail of some.
 */
#include "common/utils/tcUtilsSafeWrite.h"

#include "common/utils/tcUtilsSafeRead.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vek {

namespace {

// More links in a row than the system itself follows.
const int MaxLinks = 40;

// Returns false in every case, so a bool caller can fill the error and fail in one statement.
bool refuse(const QString& rPath, const QString& rDetail, tcFileError* pError,
            tcFileError::Kind eKind = tcFileError::Kind_NotRegularFile)
{
    if (pError)
        *pError = tcFileError(eKind, rPath, rDetail);
    return false;
}

// The destination of one link, relative ones taken from the link's folder.
QString linkDestination(const QString& rLink)
{
    const QByteArray link = QFile::encodeName(rLink);
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t length = readlink(link.constData(), buffer.data(), size_t(buffer.size()));
    // readlink() cuts a long name without an error, so a result that fills all 4096 bytes counts
    // as cut and gives the empty string, as a failure does.
    if (length <= 0 || length >= buffer.size())
        return QString();
    const QString destination = QFile::decodeName(buffer.left(int(length)));
    if (destination.startsWith(QLatin1Char('/')))
        return destination;
    // A link /data/a/link holding "../b/file" gives "/data/a/../b/file"; the dots are left for the
    // system to resolve.
    return QFileInfo(rLink).absolutePath() + QLatin1Char('/') + destination;
}

} // namespace

QString tcUtilsSafeWrite::target(const QString& rPath, tcFileError* pError)
{
    QString path = rPath;
    // Looks at 41 nodes at most, the name itself and what 40 links lead to; links that go round
    // use these up and end in the refusal below.
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat status;
        if (lstat(QFile::encodeName(path).constData(), &status) != 0) {
            // Nothing there: a new file, unless a link promised one.
            if (links > 0 && errno == ENOENT)
                refuse(rPath, QStringLiteral("link to nothing: %1").arg(path), pError, tcFileError::Kind_LinkBroken);
            else
                return path;
            return QString();
        }
        if (S_ISREG(status.st_mode))
            return path;
        if (!S_ISLNK(status.st_mode)) {
            refuse(rPath, QStringLiteral("%1: %2").arg(path, tcUtilsSafeRead::kindOfNode(status.st_mode)), pError);
            return QString();
        }
        path = linkDestination(path);
        if (path.isEmpty())
            break;
    }
    refuse(rPath, QStringLiteral("links that lead nowhere"), pError, tcFileError::Kind_LinkBroken);
    return QString();
}

bool tcUtilsSafeWrite::openAppend(QFile& rFile, const QString& rPath, tcFileError* pError)
{
    const QString path = target(rPath, pError);
    if (path.isEmpty())
        return false;
    // No link is followed any more, and a pipe that slipped in meanwhile
    // opens at once instead of waiting for a reader; its type then says no.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        // Saved at once, since building the error may change errno.
        const int error = errno;
        if (pError)
            *pError = tcFileError(tcFileError::kindOfErrno(error), rPath, QString::fromLocal8Bit(strerror(error)));
        return false;
    }
    struct stat status = {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return refuse(rPath, QStringLiteral("%1: %2").arg(path, tcUtilsSafeRead::kindOfNode(status.st_mode)), pError);
    }
    // O_NONBLOCK was needed for the open alone; reads of the flags keep O_APPEND and the rest as
    // they are.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    rFile.setFileName(path);
    if (!rFile.open(descriptor, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                    QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        if (pError)
            *pError = tcFileError(tcFileError::Kind_Other, rPath, rFile.errorString());
        return false;
    }
    return true;
}

} // namespace Vek
