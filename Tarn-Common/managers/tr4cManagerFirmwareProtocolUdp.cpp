/*
 * Finds the device's firmware port by sending discover requests over UDP and storing the port from
 * a valid reply in the backend firmware item. Requests go through send, which lets one out at a
 * time and queues the others while m_busy is set. The flag is cleared by a received datagram or,
 * for entries with a pause, by slotProcessingReset, and sendNext then takes the next entry. bind
 * has to come first, since without a socket send only logs a warning.
 */
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"

#include "Tarn-40/firmware/tr40ResponseFirmware_Discover.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_Discover.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/utils/tcLog.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>


namespace Vek {

tr4cManagerFirmwareProtocolUdp::tr4cManagerFirmwareProtocolUdp(QObject* parent) : QObject(parent) {}

void tr4cManagerFirmwareProtocolUdp::setAddress(const QHostAddress& address)
{
    m_address = address;
}

QHostAddress tr4cManagerFirmwareProtocolUdp::address() const
{
    return m_address;
}

bool tr4cManagerFirmwareProtocolUdp::bind(const QHostAddress& address)
{
    if (m_socket)
        m_socket->deleteLater();
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(address, Port, QAbstractSocket::ShareAddress)) {
        TC_WARNING() << "firmware port not bound:" << m_socket->errorString();
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &tr4cManagerFirmwareProtocolUdp::slotReadSocket);
    return m_socket != nullptr;
}

QByteArray tr4cManagerFirmwareProtocolUdp::discoverDatagram()
{
    return tr40TelegramFirmware_Discover().serialize();
}

void tr4cManagerFirmwareProtocolUdp::discover()
{
    // A pause of 0 starts no timer, so the manager stays busy until some datagram arrives.
    slotWriteSocket(discoverDatagram(), 0);
}

void tr4cManagerFirmwareProtocolUdp::discoverAgain()
{
    // A discover that got no reply keeps the manager busy for good, and an
    // equal one would only wait behind it: this one goes out now.
    wnipDatagram entry;
    entry.datagram = discoverDatagram();
    // An equal request still in the queue would otherwise go out once more as soon as the reply
    // frees the manager.
    m_queue.removeAll(entry);
    m_busy = false;
    send(entry);
}

void tr4cManagerFirmwareProtocolUdp::slotWriteSocket(const QByteArray& rDatagram, int iPause)
{
    wnipDatagram entry;
    entry.datagram = rDatagram;
    entry.pause = iPause;
    send(entry);
}

void tr4cManagerFirmwareProtocolUdp::slotWriteSocket(const QHostAddress& rAddress, const QByteArray& rDatagram, int iPause)
{
    wnipDatagram entry;
    entry.address = rAddress;
    entry.datagram = rDatagram;
    entry.pause = iPause;
    send(entry);
}

void tr4cManagerFirmwareProtocolUdp::send(const wnipDatagram& rEntry)
{
    if (m_busy) {
        // Equal entries are queued once, so repeated requests do not pile up while an answer is
        // outstanding.
        if (!m_queue.contains(rEntry))
            m_queue.append(rEntry);
        return;
    }
    // Resolved when the datagram is really sent: a queued entry without an address of its own goes
    // to whatever m_address holds by then.
    const QHostAddress target = rEntry.address.isNull() ? m_address : rEntry.address;
    // A null destination (a malformed command-line address) sends nothing.
    if (!m_socket || target.isNull()) {
        TC_WARNING() << "no firmware datagram without a socket and an address";
        return;
    }
    m_busy = true;
    m_socket->writeDatagram(rEntry.datagram, target, Port);
    m_socket->waitForBytesWritten(WriteTimeout);
    // With a pause of 200 the next entry may go out after 200 ms, or sooner if a datagram arrives
    // first.
    if (rEntry.pause > 0)
        QTimer::singleShot(rEntry.pause, this, &tr4cManagerFirmwareProtocolUdp::slotProcessingReset);
}

void tr4cManagerFirmwareProtocolUdp::sendNext()
{
    if (m_queue.isEmpty())
        return;
    // Callers clear m_busy beforehand; otherwise send would only put the entry back at the end of
    // the queue.
    send(m_queue.takeFirst());
}

void tr4cManagerFirmwareProtocolUdp::slotProcessingReset()
{
    m_busy = false;
    sendNext();
}

void tr4cManagerFirmwareProtocolUdp::slotReadSocket()
{
    // The socket is tested on each pass because m_socket turns null once its socket is deleted.
    // Each datagram frees the manager, whatever handleDatagram made of it.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        handleDatagram(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
        m_busy = false;
        sendNext();
    }
}

// Status_Ok does not mean that a port was stored: our own request, other valid messages and an
// intact reply with port 0 return it as well.
int tr4cManagerFirmwareProtocolUdp::handleDatagram(const QByteArray& rDatagram, const QHostAddress& rSender,
                                                    quint16 iSenderPort)
{
    // Our own request comes back only from our own address and port; a
    // device on the same address has a port of its own.
    if (m_socket && rSender == m_socket->localAddress() && iSenderPort == m_socket->localPort())
        return tr40TelegramFirmware::Status_Ok;

    tr40TelegramFirmware header;
    const int status = header.parse(rDatagram);
    if (status != tr40TelegramFirmware::Status_Ok)
        return status;
    // Valid messages of another kind, requests included, are passed over without counting as an
    // error.
    if (header.type() != tr40TelegramFirmware::Type_Reply || header.message() != tr40TelegramFirmware::Discover)
        return tr40TelegramFirmware::Status_Ok;

    tr40ResponseFirmware_Discover reply;
    const int replyStatus = reply.parse(rDatagram);
    // A damaged reply must not pass for a device that is back.
    if (replyStatus != tr40TelegramFirmware::Status_Ok || reply.port() == 0) {
        TC_WARNING() << "firmware discover reply ignored: status" << replyStatus << "port" << reply.port();
        return replyStatus;
    }

    // The first function picks the firmware item, the second changes and commits it. reply is
    // captured by reference, so the second one must run before this method returns.
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.firmware(); },
                                            [&reply](tr4cModelBackend& m, tr4cDataBackendFirmware& rItem) {
                                                rItem.setTcpPort(reply.port());
                                                m.commit(rItem);
                                            });
    return tr40TelegramFirmware::Status_Ok;
}

} // namespace Vek
