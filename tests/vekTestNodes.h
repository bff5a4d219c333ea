#pragma once

// What a save or a load may find in a file's place, made in a scratch
// folder for the tests of the writers and readers that must leave it be.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vek {

// The size of the "sparse file" node: more than any file the programs read.
constexpr qint64 VekSparseFileSize = qint64(3) << 30;

// Puts at rPath the node the tests' tables name: "pipe" (a named pipe),
// "link to a pipe" (a link to the named pipe rPipe, made here) or "link to a
// file" (a link to the regular file rFile, made here holding rContent);
// for the readers also "folder", "link to nothing" (to rPipe, not made),
// "links in a loop" (rPath to rPipe and back) and "sparse file" (rContent,
// then nothing up to VekSparseFileSize bytes). False when one of them
// cannot be made.
inline bool vekPutNode(const QString& rKind, const QString& rPath, const QString& rPipe, const QString& rFile,
                       const QByteArray& rContent = QByteArrayLiteral("old"))
{
    if (rKind == QLatin1String("pipe"))
        return mkfifo(QFile::encodeName(rPath).constData(), 0600) == 0;
    if (rKind == QLatin1String("link to a pipe"))
        return mkfifo(QFile::encodeName(rPipe).constData(), 0600) == 0 && QFile::link(rPipe, rPath);
    if (rKind == QLatin1String("folder"))
        return mkdir(QFile::encodeName(rPath).constData(), 0700) == 0;
    if (rKind == QLatin1String("link to nothing"))
        return QFile::link(rPipe, rPath);
    if (rKind == QLatin1String("links in a loop"))
        return QFile::link(rPipe, rPath) && QFile::link(rPath, rPipe);
    if (rKind == QLatin1String("sparse file")) {
        QFile sparse(rPath);
        return sparse.open(QIODevice::WriteOnly) && sparse.write(rContent) == rContent.size()
               && sparse.resize(VekSparseFileSize);
    }
    QFile file(rFile);
    return file.open(QIODevice::WriteOnly) && file.write(rContent) == rContent.size() && file.flush()
           && QFile::link(rFile, rPath);
}

// While it lives, a reader that has waited on the named pipe rPipe for
// more than iAfterMs is let go with an empty read, and counted: a reader
// that wrongly waits for a writer makes its test fail instead of hang.
class VekPipeRelease
{
public:
    explicit VekPipeRelease(const QString& rPipe, int iAfterMs = 2000)
        : m_pipe(QFile::encodeName(rPipe)), m_thread([this, iAfterMs] {
              const auto start = std::chrono::steady_clock::now();
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(iAfterMs))
                      continue;
                  // Opens only when a reader is there; closing gives it its end.
                  struct stat status = {};
                  if (stat(m_pipe.constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
                      continue;
                  const int descriptor = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (descriptor >= 0) {
                      ::close(descriptor);
                      ++m_released;
                  }
              }
          })
    {
    }
    ~VekPipeRelease()
    {
        m_stop = true;
        m_thread.join();
    }
    // How often a reader was found waiting: 0 when none ever waited.
    int released() const { return m_released; }

private:
    const QByteArray m_pipe;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_released{0};
    std::thread m_thread;
};

} // namespace Vek
