#pragma once

#include "common/utils/tcHostAddressMetaType.h"
#include "common/utils/tcMacAddress.h"
#include "wnip/managers/wnipDatagram.h"
#include "wnip/telegrams/wnipResponse_EthernetRequest.h"
#include "wnip/telegrams/wnipResponse_FirmwareVersionRequest.h"
#include "wnip/telegrams/wnipResponse_Reset.h"
#include "wnip/telegrams/wnipResponse_SetDhcpMode.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>

class QUdpSocket;

namespace Vek {

class wnipResponseBroadcasting_GetModel;
class wnipResponseBroadcasting_GetModelName;
class wnipResponseBroadcasting_GetVersion;
class wnipResponseUdp_GetPresetCount;
class wnipResponseUdp_GetPresetName;

// The UDP socket of the discovery protocol. Slots build request datagrams and
// send them to port 5002; a datagram sent with a pause holds back the ones
// after it until the pause has elapsed. Every datagram that arrives, except
// those from the socket's own address, is parsed and handed to the reply
// hook of its kind; the hooks do nothing here, applications override them.
class wnipManagerProtocolUdp : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 Port = 5002;
    // Room for the replies of every device of a large network at once, and
    // for those that come while a busy machine keeps the program from
    // reading (the system grants at most its own bound, and doubles it).
    static constexpr int ReceiveBufferSize = 4 << 20;
    // What one turn of the event loop handles of a burst of replies, in
    // datagrams and in milliseconds: a large network's replies go in
    // parts, so that the program stays responsive.
    static constexpr int MaxDatagramsPerRead = 128;
    static constexpr int ReadTimeBudget = 15;
    // What one turn reads from the socket: reading 2,000 replies at once
    // held a turn for 66 ms. The rest waits in the socket's buffer
    // (ReceiveBufferSize) for the next turns; read far faster than handled,
    // so that the socket's buffer drains even when a busy machine runs the
    // program's turns seconds apart, while the read ones wait here.
    static constexpr int MaxDatagramsPerSocketRead = 8 * MaxDatagramsPerRead;
    // The largest datagram read whole.
    static constexpr int MaxDatagramSize = 65536;
    // What may wait for its turn, in datagrams and in bytes: beyond that a
    // flood is read and dropped (and counted), so that it cannot hold the
    // program's memory.
    static constexpr int MaxPendingDatagrams = 4096;
    static constexpr int MaxPendingBytes = 1 << 20;

    explicit wnipManagerProtocolUdp(QObject* pParent = nullptr);
    ~wnipManagerProtocolUdp() override;

    // Replaces the socket by a new one bound to the address on a free port.
    // True when a socket exists; a failed bind leaves a socket whose local
    // address is null.
    bool bind(const QHostAddress& rAddress);
    void deleteSocket();
    bool hasSocket() const;
    // The socket's local address and port; null and 0 without a socket.
    QHostAddress localAddress() const;
    quint16 localPort() const;

    // Where the slots without an address send; 255.255.255.255 until set.
    void setAddress(const QHostAddress& rAddress);
    QHostAddress address() const;

    // The milliseconds a turn spends on a burst (ReadTimeBudget); a turn
    // handles at least one datagram whatever the budget.
    void setReadTimeBudget(int iMilliseconds) { m_readTimeBudget = iMilliseconds; }
    // Datagrams read while MaxPendingDatagrams or MaxPendingBytes waited,
    // and dropped, since the socket was bound.
    qint64 droppedCount() const { return m_dropped; }
    int pendingCount() const { return m_received.size(); }

