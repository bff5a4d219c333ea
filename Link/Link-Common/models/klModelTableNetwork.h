#pragma once

#include "Link/Link-Common/utils/klConverter_klTypes_NetworkType.h"
#include "Link/Link-Common/utils/klTypes.h"
#include "common/models/tcModelTableNetwork.h"

namespace Vek {

// The host network table as the network list shows it: the network type
// as text and icon, an editable name and a "Configured" column.
class klModelTableNetwork : public tcModelTableNetwork
{
    Q_OBJECT
public:
    explicit klModelTableNetwork(QObject* parent = nullptr,
                                 std::unique_ptr<tcAbstractNetworkSource> source = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Accepts an edit of the name and announces it; the generated name is
    // what the table goes on showing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Six headers in the current language; views are reset.
    void retranslate() override;

public slots:
    void slotUpdateSettingsNetworkName();

private:
    klConverter_klTypes_NetworkType m_converterNetworkType;
};

} // namespace Vek
