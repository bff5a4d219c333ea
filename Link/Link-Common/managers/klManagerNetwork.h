#pragma once

#include "common/utils/tcHostAddressMetaType.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "common/utils/tcMap.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>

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
    // Times an untyped device is asked between two refreshes.
    static constexpr int MaxQueryAttempts = klManagerProtocolUdp::MaxQueryAttempts;

    explicit klManagerNetwork(QObject* pParent = nullptr);
    ~klManagerNetwork() override;

    // The network's manager, created on first use and rebound when the
    // network's address changed; null for a negative index. A network
    // without an address gets a manager without a socket.
    klManagerProtocolUdp* protocol(int iNetwork);

    // Empties the network's device list and broadcasts an Ethernet request.
    // A request for the network went out less than RequestInterval ago:
    // nothing changes, its replies are listed or on their way; bAlways (the
    // user's Refresh) asks anyway.
    void refresh(int iNetwork, bool bAlways = false);
    static constexpr int RequestInterval = 1000;
    // The networks were read anew and their devices dropped: the next
    // refresh of each network asks again.
    void forgetRequests();
    // Sets the status of every device of the network and lets the
    // network's manager ask the devices without a type for model, versions
    // and model name (klManagerProtocolUdp::askFollowUps); another pass
    // follows when more are due.
    void updateDevices(int iNetwork);
    // The occupancy check: a unicast Ethernet request to the device.
    void ethernetRequest(int iNetwork, int iDevice, bool bStartRequested);
    // The occupancy check after our own connection to the device closed
    // (start not requested). The device may answer before it has seen that
    // connection close and count it: while it reports itself held it is
    // asked again, ReleaseCheckInterval apart, MaxReleaseChecks times in all.
    void releaseCheck(int iNetwork, int iDevice);
    static constexpr int MaxReleaseChecks = 3;
    static constexpr int ReleaseCheckInterval = 1000;
    // True while a release check waits for its answer or its next turn.
    bool isReleaseChecking() const { return !m_releaseChecks.isEmpty(); }
    // Asks for the preset count first, then for the names (at most four).
    void queryPresets(int iNetwork, int iDevice);

    bool isStartRequested() const;
    void setStartRequested(bool bStartRequested);

signals:
    void signalUdpEthernetRequestFinished(const QHostAddress& rAddress);

private slots:
    void slotReleaseCheckAnswered(const QHostAddress& rAddress, const Vek::tcMacAddress& rMac);

private:
    // The device's address on the network, null when it is not listed.
    static QHostAddress deviceAddress(int iNetwork, int iDevice, tcMacAddress* pMac = nullptr);
    // The index of the device a release check was made for: by its MAC at
    // its address (two devices may share one), by address for a device
    // without a MAC; -1 when it is no longer listed.
    static int checkedDevice(int iNetwork, const QHostAddress& rHost, const tcMacAddress& rMac);

    tcMap<int, klManagerProtocolUdp*> m_protocols;
    bool m_startRequested = false;
    // Release checks still to send, by device address and MAC.
    struct ReleaseCheck
    {
        int network;
        int left;
        QHostAddress host;
        tcMacAddress mac;
    };
    static QString releaseKey(const QHostAddress& rHost, const tcMacAddress& rMac);
    QHash<QString, ReleaseCheck> m_releaseChecks;
    // Runs a network's next pass when queries it holds back are due.
    void schedulePass(int iNetwork, int iMilliseconds);

    QHash<int, QTimer*> m_passTimers;

    // The last Ethernet request broadcast on each network, and from where.
    struct Request
    {
        QHostAddress from;
        QElapsedTimer sent;
    };
    QHash<int, Request> m_requests;
};

} // namespace Vek
