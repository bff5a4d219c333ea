/*
 * Exchanges discovery requests and replies over one UDP socket. A request slot serializes a
 * telegram and hands it to send, which transmits it or queues it while a pause runs. Replies move
 * from the socket into m_received, then a part per turn through processDatagram, which picks the
 * category, processBroadcasting or processUdp, which pick the command, and dispatch, which parses
 * the reply and calls its hook. bind has to come first: without a socket nothing is read and
 * whatever is transmitted is dropped. Hooks may delete the socket or run an event loop, so the
 * lists and flags are updated before a hook is called.
 */
#include "wnip/managers/wnipManagerProtocolUdp.h"

#include "common/utils/tcLog.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModel.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetModelName.h"
#include "wnip/telegrams/wnipResponseBroadcasting_GetVersion.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetCount.h"
#include "wnip/telegrams/wnipResponseUdp_GetPresetName.h"
#include "wnip/telegrams/wnipResponseUdp_SetDhcpName.h"
#include "wnip/telegrams/wnipResponseUdp_SetDnsPrimary.h"
#include "wnip/telegrams/wnipResponseUdp_SetDnsSecondary.h"
#include "wnip/telegrams/wnipResponseUdp_SetGateway.h"
#include "wnip/telegrams/wnipResponseUdp_SetInitialConfiguration.h"
#include "wnip/telegrams/wnipResponseUdp_SetMacAddress.h"
#include "wnip/telegrams/wnipResponseUdp_SetNetworkMask.h"
#include "wnip/telegrams/wnipResponse_EthernetRequest.h"
#include "wnip/telegrams/wnipResponse_FirmwareVersionRequest.h"
#include "wnip/telegrams/wnipResponse_Reset.h"
#include "wnip/telegrams/wnipResponse_SetDhcpMode.h"
#include "wnip/telegrams/wnipTelegramBroadcasting_EthernetRequest.h"
#include "wnip/telegrams/wnipTelegramBroadcasting_GetModel.h"
#include "wnip/telegrams/wnipTelegramBroadcasting_GetModelName.h"
#include "wnip/telegrams/wnipTelegramBroadcasting_GetVersion.h"
#include "wnip/telegrams/wnipTelegramUdp_EthernetRequest.h"
#include "wnip/telegrams/wnipTelegramUdp_GetPresetCount.h"
#include "wnip/telegrams/wnipTelegramUdp_GetPresetName.h"
#include "wnip/telegrams/wnipTelegramUdp_SetDhcpMode.h"
#include "wnip/telegrams/wnipTelegramUdp_SetIpAddress.h"
#include "wnip/telegrams/wnipTelegramUdp_SetNetworkMask.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QUdpSocket>

namespace Vek {

wnipManagerProtocolUdp::wnipManagerProtocolUdp(QObject* pParent)
    : QObject(pParent)
    , m_address(QHostAddress::Broadcast)
{
}

wnipManagerProtocolUdp::~wnipManagerProtocolUdp() = default;

bool wnipManagerProtocolUdp::bind(const QHostAddress& rAddress)
{
    // Done first, so that replies read through the old socket are not handled as if they came
    // through the new one. Requests queued behind a pause are kept and go out through the new
    // socket.
    deleteSocket();
    m_dropped = 0;
    m_droppedUnlogged = 0;
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(rAddress, 0)) {
        TC_WARNING() << "Cannot bind the discovery socket to" << rAddress.toString() << ":"
                     << m_socket->errorString();
    }
    // Has to follow the bind: before it Qt has no native socket to apply the option to.
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, ReceiveBufferSize);
    connect(m_socket, &QUdpSocket::readyRead, this, &wnipManagerProtocolUdp::slotReadSocket);
    return m_socket != nullptr;
}

// Also discards what was read but not handled. m_queue, m_busy and m_handlingQueued are left
// alone: a running pause goes on, and a handling turn already queued just finds the list empty or
// filled from a new socket.
void wnipManagerProtocolUdp::deleteSocket()
{
    if (!m_socket)
        return;
    // Whatever the old socket still receives is not read any more.
    m_socket->disconnect(this);
    // Not deleted at once, since a reply hook can get here while the socket's own readyRead is
    // still being delivered.
    m_socket->deleteLater();
    m_socket = nullptr;
    m_received.clear();
    m_receivedBytes = 0;
    m_readBuffer = QByteArray();
}

