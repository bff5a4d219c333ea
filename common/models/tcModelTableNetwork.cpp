/*
 * Turns the entries of a network source into table rows that are held until the next refresh. The
 * constructor sets the headers and the protocol filter and then calls refresh, which deletes the
 * old rows, reads the source, keeps the entries of a wanted protocol and inserts them in one step.
 * Views read only the stored rows, so changes in the source show up after another refresh. The
 * model owns its rows; row() hands out copies.
 */
#include "common/models/tcModelTableNetwork.h"

namespace Vek {

namespace {

// The order fixes the column numbers and must agree with the header texts in retranslate.
// ColumnCount stays last, so that it equals the number of columns.
enum Column { ColumnType, ColumnInterface, ColumnAddress, ColumnBroadcast, ColumnName, ColumnCount };

} // namespace

tcModelTableNetwork::tcModelTableNetwork(QObject* parent, std::unique_ptr<tcAbstractNetworkSource> source)
    : QAbstractTableModel(parent), m_source(source ? std::move(source) : tcAbstractNetworkSource::fromEnvironment())
{
    tcModelTableNetwork::retranslate();
    // Must be set before refresh, since an empty list would filter out every entry.
    m_protocols = {QAbstractSocket::IPv4Protocol};
    // During construction the virtual networkName resolves to this class, so names from an
    // override appear only after a later refresh.
    refresh();
}

tcModelTableNetwork::~tcModelTableNetwork()
{
    qDeleteAll(m_rows);
}

int tcModelTableNetwork::rowCount(const QModelIndex&) const
{
    return m_rows.size();
}

int tcModelTableNetwork::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant tcModelTableNetwork::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= columnCount() || role != Qt::DisplayRole)
        return QVariant();
    const Row& row = *m_rows.at(index.row());
    switch (index.column()) {
    case ColumnType:
        return row.bearerType;
    case ColumnInterface:
        return row.interfaceName;
    case ColumnAddress:
        return row.address.toString();
    case ColumnBroadcast:
        return row.broadcast.toString();
    case ColumnName:
        return row.name;
    default:
        return QVariant();
    }
}

QVariant tcModelTableNetwork::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        if (orientation == Qt::Horizontal)
            return m_headers.value(section);
        // Row headers count from 1.
        return section + 1;
    }
    if (role == Qt::TextAlignmentRole) {
        if (orientation == Qt::Horizontal)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return QVariant();
}

void tcModelTableNetwork::retranslate()
{
    // Rebuilt rather than appended, so a second call keeps five headers.
    m_headers = QStringList{tr("Type"), tr("Interface"), tr("Address"), tr("Broadcast"), tr("Name")};
}

QString tcModelTableNetwork::networkName(const tcAbstractNetworkSource::Entry&, int position) const
{
    return tr("Network #%1").arg(position + 1);
}

void tcModelTableNetwork::refresh()
{
    // The last row is passed as size minus one, which would be -1 for an empty model, so that case
    // is skipped.
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
        qDeleteAll(m_rows);
        m_rows.clear();
        endRemoveRows();
    }

    const QList<tcAbstractNetworkSource::Entry> entries = m_source->entries();
    // Rows are gathered aside first: beginInsertRows needs their number, and rowCount must not
    // change before it is called.
    QList<Row*> rows;
    // Entries of other protocols count too, so the names show gaps.
    for (int position = 0; position < entries.size(); ++position) {
        const tcAbstractNetworkSource::Entry& entry = entries.at(position);
        if (!m_protocols.contains(entry.address.ip().protocol()))
            continue;
        Row* row = new Row;
        row->bearerType = entry.bearerType;
        row->interfaceName = entry.interfaceName;
        row->address = entry.address.ip();
        row->broadcast = entry.address.broadcast();
        row->state = entry.state;
        // The position is that in the source: for an IPv6 entry followed by two IPv4 ones, the
        // rows are named "Network #2" and "Network #3".
        row->name = networkName(entry, position);
        rows.append(row);
    }
    // With nothing to insert the model stays empty and no insertion is signalled.
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, rows.size() - 1);
    m_rows = rows;
    endInsertRows();
}

// The copy includes a deep copy of the row's data node, so it stays valid after a refresh deletes
// the original.
tcModelTableNetwork::Row tcModelTableNetwork::row(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return Row();
    return *m_rows.at(index);
}

} // namespace Vek
