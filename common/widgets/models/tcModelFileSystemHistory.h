#pragma once

#include <QString>
#include <QStringList>

namespace Vek {

// The back and forward history of a file dialog: folders in visiting order
// and the position of the current one. Folders deleted meanwhile are skipped.
class tcModelFileSystemHistory
{
public:
    virtual ~tcModelFileSystemHistory() = default;

    // Drops what lies ahead of the current entry, then appends the path
    // unless it is the current one.
    void add(const QString& path);
    QString back();
    QString forward();
    QString current() const;
    void clear();
    bool isFirst() const { return m_position == 0; }
    bool isLast() const;
    // Keeps only existing folders and "Computer", without equal neighbours.
    void purge();

    QStringList paths() const { return m_paths; }
    int position() const { return int(m_position); }

private:
    unsigned int m_position = 0;
    QStringList m_paths;
};

} // namespace Vek
