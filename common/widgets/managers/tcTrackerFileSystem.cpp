/*
 * Creates the shared folder model, completer, watcher and directory model as its own children and
 * wires them in a loop. A new root in the model moves the watch, and a change seen by the watcher
 * goes back to the model, which lists its folder again.
 */
#include "common/widgets/managers/tcTrackerFileSystem.h"

#include "common/utils/tcFileSystemWatcher.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/models/tcModelFileSystem.h"
#include "common/widgets/models/tcModelFileSystemDirectories.h"

#include <QCompleter>
#include <QCoreApplication>

namespace Vek {

tcTrackerFileSystem::tcTrackerFileSystem()
{
    auto* checker = new tcPointerChecker(this);
    checker->add(m_model);
    checker->add(m_completer);
    checker->add(m_watcher);
    checker->add(m_directoriesModel);
    m_model = new tcModelFileSystem(this);
    m_completer = new QCompleter(this);
    m_watcher = new tcFileSystemWatcher(this);
    m_directoriesModel = new tcModelFileSystemDirectories(this);
    checker->check();
    delete checker;

    m_completer->setModel(m_directoriesModel);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setCompletionMode(QCompleter::InlineCompletion);
    // The completer lists what lies below the folder being typed.
    m_directoriesModel->setRootPath(QString());

    connect(m_watcher, &tcFileSystemWatcher::signalDirectoryChanged, m_model, &tcModelFileSystem::slotDirectoryChanged);
    connect(m_model, &tcModelFileSystem::signalRootPathChanged, this, &tcTrackerFileSystem::slotModelRootPathChanged);
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installNativeEventFilter(m_model);
}

// The filter must go before the model does: the children are deleted only after this body, and the
// application would otherwise keep calling a dead object.
tcTrackerFileSystem::~tcTrackerFileSystem()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(m_model);
}

void tcTrackerFileSystem::slotModelRootPathChanged(const QString& newPath, const QString& oldPath)
{
    // Remove first, then add: setting the same folder again reports equal paths, and the other
    // order could end with no watch.
    m_watcher->removePath(oldPath);
    if (!tcModelFileSystem::isRootName(newPath))
        m_watcher->addPath(newPath);
}

} // namespace Vek
