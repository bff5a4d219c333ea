#include "Link/Link-Common/widgets/mains/klSingleApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>

namespace Vek {

klSingleApplication::klSingleApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    // Never stale by age: only a lock whose process is gone is taken over.
    m_lock->setStaleLockTime(0);
    m_running = !m_lock->tryLock(0);
}

klSingleApplication::~klSingleApplication() = default;

QString klSingleApplication::lockFilePath() const
{
    return lockFilePath(applicationFilePath());
}

QString klSingleApplication::lockFilePath(const QString& rProgramPath)
{
    // The same program reached through another link is the same program.
    const QString canonical = QFileInfo(rProgramPath).canonicalFilePath();
    const QString program = canonical.isEmpty() ? rProgramPath : canonical;
    const QByteArray key = program.toUtf8() + '\0' + QByteArray::number(uint(::getuid()));
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return QDir::tempPath() + QLatin1Char('/') + QFileInfo(program).fileName() + QLatin1Char('-')
        + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

} // namespace Vek
