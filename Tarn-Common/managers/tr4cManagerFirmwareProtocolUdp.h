#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>

class QUdpSocket;

namespace Vek {

// Learns the device's firmware port over UDP: bound once at start-up, it
// sends one discover request to the device. The reply is not used yet.
class tr4cManagerFirmwareProtocolUdp : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 Port = 18517;

    explicit tr4cManagerFirmwareProtocolUdp(QObject* parent);

    void setAddress(const QHostAddress& address);
    QHostAddress address() const;

    // Replaces the socket by one bound to the address on the firmware port,
    // shared with other programs; true when a socket exists (a failed bind
    // leaves one that receives nothing).
    bool bind(const QHostAddress& address);
    // Sends one discover request to the destination.
    void discover();

    // The discover request: 8-byte little-endian header (version 0x10,
    // type 0, message 1, payload length 16) and the key text.
    static QByteArray discoverDatagram();

public slots:
    void slotReadSocket();

private:
    QPointer<QUdpSocket> m_socket;
    QHostAddress m_address = QHostAddress(QHostAddress::Broadcast);
};

} // namespace Vek
