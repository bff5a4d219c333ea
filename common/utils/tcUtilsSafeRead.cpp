#include "common/utils/tcUtilsSafeRead.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vek {

namespace {

void setError(tcFileError* pError, const tcFileError& rError)
{
    if (pError)
        *pError = rError;
}

// Why the name could not be opened: a link that leads nowhere or goes
// round is told apart from a name with nothing there.
tcFileError openError(const QString& rPath, int iErrno)
{
    struct stat status = {};
    if (iErrno == ELOOP)
        return tcFileError(tcFileError::Kind_LinkBroken, rPath, QStringLiteral("links that go round"));
    if (iErrno == ENOENT && lstat(QFile::encodeName(rPath).constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return tcFileError(tcFileError::Kind_LinkBroken, rPath, QStringLiteral("link to nothing"));
    return tcFileError(tcFileError::kindOfErrno(iErrno), rPath, QString::fromLocal8Bit(strerror(iErrno)));
}

} // namespace

tcFileError tcUtilsSafeRead::tooLarge(const QString& rPath, qint64 iMaxBytes)
{
    tcFileError error(tcFileError::Kind_TooLarge, rPath, QStringLiteral("larger than %1 bytes").arg(iMaxBytes));
    error.setLimit(iMaxBytes);
    return error;
}

bool tcUtilsSafeRead::open(QFile& rFile, const QString& rPath, qint64 iMaxBytes, tcFileError* pError)
{
    rFile.close();
    rFile.setFileName(rPath);
    // The program's own resources cannot be anything but their bytes.
    if (rPath.startsWith(QLatin1Char(':'))) {
        if (!rFile.open(QIODevice::ReadOnly)) {
            setError(pError, tcFileError(tcFileError::Kind_NotFound, rPath, rFile.errorString()));
            return false;
        }
        if (rFile.size() > iMaxBytes) {
            rFile.close();
            setError(pError, tooLarge(rPath, iMaxBytes));
            return false;
        }
        return true;
    }
    const QByteArray name = QFile::encodeName(rPath);
    // A device is not even opened: opening one may do something. What is
    // found here is checked again on the open file below.
    struct stat status = {};
    if (stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        setError(pError, tcFileError(tcFileError::Kind_NotRegularFile, rPath, kindOfNode(status.st_mode)));
        return false;
    }
    // A pipe that slipped in meanwhile opens at once instead of waiting for
    // a writer; its type then says no.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        setError(pError, openError(rPath, errno));
        return false;
    }
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        setError(pError, tcFileError(tcFileError::Kind_NotRegularFile, rPath, kindOfNode(status.st_mode)));
        return false;
    }
    if (status.st_size > iMaxBytes) {
        ::close(descriptor);
        setError(pError, tooLarge(rPath, iMaxBytes));
        return false;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!rFile.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        setError(pError, tcFileError(tcFileError::Kind_Other, rPath, rFile.errorString()));
        return false;
    }
    return true;
}

bool tcUtilsSafeRead::readAll(const QString& rPath, qint64 iMaxBytes, QByteArray* pBytes, tcFileError* pError,
                              const std::atomic<bool>* pCancelled)
{
    QFile file;
    if (!open(file, rPath, iMaxBytes, pError))
        return false;
    // One byte more than allowed shows a file that grew meanwhile.
    const qint64 want = qMin<qint64>(iMaxBytes, INT_MAX - 1) + 1;
    QByteArray bytes;
    bytes.reserve(int(qMin(file.size(), want)));
    while (bytes.size() < want) {
        if (pCancelled && pCancelled->load(std::memory_order_relaxed)) {
            setError(pError, tcFileError(tcFileError::Kind_Other, rPath, QStringLiteral("read called off")));
            return false;
        }
        const QByteArray block = file.read(qMin<qint64>(want - bytes.size(), 1 << 20));
        if (block.isEmpty())
            break;
        bytes += block;
    }
    if (file.error() != QFileDevice::NoError) {
        setError(pError, tcFileError(tcFileError::Kind_Other, rPath, file.errorString()));
        return false;
    }
    if (bytes.size() > iMaxBytes) {
        setError(pError, tooLarge(rPath, iMaxBytes));
        return false;
    }
    if (pBytes)
        *pBytes = bytes;
    return true;
}

QString tcUtilsSafeRead::kindOfNode(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    return QStringLiteral("not a regular file");
}

} // namespace Vek
