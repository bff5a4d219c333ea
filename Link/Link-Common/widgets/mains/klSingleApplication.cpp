#include "Link/Link-Common/widgets/mains/klSingleApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>

namespace Vek {

klSingleApplication::klSingleApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Without a temporary folder there is nowhere to agree with other
    // copies; the program runs rather than refuse.
    const QString path = lockFilePath();
    if (path.isEmpty())
        return;
    m_lock = std::make_unique<QLockFile>(path);
    // Never stale by age: only a lock whose process is gone is taken over.
    m_lock->setStaleLockTime(0);
    // Only a lock that another process holds means another copy; a lock
    // that cannot be written at all (no temporary folder) must not keep
    // the program from starting.
    m_running = !m_lock->tryLock(0) && m_lock->error() == QLockFile::LockFailedError;
}

klSingleApplication::~klSingleApplication() = default;

QString klSingleApplication::lockFilePath() const
{
    return lockFilePath(applicationFilePath());
}

QString klSingleApplication::lockFilePath(const QString& rProgramPath)
{
    // The same program reached through another link is the same program.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    const QString canonical = QFileInfo(rProgramPath).canonicalFilePath();
    const QString program = canonical.isEmpty() ? rProgramPath : canonical;
    const QByteArray key = program.toUtf8() + '\0' + QByteArray::number(uint(::getuid()));
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return folder + QLatin1Char('/') + QFileInfo(program).fileName() + QLatin1Char('-')
        + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

} // namespace Vek
