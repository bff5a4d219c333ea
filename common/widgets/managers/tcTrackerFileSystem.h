#pragma once

#include "common/utils/tcSingleton.h"

#include <QObject>

class QCompleter;

namespace Vek {

class tcFileSystemWatcher;
class tcModelFileSystem;
class tcModelFileSystemDirectories;

// The file-system objects every file dialog shares: the folder model, kept
// in step with its folder by a watcher, and the path completer.
class tcTrackerFileSystem : public QObject, public tcSingleton<tcTrackerFileSystem>
{
    Q_OBJECT
public:
    tcTrackerFileSystem();
    ~tcTrackerFileSystem() override;

    tcModelFileSystem* model() const { return m_model; }
    QCompleter* completer() const { return m_completer; }
    tcFileSystemWatcher* watcher() const { return m_watcher; }
    tcModelFileSystemDirectories* directoriesModel() const { return m_directoriesModel; }

public slots:
    // Moves the watch from the old folder to the new one ("Computer" is not watched).
    void slotModelRootPathChanged(const QString& newPath, const QString& oldPath);

private:
    tcModelFileSystem* m_model = nullptr;
    QCompleter* m_completer = nullptr;
    tcFileSystemWatcher* m_watcher = nullptr;
    tcModelFileSystemDirectories* m_directoriesModel = nullptr;
};

} // namespace Vek
