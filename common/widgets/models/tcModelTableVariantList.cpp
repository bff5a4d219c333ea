/*
 * Stores rows of variants and serves them as a flat table that views cannot edit. Appending and
 * clearing are bracketed by the begin and end calls that views rely on, then announced by one
 * change signal. Column count and header labels are set separately, and setting them emits
 * nothing.
 */
#include "common/widgets/models/tcModelTableVariantList.h"

namespace Vek {

tcModelTableVariantList::tcModelTableVariantList(QObject* parent) : QAbstractTableModel(parent) {}

void tcModelTableVariantList::appendRow(const QList<QVariant>& row)
{
    const int n = m_rows.size();
    beginInsertRows(QModelIndex(), n, n);
    m_rows.append(row);
    endInsertRows();
    emit signalModelChanged();
}

void tcModelTableVariantList::clear()
{
    // beginRemoveRows() needs a last row that is not below the first; an empty table would pass 0
    // and -1.
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    m_rows.clear();
    endRemoveRows();
    emit signalModelChanged();
}

QList<QVariant> tcModelTableVariantList::row(int i) const
{
    return m_rows.value(i);
}

int tcModelTableVariantList::rowCount(const QModelIndex& parent) const
{
    // Items of a flat table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows.size();
}

int tcModelTableVariantList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant tcModelTableVariantList::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    // A short row gives an invalid variant for the rest: with three columns and two values, column
    // 2 is blank.
    return m_rows.at(index.row()).value(index.column());
}

QVariant tcModelTableVariantList::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows are numbered from 1, and a column without a label gets an empty string.
    if (role == Qt::DisplayRole)
        return orientation == Qt::Horizontal ? QVariant(m_headerLabels.value(section)) : QVariant(section + 1);
    if (role == Qt::TextAlignmentRole)
        return int(orientation == Qt::Horizontal ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

} // namespace Vek
