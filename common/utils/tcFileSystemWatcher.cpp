#include "common/utils/tcFileSystemWatcher.h"

#include "common/utils/tcLog.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <fcntl.h>

namespace Vek {

tcFileSystemWatcher::tcFileSystemWatcher(QObject* parent) : QObject(parent), m_watcher(this)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &tcFileSystemWatcher::signalDirectoryChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &tcFileSystemWatcher::slotFileChanged);
}

void tcFileSystemWatcher::addPath(const QString& path)
{
    int& count = m_counts[path];
    if (count > 0) {
        ++count;
        return;
    }
    count = 1;
    m_watcher.addPath(path);
    keepNonBlocking();
}

void tcFileSystemWatcher::keepNonBlocking()
{
    // The platform watcher reads its descriptor whenever it was reported
    // readable, even when a nested event loop (a socket reader that runs
    // events first) has taken the changes meanwhile; a blocking read then
    // waits for the next change and the whole application stands still.
    for (QSocketNotifier* notifier : m_watcher.findChildren<QSocketNotifier*>()) {
        const int descriptor = int(notifier->socket());
        const int flags = ::fcntl(descriptor, F_GETFL);
        if (flags != -1 && !(flags & O_NONBLOCK) && ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == -1) {
            TC_DEBUG("misc") << "Cannot make the watcher non-blocking:" << descriptor;
        }
    }
}

void tcFileSystemWatcher::removePath(const QString& path)
{
    const auto found = m_counts.find(path);
    if (found == m_counts.end() || found.value() < 1)
        return;
    if (found.value() == 1) {
        m_counts.erase(found);
        m_watcher.removePath(path);
    } else {
        --found.value();
    }
}

void tcFileSystemWatcher::slotFileChanged(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        TC_DEBUG("misc") << "File removed:" << path;
        // The platform watcher has dropped the path already.
        if (m_counts.value(path) > 0)
            m_counts.remove(path);
        emit signalFileRemoved(path);
    } else {
        TC_DEBUG("misc") << "File changed:" << path;
        emit signalFileChanged(path);
    }
}

} // namespace Vek
