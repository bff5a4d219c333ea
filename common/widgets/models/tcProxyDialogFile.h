#pragma once

#include <QSortFilterProxyModel>

namespace Vek {

// Sorts a file dialog's folder listing (drives, then folders, then files,
// in either direction) and filters its files by the pattern. Entries on
// the system drive never show.
class tcProxyDialogFile : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit tcProxyDialogFile(QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    // The pattern test of files, shared with subclasses that keep other rules.
    bool acceptsFile(int sourceRow, const QModelIndex& sourceParent, bool bHideSystemDrive) const;
};

} // namespace Vek
