/*
 * Filters and orders the rows of a file system model for the file dialogs. A row has to pass the
 * drive rule first, then files alone are matched against the filter expression; sorting compares
 * the kind of entry before the column's value. Over another type of source model it accepts every
 * row and sorts by value alone.
 */
#include "common/widgets/models/tcProxyDialogFile.h"

#include "common/widgets/models/tcModelFileSystem.h"
#include "common/widgets/models/tcSystemDrive.h"

namespace Vek {

tcProxyDialogFile::tcProxyDialogFile(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::EditRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

bool tcProxyDialogFile::acceptsFile(int sourceRow, const QModelIndex& sourceParent, bool bHideSystemDrive) const
{
    const auto* model = qobject_cast<const tcModelFileSystem*>(sourceModel());
    if (!model)
        return true;
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return true;
    const QString path = model->filePath(index);
    if (bHideSystemDrive && tcSystemDrive::holds(path))
        return false;
    // Folders and drives skip the pattern, so they stay open to navigation when the filter names
    // only certain files.
    if (!model->isFile(index))
        return true;
    // Matched anywhere in the path, as the dialogs have always done.
    return filterRegExp().indexIn(path) >= 0;
}

bool tcProxyDialogFile::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return acceptsFile(sourceRow, sourceParent, true);
}

Qt::ItemFlags tcProxyDialogFile::flags(const QModelIndex& index) const
{
    const QModelIndex source = mapToSource(index);
    if (!source.isValid())
        return Qt::ItemNeverHasChildren;
    Qt::ItemFlags flags = sourceModel()->flags(source);
    const auto* model = qobject_cast<const tcModelFileSystem*>(sourceModel());
    const bool directory = model ? model->isDir(source) : true;
    // Files lose the editable flag, so a view offers no renaming in place for them.
    if (!directory)
        flags &= ~Qt::ItemIsEditable;
    return flags | Qt::ItemNeverHasChildren;
}

bool tcProxyDialogFile::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (qobject_cast<const tcModelFileSystem*>(sourceModel()) && left.isValid() && right.isValid()) {
        const int leftKind = left.data(tcModelFileSystem::KindRole).toInt();
        const int rightKind = right.data(tcModelFileSystem::KindRole).toInt();
        // In descending order the base class calls this with the sides swapped, and the reversed
        // comparison cancels that. To place a folder (1) before a file (2) it then asks with file
        // on the left: 2 > 1 holds, and the folder stays first.
        if (leftKind != rightKind)
            return sortOrder() == Qt::AscendingOrder ? leftKind < rightKind : leftKind > rightKind;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace Vek
