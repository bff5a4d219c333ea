/*
 * Keeps visited folders in a list with a position into it, as a browser does. Going back or
 * forward first purges folders that no longer exist and then steps, so both work on the cleaned
 * list; adding cuts off the entries ahead before it appends.
 */
#include "common/widgets/models/tcModelFileSystemHistory.h"

#include "common/widgets/models/tcModelFileSystem.h"

#include <QFileInfo>

namespace Vek {

void tcModelFileSystemHistory::add(const QString& path)
{
    if (!m_paths.isEmpty() && !isLast())
        m_paths.erase(m_paths.begin() + int(m_position) + 1, m_paths.end());
    // With A, B, C at position 1 the cut above leaves A, B; adding B then stops here, so the
    // forward entries are gone although nothing is appended.
    if (current() == path)
        return;
    if (m_paths.isEmpty()) {
        m_paths.append(path);
        m_position = 0;
        return;
    }
    m_paths.append(path);
    ++m_position;
}

QString tcModelFileSystemHistory::back()
{
    purge();
    if (m_position > 0)
        --m_position;
    return current();
}

QString tcModelFileSystemHistory::forward()
{
    purge();
    if (!isLast())
        ++m_position;
    return current();
}

QString tcModelFileSystemHistory::current() const
{
    // An empty list gives an empty string, since value() accepts a position outside the list.
    return m_paths.value(int(m_position));
}

void tcModelFileSystemHistory::clear()
{
    m_paths.clear();
    m_position = 0;
}

bool tcModelFileSystemHistory::isLast() const
{
    return m_paths.isEmpty() || int(m_position) >= m_paths.size() - 1;
}

void tcModelFileSystemHistory::purge()
{
    QStringList kept;
    unsigned int position = 0;
    for (int i = 0; i < m_paths.size(); ++i) {
        const QString& path = m_paths.at(i);
        const bool exists = tcModelFileSystem::isRootName(path) || QFileInfo(path).isDir();
        if (exists && (kept.isEmpty() || kept.last() != path))
            kept.append(path);
        // The position follows the last entry kept so far. With A, B, C at position 1 and B
        // deleted, the list becomes A, C and the position 0.
        if (i == int(m_position))
            position = kept.isEmpty() ? 0 : unsigned(kept.size() - 1);
    }
    m_paths = kept;
    m_position = position;
}

} // namespace Vek