bool wnipManagerProtocolUdp::hasSocket() const
{
    return m_socket != nullptr;
}

QHostAddress wnipManagerProtocolUdp::localAddress() const
{
    return m_socket ? m_socket->localAddress() : QHostAddress();
}

quint16 wnipManagerProtocolUdp::localPort() const
{
    return m_socket ? m_socket->localPort() : 0;
}

void wnipManagerProtocolUdp::setAddress(const QHostAddress& rAddress)
{
    m_address = rAddress;
}

QHostAddress wnipManagerProtocolUdp::address() const
{
    return m_address;
}

int wnipManagerProtocolUdp::processDatagram(const QByteArray& rDatagram, const QHostAddress& rSender)
{
    // Compares addresses, not ports, so another program sending from the same address is ignored
    // as well. Without a socket the datagram is parsed whatever its sender.
    if (m_socket && rSender == m_socket->localAddress())
        return 0;
    wnipTelegram header;
    const int status = header.parse(rDatagram);
    if (status != 0)
        return status;
    switch (header.category()) {
    case wnipTelegram::Category_Broadcasting:
        return processBroadcasting(rDatagram, rSender);
    case wnipTelegram::Category_Unicast:
        return processUdp(rDatagram, rSender);
    default:
        return 0;
    }
}

template <class Reply>
int wnipManagerProtocolUdp::dispatch(const QByteArray& rDatagram, const QHostAddress& rSender,
                                     void (wnipManagerProtocolUdp::*pHook)(const Reply&, const QHostAddress&))
{
    // The reply lives only for this call, so a hook has to copy what it wants to keep. The hook is
    // a pointer to a virtual member, so the call reaches a derived class's override.
    Reply reply;
    const int status = reply.parse(rDatagram);
    if (status == 0 && pHook)
        (this->*pHook)(reply, rSender);
    return status;
}

int wnipManagerProtocolUdp::processBroadcasting(const QByteArray& rDatagram, const QHostAddress& rSender)
{
    wnipResponseBroadcasting header;
    const int status = header.parse(rDatagram);
    // A datagram of another category also parses as 0, with nothing read, so the status alone does
    // not show that the command can be used.
    if (status != 0 || header.category() != wnipTelegram::Category_Broadcasting)
        return status;
    using Self = wnipManagerProtocolUdp;
    switch (header.command()) {
    case 0:
        return dispatch(rDatagram, rSender, &Self::replyBroadcastingEthernetRequest);
    case 1:
        return dispatch(rDatagram, rSender, &Self::replyBroadcastingFirmwareVersionRequest);
    case 2:
        return dispatch(rDatagram, rSender, &Self::replyBroadcastingSetDhcpMode);
    case 3: // the reply to SET_IPADR reads like that of SET_DHCPMODE
        // With no hook to deduce it from, the reply class has to be named. The reply is still
        // parsed, so a malformed one returns its error, but replyBroadcastingSetDhcpMode is not
        // called.
        return dispatch<wnipResponseBroadcasting_SetDhcpMode>(rDatagram, rSender);
    case 4:
        return dispatch(rDatagram, rSender, &Self::replyBroadcastingReset);
    case 64:
        return dispatch(rDatagram, rSender, &Self::replyBroadcastingGetModel);
    case 65:
        return dispatch(rDatagram, rSender, &Self::replyBroadcastingGetModelName);
    case 66:
        return dispatch(rDatagram, rSender, &Self::replyBroadcastingGetVersion);
    default:
        return 0;
    }
}

