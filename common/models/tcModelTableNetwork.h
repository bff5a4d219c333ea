#pragma once

#include "common/models/tcData.h"
#include "common/utils/tcAbstractNetworkSource.h"
#include "common/utils/tcHostAddressMetaType.h"

#include <QAbstractTableModel>
#include <QAbstractSocket>
#include <QList>
#include <QStringList>

#include <memory>

namespace Vek {

// The host's IPv4 networks, one row per IPv4 address of a configured
// interface: bearer type, interface, address, broadcast and a generated
// name "Network #n", n counting every address of the source from 1.
class tcModelTableNetwork : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Row
    {
        int bearerType = 0;
        QString interfaceName;
        QHostAddress address;
        QHostAddress broadcast;
        int state = 0;
        QString name;
        tcData data;
    };

    // Without a source the networks come from tcAbstractNetworkSource::
    // fromEnvironment(). Fills the headers and the rows at once.
    explicit tcModelTableNetwork(QObject* parent = nullptr,
                                 std::unique_ptr<tcAbstractNetworkSource> source = nullptr);
    ~tcModelTableNetwork() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Sets the five header texts in the current language.
    virtual void retranslate();
    // The display name of the entry at the position among all entries.
    virtual QString networkName(const tcAbstractNetworkSource::Entry& entry, int position) const;

    // Rebuilds every row from the source.
    void refresh();
    // A copy of the row; an empty row when out of range.
    Row row(int index) const;

protected:
    QStringList m_headers;

private:
    std::unique_ptr<tcAbstractNetworkSource> m_source;
    QList<Row*> m_rows;
    QList<QAbstractSocket::NetworkLayerProtocol> m_protocols;
};

} // namespace Vek
