#pragma once

#include "common/utils/tcHostAddressMetaType.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "common/utils/tcMap.h"

#include <QHostAddress>
#include <QObject>
#include <QHash>

class QTimer;

namespace Vek {

// Finds the devices of each host network: one discovery manager per network
// index, bound to the network's own address and sending to its broadcast.
class klManagerNetwork : public QObject
{
    Q_OBJECT
public:
    // Devices asked for their model, versions and name in one burst; the
    // others follow as the query rate allows, a pass at most every round
    // interval.
    static constexpr int MaxQueriesPerRound = klManagerProtocolUdp::MaxQueryBurst / 3;
    static constexpr int QueryRoundInterval = 20;
    // Times an untyped device is asked between two refreshes, a second
    // apart, however often the list changes.
    static constexpr int MaxQueryAttempts = klManagerProtocolUdp::MaxQueryAttempts;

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
    // Runs a network's next pass when queries it holds back are due.
    void schedulePass(int iNetwork, int iMilliseconds);

    QHash<int, QTimer*> m_passTimers;
};

} // namespace Vek
