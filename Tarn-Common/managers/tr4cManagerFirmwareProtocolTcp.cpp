#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"

#include "common/utils/tcLog.h"

#include <QTcpSocket>

namespace Vek {

tr4cManagerFirmwareProtocolTcp::tr4cManagerFirmwareProtocolTcp(QObject* parent) : QObject(parent) {}

bool tr4cManagerFirmwareProtocolTcp::createSocket()
{
    if (m_socket)
        m_socket->deleteLater();
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &tr4cManagerFirmwareProtocolTcp::slotReadSocket);
    connect(m_socket, &QTcpSocket::connected, this, &tr4cManagerFirmwareProtocolTcp::slotConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &tr4cManagerFirmwareProtocolTcp::slotDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &tr4cManagerFirmwareProtocolTcp::slotError);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &tr4cManagerFirmwareProtocolTcp::slotBytesWritten);
    return m_socket != nullptr;
}

QTcpSocket* tr4cManagerFirmwareProtocolTcp::socket() const
{
    return m_socket;
}

void tr4cManagerFirmwareProtocolTcp::slotReadSocket()
{
    // Nothing is asked of the firmware side yet; what arrives is dropped.
    if (m_socket)
        m_socket->readAll();
}

void tr4cManagerFirmwareProtocolTcp::slotConnected()
{
    emit signalConnected();
}

void tr4cManagerFirmwareProtocolTcp::slotDisconnected()
{
    emit signalDisconnected();
}

void tr4cManagerFirmwareProtocolTcp::slotError(QAbstractSocket::SocketError error)
{
    TC_WARNING() << "firmware connection:" << error;
}

void tr4cManagerFirmwareProtocolTcp::slotBytesWritten(qint64)
{
}

} // namespace Vek
