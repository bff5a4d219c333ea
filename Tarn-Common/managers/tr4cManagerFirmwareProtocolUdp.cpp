#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"

#include "common/utils/tcLog.h"

#include <QNetworkDatagram>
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
    static const char key[16] = "Vek Key Server";
    QByteArray datagram;
    datagram.append(char(0x10)); // version
    datagram.append(char(0x00)); // type: request
    datagram.append(char(0x01)).append(char(0x00)); // message Discover, little-endian
    datagram.append(char(sizeof key)).append(3, char(0x00)); // payload length
    datagram.append(key, sizeof key);
    return datagram;
}

void tr4cManagerFirmwareProtocolUdp::discover()
{
    if (!m_socket)
        return;
    // A null destination (a malformed command-line address) sends nothing.
    if (m_address.isNull()) {
        TC_WARNING() << "no firmware discover without an address";
        return;
    }
    m_socket->writeDatagram(discoverDatagram(), m_address, Port);
}

void tr4cManagerFirmwareProtocolUdp::slotReadSocket()
{
    // The replies are drained; the firmware update reads the port from them.
    while (m_socket && m_socket->hasPendingDatagrams())
        m_socket->receiveDatagram();
}

} // namespace Vek