int wnipManagerProtocolUdp::processUdp(const QByteArray& rDatagram, const QHostAddress& rSender)
{
    wnipResponseUdp header;
    const int status = header.parse(rDatagram);
    if (status != 0 || header.category() != wnipTelegram::Category_Unicast)
        return status;
    using Self = wnipManagerProtocolUdp;
    // Commands 2 to 4 and 9 to 15 have no hook here and are parsed only for their status. A
    // command not listed returns 0, just like a handled one.
    switch (header.command()) {
    case 0:
        return dispatch(rDatagram, rSender, &Self::replyUdpEthernetRequest);
    case 1:
        return dispatch(rDatagram, rSender, &Self::replyUdpFirmwareVersionRequest);
    case 2:
    case 3:
        return dispatch<wnipResponseUdp_SetDhcpMode>(rDatagram, rSender);
    case 4:
        return dispatch<wnipResponseUdp_Reset>(rDatagram, rSender);
    case 9:
        return dispatch<wnipResponseUdp_SetDhcpName>(rDatagram, rSender);
    case 10:
        return dispatch<wnipResponseUdp_SetMacAddress>(rDatagram, rSender);
    case 11:
        return dispatch<wnipResponseUdp_SetNetworkMask>(rDatagram, rSender);
    case 12:
        return dispatch<wnipResponseUdp_SetGateway>(rDatagram, rSender);
    case 13:
        return dispatch<wnipResponseUdp_SetDnsPrimary>(rDatagram, rSender);
    case 14:
        return dispatch<wnipResponseUdp_SetDnsSecondary>(rDatagram, rSender);
    case 15:
        return dispatch<wnipResponseUdp_SetInitialConfiguration>(rDatagram, rSender);
    case 67:
        return dispatch(rDatagram, rSender, &Self::replyUdpGetPresetCount);
    case 68:
        return dispatch(rDatagram, rSender, &Self::replyUdpGetPresetName);
    default:
        return 0;
    }
}

