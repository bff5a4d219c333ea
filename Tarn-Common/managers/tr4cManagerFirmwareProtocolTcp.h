#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QPointer>

class QTcpSocket;

namespace Vek {

// The firmware transfer connection. Start-up only creates its socket; the
// firmware update connects it to the port that discovery reports.
class tr4cManagerFirmwareProtocolTcp : public QObject
{
    Q_OBJECT
public:
    explicit tr4cManagerFirmwareProtocolTcp(QObject* parent);

    // A new socket with its handlers; true when it exists.
    bool createSocket();
    QTcpSocket* socket() const;

signals:
    void signalConnected();
    void signalDisconnected();
    void signalMemoryRead(const QByteArray& bytes);

public slots:
    void slotReadSocket();
    void slotConnected();
    void slotDisconnected();
    void slotError(QAbstractSocket::SocketError error);
    void slotBytesWritten(qint64 bytes);

private:
    QPointer<QTcpSocket> m_socket;
};

} // namespace Vek
