#pragma once

#include "wnip/managers/wnipDatagram.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

class QUdpSocket;

namespace Vek {

// Learns the device's firmware port over UDP: bound once at start-up, it
// sends a discover request to the device, and every discover reply (the
// first one, and the one a rebooted device sends) writes the port into the
// backend "Firmware" item.
class tr4cManagerFirmwareProtocolUdp : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 Port = 18517;
    static constexpr int WriteTimeout = 30000;

    explicit tr4cManagerFirmwareProtocolUdp(QObject* parent);

    void setAddress(const QHostAddress& address);
    QHostAddress address() const;

    // Replaces the socket by one bound to the address on the firmware port,
    // shared with other programs; true when a socket exists (a failed bind
    // leaves one that receives nothing).
    bool bind(const QHostAddress& address);
    // Sends one discover request to the destination.
    void discover();
    // Sends it now, also while an unanswered one holds the manager busy.
    void discoverAgain();

    bool isBusy() const { return m_busy; }
    QList<wnipDatagram> queue() const { return m_queue; }

    // The discover request.
    static QByteArray discoverDatagram();

public slots:
    void slotReadSocket();
    void slotWriteSocket(const QByteArray& rDatagram, int iPause);
    void slotWriteSocket(const QHostAddress& rAddress, const QByteArray& rDatagram, int iPause);
    void slotProcessingReset();

protected:
    // Handles one received datagram; a status of the firmware messages.
    virtual int handleDatagram(const QByteArray& rDatagram, const QHostAddress& rSender, quint16 iSenderPort);

private:
    void send(const wnipDatagram& rEntry);
    void sendNext();

    QPointer<QUdpSocket> m_socket;
    QHostAddress m_address = QHostAddress(QHostAddress::Broadcast);
    QList<wnipDatagram> m_queue;
    bool m_busy = false;
};

} // namespace Vek
