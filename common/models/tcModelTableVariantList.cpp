/*
 * Holds rows of variants that may differ in length and shows as many columns as it was told to.
 * Rows are added at the end or cleared all at once; both changes are wrapped in the row signals of
 * Qt, and signalModelChanged follows when the model is complete again.
 */
#include "common/models/tcModelTableVariantList.h"

namespace Vek {

tcModelTableVariantList::tcModelTableVariantList(QObject* parent) : QAbstractTableModel(parent) {}

void tcModelTableVariantList::appendRow(const QList<QVariant>& row)
{
    // The old size is the index of the new row: with 3 rows present, row 3 is inserted.
    const int n = m_rows.size();
    beginInsertRows(QModelIndex(), n, n);
    m_rows.append(row);
    endInsertRows();
    emit signalModelChanged();
}

void tcModelTableVariantList::clear()
{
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

void tcModelTableVariantList::setHeaderLabels(const QStringList& labels)
{
    m_headerLabels = labels;
}

void tcModelTableVariantList::setColumnCount(int count)
{
    m_columnCount = count;
}

int tcModelTableVariantList::rowCount(const QModelIndex&) const
{
    return m_rows.size();
}

int tcModelTableVariantList::columnCount(const QModelIndex&) const
{
    return m_columnCount;
}

QVariant tcModelTableVariantList::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size()
        || index.column() >= m_columnCount)
        return QVariant();
    // A row may hold more than is shown: with the default single column, a second value is
    // invisible here but still returned by row().
    return m_rows.at(index.row()).value(index.column());
}

QVariant tcModelTableVariantList::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A column without a label gets an empty text; row headers count from 1.
    if (role == Qt::DisplayRole)
        return orientation == Qt::Horizontal ? QVariant(m_headerLabels.value(section)) : QVariant(section + 1);
    if (role == Qt::TextAlignmentRole)
        return orientation == Qt::Horizontal ? int(Qt::AlignHCenter | Qt::AlignVCenter)
                                             : int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

} // namespace Vek