void wnipManagerProtocolUdp::replyBroadcastingEthernetRequest(const wnipResponseBroadcasting_EthernetRequest&,
                                                              const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyBroadcastingGetVersion(const wnipResponseBroadcasting_GetVersion&,
                                                         const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyBroadcastingGetModel(const wnipResponseBroadcasting_GetModel&, const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyBroadcastingFirmwareVersionRequest(
        const wnipResponseBroadcasting_FirmwareVersionRequest&, const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyBroadcastingGetModelName(const wnipResponseBroadcasting_GetModelName&,
                                                           const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyBroadcastingReset(const wnipResponseBroadcasting_Reset&, const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyBroadcastingSetDhcpMode(const wnipResponseBroadcasting_SetDhcpMode&,
                                                          const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyUdpEthernetRequest(const wnipResponseUdp_EthernetRequest&, const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyUdpFirmwareVersionRequest(const wnipResponseUdp_FirmwareVersionRequest&,
                                                            const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyUdpGetPresetCount(const wnipResponseUdp_GetPresetCount&, const QHostAddress&)
{
}

void wnipManagerProtocolUdp::replyUdpGetPresetName(const wnipResponseUdp_GetPresetName&, const QHostAddress&)
{
}

// Like the other request slots, this passes a pause of 0: the request holds back nothing after it,
// but still waits when a pause is already running.
void wnipManagerProtocolUdp::slotBroadcastingEthernetRequest()
{
    slotWriteSocket(wnipTelegramBroadcasting_EthernetRequest().serialize(), 0);
}

void wnipManagerProtocolUdp::slotBroadcastingGetVersion(const tcMacAddress& rAddress)
{
    wnipTelegramBroadcasting_GetVersion request;
    request.setMacAddress(rAddress);
    slotWriteSocket(request.serialize(), 0);
}

void wnipManagerProtocolUdp::slotBroadcastingGetModel(const tcMacAddress& rAddress)
{
    wnipTelegramBroadcasting_GetModel request;
    request.setMacAddress(rAddress);
    slotWriteSocket(request.serialize(), 0);
}

void wnipManagerProtocolUdp::slotBroadcastingGetModelName(const tcMacAddress& rAddress)
{
    wnipTelegramBroadcasting_GetModelName request;
    request.setMacAddress(rAddress);
    slotWriteSocket(request.serialize(), 0);
}

void wnipManagerProtocolUdp::slotUdpEthernetRequest()
{
    slotWriteSocket(wnipTelegramUdp_EthernetRequest().serialize(), 0);
}

void wnipManagerProtocolUdp::slotUdpEthernetRequest(const QHostAddress& rAddress)
{
    slotWriteSocket(rAddress, wnipTelegramUdp_EthernetRequest().serialize(), 0);
}

void wnipManagerProtocolUdp::slotUdpGetPresetsCount(const QHostAddress& rAddress)
{
    slotWriteSocket(rAddress, wnipTelegramUdp_GetPresetCount().serialize(), 0);
}

void wnipManagerProtocolUdp::slotUdpGetPresetName(const QHostAddress& rAddress, int iPresetIndex)
{
    wnipTelegramUdp_GetPresetName request;
    request.setIndex(iPresetIndex);
    slotWriteSocket(rAddress, request.serialize(), 0);
}

// Goes to m_address, as do slotUdpSetIpAddress and slotUdpSetNetworkMask. That is the broadcast
// address by default, so setAddress has to come first when a single device is meant.
void wnipManagerProtocolUdp::slotUdpSetDhcpMode(bool bDhcpEnabled)
{
    wnipTelegramUdp_SetDhcpMode request;
    request.setEnabled(bDhcpEnabled);
    slotWriteSocket(request.serialize(), 0);
}

void wnipManagerProtocolUdp::slotUdpSetIpAddress(const QHostAddress& rHost, const QHostAddress& rGateway)
{
    wnipTelegramUdp_SetIpAddress request;
    request.setHost(rHost);
    request.setGateway(rGateway);
    slotWriteSocket(request.serialize(), 0);
}

void wnipManagerProtocolUdp::slotUdpSetNetworkMask(const QHostAddress& rMask)
{
    wnipTelegramUdp_SetNetworkMask request;
    request.setMask(rMask);
    slotWriteSocket(request.serialize(), 0);
}

// With 2,000 small datagrams waiting and nothing read before, the first read takes 1,024. Quick
// hooks handle 128 of them and a turn is queued for the other 896. The second read then takes
// max(1, 1024 - 1024) = 1, and the rest stays in the socket.
void wnipManagerProtocolUdp::slotReadSocket()
{
    // A part of what the socket holds: the socket signals again in the
    // next turn while it holds more.
    const int read = readPending(MaxDatagramsPerSocketRead);
    // Behind what an earlier read left for a later turn.
    if (!m_handlingQueued)
        handleReceived();
    // A hook may have run an event loop of its own (a message box) while
    // the socket's signal was still being delivered: what arrived then
    // raised no signal, and the socket raises none again until it is read.
    // Read now (at least one, which lets it signal again), it is handled in
    // a later turn.
    if (readPending(qMax(1, MaxDatagramsPerSocketRead - read)) > 0 && !m_handlingQueued) {
        m_handlingQueued = true;
        QMetaObject::invokeMethod(this, &wnipManagerProtocolUdp::handleReceived, Qt::QueuedConnection);
    }
}

int wnipManagerProtocolUdp::readPending(int iMax)
{
    int read = 0;
    // The socket is tested here because slotReadSocket calls this again after hooks that may have
    // deleted it.
    while (read < iMax && m_socket && m_socket->hasPendingDatagrams()) {
        if (m_readBuffer.size() != MaxDatagramSize)
            m_readBuffer = QByteArray(MaxDatagramSize, Qt::Uninitialized);
        QHostAddress sender;
        const qint64 size = m_socket->readDatagram(m_readBuffer.data(), m_readBuffer.size(), &sender);
        if (size < 0)
            break;
        // Counted before the bounds are checked, so dropped datagrams use up iMax too and a flood
        // cannot keep this loop running.
        ++read;
        // With 1,048,000 bytes waiting, a datagram of 576 bytes just fits the 1,048,576 allowed
        // and one of 577 is dropped. Empty datagrams add no bytes, so only the count limits them.
        if (m_received.size() >= MaxPendingDatagrams || m_receivedBytes + size > MaxPendingBytes) {
            ++m_dropped;
            ++m_droppedUnlogged;
            continue;
        }
        m_receivedBytes += size;
        // Copies just the bytes received, so a short reply that waits does not hold on to a buffer
        // of 64 KiB.
        m_received.append({QByteArray(m_readBuffer.constData(), int(size)), sender});
    }
    return read;
}

void wnipManagerProtocolUdp::handleReceived()
{
    // Cleared on entry, so that this turn, or a read inside a hook's event loop, can queue the
    // next one. The flag is tested before each queueing, which keeps at most one handling turn
    // waiting.
    m_handlingQueued = false;
    QElapsedTimer clock;
    clock.start();
    // With quick hooks, 300 waiting datagrams take three turns: 128, 128 and 44. With a budget of
    // 0 each turn handles exactly one, as the clock is not consulted before the first.
    for (int handled = 0; !m_received.isEmpty(); ++handled) {
        if (handled == MaxDatagramsPerRead || (handled > 0 && clock.elapsed() >= m_readTimeBudget)) {
            // The rest in a later turn; only the socket's signal reads
            // from the socket.
            if (!m_handlingQueued) {
                m_handlingQueued = true;
                QMetaObject::invokeMethod(this, &wnipManagerProtocolUdp::handleReceived, Qt::QueuedConnection);
            }
            return;
        }
        // Removed from the list and the byte count before the hook runs: if the hook's own event
        // loop enters this method again, the inner call goes on with the following datagram
        // instead of repeating this one.
        const Received next = m_received.takeFirst();
        m_receivedBytes -= next.datagram.size();
        processDatagram(next.datagram, next.sender);
    }
    // Reached only once the list has run empty, so a burst of drops gives one line with their sum.
    if (m_droppedUnlogged > 0) {
        TC_DEBUG("network") << "Discovery datagrams dropped while" << MaxPendingDatagrams
                            << "or" << MaxPendingBytes << "bytes waited:" << m_droppedUnlogged << "(" << m_dropped
                            << "since bound)";
        m_droppedUnlogged = 0;
    }
}

void wnipManagerProtocolUdp::slotWriteSocket(const QByteArray& rDatagram, int iPause)
{
    send({QHostAddress(), rDatagram, iPause});
}

void wnipManagerProtocolUdp::slotWriteSocket(const QHostAddress& rAddress, const QByteArray& rDatagram, int iPause)
{
    send({rAddress, rDatagram, iPause});
}

// If B without a pause, C with 50 ms and D wait in the queue, B and C go out now and D follows
// when C's pause ends.
void wnipManagerProtocolUdp::slotProcessingReset()
{
    m_busy = false;
    // Everything queued behind the pause goes out now, up to the next pause.
    while (!m_busy && !m_queue.isEmpty())
        transmit(m_queue.takeFirst());
}

void wnipManagerProtocolUdp::send(const wnipDatagram& rEntry)
{
    if (m_busy) {
        // An equal entry already waiting is not queued twice, so a request repeated during a pause
        // goes out once. Only the queue is searched, not what was already sent.
        if (!m_queue.contains(rEntry))
            m_queue.append(rEntry);
        return;
    }
    transmit(rEntry);
}

void wnipManagerProtocolUdp::transmit(const wnipDatagram& rEntry)
{
    // The default target is looked up when sending, not when queueing, so setAddress also
    // redirects entries that are still waiting.
    const QHostAddress target = rEntry.address.isNull() ? m_address : rEntry.address;
    // m_busy stays clear here, so no pause starts and slotProcessingReset runs on through the
    // queue, dropping every entry.
    if (!m_socket) {
        TC_WARNING() << "No discovery socket is bound; datagram to" << target.toString() << "dropped:"
                     << rEntry.datagram.toHex().constData();
        return;
    }
    m_busy = true;
    m_socket->writeDatagram(rEntry.datagram, target, Port);
    // Zero and negative pauses count as none. Otherwise m_busy stays set until the timer fires,
    // and send queues in the meantime.
    if (rEntry.pause < 1)
        m_busy = false;
    else
        QTimer::singleShot(rEntry.pause, this, &wnipManagerProtocolUdp::slotProcessingReset);
}

} // namespace Vek
