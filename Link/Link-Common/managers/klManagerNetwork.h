#pragma once

#include "common/utils/tcHostAddressMetaType.h"
#include "common/utils/tcMap.h"

#include <QHostAddress>
#include <QObject>
#include <QSet>

namespace Vek {

class klManagerProtocolUdp;

// Finds the devices of each host network: one discovery manager per network
// index, bound to the network's own address and sending to its broadcast.
class klManagerNetwork : public QObject
{
    Q_OBJECT
public:
    // Devices asked for their model, versions and name in one call; the
    // others follow a round interval later.
    static constexpr int MaxQueriesPerRound = 16;
    static constexpr int QueryRoundInterval = 20;
    // Times an untyped device is asked without a change of the list, a
    // second apart.
    static constexpr int MaxQueryAttempts = 3;

    explicit klManagerNetwork(QObject* pParent = nullptr);
    ~klManagerNetwork() override;

    // The network's manager, created on first use and rebound when the
    // network's address changed; null for a negative index. A network
    // without an address gets a manager without a socket.
    klManagerProtocolUdp* protocol(int iNetwork);

    // Empties the network's device list and broadcasts an Ethernet request.
    void refresh(int iNetwork);
    // Sets the status of every device of the network and asks the devices
    // without a type for model, versions and model name, a round of them
    // at a time.
    void updateDevices(int iNetwork);
    // The occupancy check: a unicast Ethernet request to the device.
    void ethernetRequest(int iNetwork, int iDevice, bool bStartRequested);
    // Asks for the preset count first, then for the names (at most four).
    void queryPresets(int iNetwork, int iDevice);

    bool isStartRequested() const;
    void setStartRequested(bool bStartRequested);

signals:
    void signalUdpEthernetRequestFinished(const QHostAddress& rAddress);

private:
    tcMap<int, klManagerProtocolUdp*> m_protocols;
    bool m_startRequested = false;
    // Networks whose next round of queries, or whose retry, is waiting.
    QSet<int> m_paced;
    QSet<int> m_retrying;
};

} // namespace Vek
