#pragma once

#include <QFileSystemWatcher>
#include <QMap>
#include <QObject>
#include <QString>

namespace Vek {

// The platform file watcher with a count of users per path: a path stays
// watched until as many removals as additions have been made.
class tcFileSystemWatcher : public QObject
{
    Q_OBJECT
public:
    explicit tcFileSystemWatcher(QObject* parent = nullptr);

    void addPath(const QString& path);
    // Unknown paths are ignored.
    void removePath(const QString& path);

signals:
    void signalFileChanged(const QString& path);
    void signalFileRemoved(const QString& path);
    void signalDirectoryChanged(const QString& path);

public slots:
    void slotFileChanged(const QString& path);

private:
    void keepNonBlocking();

    QFileSystemWatcher m_watcher;
    QMap<QString, int> m_counts;
};

} // namespace Vek
