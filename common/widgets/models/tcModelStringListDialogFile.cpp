/*
 * Answers a path list's data requests by the kind of path in the row. The computer entry is
 * delegated to the shared file system model, other rows take a drive, folder or file icon from its
 * provider, and the rest comes from the string list itself.
 */
#include "common/widgets/models/tcModelStringListDialogFile.h"

#include "common/widgets/models/tcModelFileSystem.h"

#include <QFileIconProvider>
#include <QFileInfo>

namespace Vek {

tcModelStringListDialogFile::tcModelStringListDialogFile(QObject* parent) : QStringListModel(parent) {}

QVariant tcModelStringListDialogFile::data(const QModelIndex& index, int role) const
{
    const QString text = QStringListModel::data(index, Qt::DisplayRole).toString();
    if (tcModelFileSystem::isRootName(text)) {
        if (role == PathRole)
            return text;
        return m_model ? m_model->computerData(role) : QVariant();
    }
    if (role == PathRole)
        return QStringListModel::data(index, Qt::DisplayRole);
    if (role == Qt::DecorationRole) {
        // The QPointer turns null when the shared model is destroyed; rows then go without an
        // icon.
        if (!m_model)
            return QVariant();
        const QFileInfo info(text);
        QFileIconProvider* icons = m_model->iconProvider();
        // A drive root is a directory too, so it has to be tested before isDir().
        if (info.isRoot())
            return icons->icon(QFileIconProvider::Drive);
        if (info.isDir())
            return icons->icon(QFileIconProvider::Folder);
        if (info.isFile())
            return icons->icon(QFileIconProvider::File);
    }
    return QStringListModel::data(index, role);
}

} // namespace Vek
