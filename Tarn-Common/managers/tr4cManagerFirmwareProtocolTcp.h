#pragma once

#include "Tarn-40/firmware/tr40TelegramFirmware.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class QTcpSocket;
class QTimer;

namespace Vek {

// The firmware transfer connection: one message in flight, the rest queued.
// WriteFlash and RelocateFlash get no reply, so their write is finished by
// flushing the socket; a ReadMemory is in flight until its reply arrives.
class tr4cManagerFirmwareProtocolTcp : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultConnectionTimeout = 500000;
    static constexpr int DefaultFlushTimeout = 30000;
    static constexpr int RawTimeout = 3000;

    explicit tr4cManagerFirmwareProtocolTcp(QObject* parent);

    // A new socket with its handlers; true when it exists.
    bool createSocket();
    // The same with a socket of the caller's (a stand-in), taken over.
    bool createSocket(QTcpSocket* pSocket);
    QTcpSocket* socket() const;

    void connectToHost(const QHostAddress& rAddress, int iPort);
    // Closes the connection; the queue is left as it is.
    void disconnectFromHost();
    QHostAddress address() const { return m_address; }
    int port() const { return m_port; }
    bool isBusy() const { return m_busy; }
    int queueSize() const { return m_queue.size(); }

    void readMemory(quint32 iAddress, quint32 iLength);
    // Head and data go out as two writes.
    void writeFlash(quint32 iAddress, quint32 iLength, quint32 iFlag, const QByteArray& rData);
    void relocateFlash(quint32 iSource, quint32 iSize, quint32 iFlag, quint32 iDestination);

    // Milliseconds without a reply before the connection is given up, and
    // the longest wait for a write to leave; tests shorten them.
    int connectionTimeout() const;
    void setConnectionTimeout(int iMilliseconds);
    int flushTimeout() const { return m_flushTimeout; }
    void setFlushTimeout(int iMilliseconds) { m_flushTimeout = iMilliseconds; }

signals:
    void signalConnected();
    void signalDisconnected();
    void signalMemoryRead(const QByteArray& bytes);

public slots:
    void slotConnected();
    void slotDisconnected();
    void slotTimeoutRaw();
    void slotTimeoutConnection();
    void slotReadSocket();
    void slotWriteSocket(Vek::tr40TelegramFirmware::Message eMessage, const QByteArray& rPackage);
    void slotSocketBytesWritten(qint64 iBytes);
    void slotSocketError(QAbstractSocket::SocketError eError);

protected:
    // Parses the receive buffer and keeps a whole memory-read reply for
    // signalMemoryRead; 2 while the reply is incomplete.
    virtual int parseAndDispatch();
    virtual void rawTransfer(tr40TelegramFirmware::Message eMessage, const QByteArray& rBytes);

private:
    void finishWrite();
    void sendNext();
    bool readInFlight() const;

    QPointer<QTcpSocket> m_socket;
    bool m_busy = false;
    QByteArray m_currentPackage;
    tr40TelegramFirmware::Message m_currentMessage = tr40TelegramFirmware::Discover;
    // Bytes the ReadMemory in flight asked for; bounds what its reply may carry.
    quint32 m_requestedLength = 0;
    QByteArray m_buffer;
    // The memory-read reply parsed last, emitted once the client is free.
    QByteArray m_reply;
    bool m_replyReady = false;
    // A memory-read reply came with no read in flight.
    bool m_unexpectedRead = false;
    QList<QPair<tr40TelegramFirmware::Message, QByteArray>> m_queue;
    QHostAddress m_address;
    int m_port = -1;
    bool m_raw = false;
    QTimer* m_timerRaw;
    QTimer* m_timerConnection;
    int m_flushTimeout = DefaultFlushTimeout;
};

} // namespace Vek