    // Parses one received datagram and calls its reply hook. 0 when it was
    // handled or ignored, negative when it was malformed; datagrams from the
    // socket's own address are dropped.
    virtual int processDatagram(const QByteArray& rDatagram, const QHostAddress& rSender);

public slots:
    void slotBroadcastingEthernetRequest();
    void slotBroadcastingGetVersion(const Vek::tcMacAddress& rAddress);
    void slotBroadcastingGetModel(const Vek::tcMacAddress& rAddress);
    void slotBroadcastingGetModelName(const Vek::tcMacAddress& rAddress);
    void slotUdpEthernetRequest();
    void slotUdpEthernetRequest(const QHostAddress& rAddress);
    void slotUdpGetPresetsCount(const QHostAddress& rAddress);
    void slotUdpGetPresetName(const QHostAddress& rAddress, int iPresetIndex);
    void slotUdpSetDhcpMode(bool bDhcpEnabled);
    void slotUdpSetIpAddress(const QHostAddress& rHost, const QHostAddress& rGateway);
    void slotUdpSetNetworkMask(const QHostAddress& rMask);
    void slotReadSocket();
    void slotWriteSocket(const QByteArray& rDatagram, int iPause);
    void slotWriteSocket(const QHostAddress& rAddress, const QByteArray& rDatagram, int iPause);
    void slotProcessingReset();

protected:
    virtual int processBroadcasting(const QByteArray& rDatagram, const QHostAddress& rSender);
    virtual int processUdp(const QByteArray& rDatagram, const QHostAddress& rSender);

    virtual void replyBroadcastingEthernetRequest(const wnipResponseBroadcasting_EthernetRequest& rReply,
                                                  const QHostAddress& rSender);
    virtual void replyBroadcastingGetVersion(const wnipResponseBroadcasting_GetVersion& rReply,
                                             const QHostAddress& rSender);
    virtual void replyBroadcastingGetModel(const wnipResponseBroadcasting_GetModel& rReply,
                                           const QHostAddress& rSender);
    virtual void replyBroadcastingFirmwareVersionRequest(
            const wnipResponseBroadcasting_FirmwareVersionRequest& rReply, const QHostAddress& rSender);
    virtual void replyBroadcastingGetModelName(const wnipResponseBroadcasting_GetModelName& rReply,
                                               const QHostAddress& rSender);
    virtual void replyBroadcastingReset(const wnipResponseBroadcasting_Reset& rReply, const QHostAddress& rSender);
    virtual void replyBroadcastingSetDhcpMode(const wnipResponseBroadcasting_SetDhcpMode& rReply,
                                              const QHostAddress& rSender);
    virtual void replyUdpEthernetRequest(const wnipResponseUdp_EthernetRequest& rReply, const QHostAddress& rSender);
    virtual void replyUdpFirmwareVersionRequest(const wnipResponseUdp_FirmwareVersionRequest& rReply,
                                                const QHostAddress& rSender);
    virtual void replyUdpGetPresetCount(const wnipResponseUdp_GetPresetCount& rReply, const QHostAddress& rSender);
    virtual void replyUdpGetPresetName(const wnipResponseUdp_GetPresetName& rReply, const QHostAddress& rSender);

private:
    // Reads what the socket holds, up to iMax datagrams and the bounds of
    // what may wait; how many it read (dropped ones included).
    int readPending(int iMax);
    // Handles what was read, a part per turn (see MaxDatagramsPerRead).
    void handleReceived();
    // Sends at once, or queues the entry while a pause runs.
    void send(const wnipDatagram& rEntry);
    void transmit(const wnipDatagram& rEntry);

    // Parses the datagram into a reply of that class and, when it parses,
    // calls the hook (none for replies that are only read).
    template <class Reply>
    int dispatch(const QByteArray& rDatagram, const QHostAddress& rSender,
                 void (wnipManagerProtocolUdp::*pHook)(const Reply&, const QHostAddress&) = nullptr);

    QUdpSocket* m_socket = nullptr;
    QHostAddress m_address;
    QList<wnipDatagram> m_queue;
    bool m_busy = false;
    // Read from the socket, not handled yet, oldest first.
    struct Received
    {
        QByteArray datagram;
        QHostAddress sender;
    };
    QList<Received> m_received;
    // Where each datagram is read first: no size to ask the socket for.
    QByteArray m_readBuffer;
    qint64 m_receivedBytes = 0;
    qint64 m_dropped = 0;
    // Dropped since the last line in the log.
    qint64 m_droppedUnlogged = 0;
    // A turn for the rest of them is queued.
    bool m_handlingQueued = false;
    int m_readTimeBudget = ReadTimeBudget;
};

} // namespace Vek
