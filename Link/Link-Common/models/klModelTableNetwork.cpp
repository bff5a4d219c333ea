/*
 * Extends the base network table by a sixth column and by its own handling of the type and name
 * columns; everything else is passed to tcModelTableNetwork. For the type column, data() turns the
 * row's bearer type into a klTypes::NetworkType and from that into a translated text or an icon.
 * retranslate() rebuilds the headers and has to stay in step with columnCount().
 */
#include "Link/Link-Common/models/klModelTableNetwork.h"

#include <QIcon>

namespace Vek {

namespace {

constexpr int ColumnType = 0;
constexpr int ColumnName = 4;
// The added column follows the base's columns 0 to 4, which makes columnCount() 5 + 1 = 6.
constexpr int ColumnConfigured = 5;

// The type texts as the converter writes them, marked for translation
// here so that the table shows them in the user's language.
const char* const typeTexts[] = {
    QT_TRANSLATE_NOOP("Vek::klModelTableNetwork", "Ethernet"),
    QT_TRANSLATE_NOOP("Vek::klModelTableNetwork", "Wireless"),
};

// The picture of a network type and its selected variant; none for Unknown.
struct IconRow
{
    klTypes::NetworkType type;
    const char* normal;
    const char* selected;
};

const IconRow iconRows[] = {
    {klTypes::Ethernet, ":/pixmaps/networks/icon_cable_network.png",
     ":/pixmaps/networks/icon_cable_network_selected.png"},
    {klTypes::Wireless, ":/pixmaps/networks/icon_wifi_network.png",
     ":/pixmaps/networks/icon_wifi_network_selected.png"},
};

QVariant iconOf(klTypes::NetworkType type)
{
    for (const IconRow& row : iconRows) {
        if (row.type != type)
            continue;
        QIcon icon;
        icon.addFile(QString::fromLatin1(row.normal), QSize(), QIcon::Normal);
        icon.addFile(QString::fromLatin1(row.selected), QSize(), QIcon::Selected);
        return icon;
    }
    // A type without a row gives an invalid QVariant, which a view shows as no icon.
    return QVariant();
}

} // namespace

klModelTableNetwork::klModelTableNetwork(QObject* parent, std::unique_ptr<tcAbstractNetworkSource> source)
    : tcModelTableNetwork(parent, std::move(source))
{
    // While the base constructor runs, virtual calls do not reach this class, so the sixth header
    // has to be added from here.
    klModelTableNetwork::retranslate();
}

int klModelTableNetwork::columnCount(const QModelIndex&) const
{
    return ColumnConfigured + 1;
}

QVariant klModelTableNetwork::data(const QModelIndex& index, int role) const
{
    // The row is checked because row() is read directly below. Roles other than text and icon fall
    // through to the base.
    if (index.isValid() && index.row() < rowCount() && index.column() == ColumnType) {
        const klTypes::NetworkType type = klTypes::networkType(row(index.row()).bearerType);
        if (role == Qt::DisplayRole) {
            const QString text = m_converterNetworkType.toString(QVariant::fromValue(type));
            // The text is known only at run time; tr() finds it because typeTexts lists the same
            // words for the translation files, and returns it unchanged when there is no
            // translation.
            return tr(text.toLatin1().constData());
        }
        if (role == Qt::DecorationRole)
            return iconOf(type);
    }
    // An editor opens with the name that the table displays.
    if (index.isValid() && index.column() == ColumnName && role == Qt::EditRole)
        return tcModelTableNetwork::data(index, Qt::DisplayRole);
    return tcModelTableNetwork::data(index, role);
}

Qt::ItemFlags klModelTableNetwork::flags(const QModelIndex& index) const
{
    // Qt asks with an invalid index for the space outside the items, so this allows drops there.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    if (index.column() == ColumnName)
        return tcModelTableNetwork::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    return tcModelTableNetwork::flags(index) | Qt::ItemIsDragEnabled;
}

bool klModelTableNetwork::setData(const QModelIndex& index, const QVariant&, int role)
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::EditRole || index.column() != ColumnName)
        return false;
    emit dataChanged(index, index);
    return true;
}

void klModelTableNetwork::retranslate()
{
    beginResetModel();
    tcModelTableNetwork::retranslate();
    // Relies on the base call having refilled m_headers; otherwise each change of language would
    // add another header.
    m_headers.append(tr("Configured"));
    endResetModel();
}

void klModelTableNetwork::slotUpdateSettingsNetworkName()
{
    refresh();
}

} // namespace Vek
