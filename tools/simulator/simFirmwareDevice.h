#pragma once

#include "tools/simulator/simFirmwareFault.h"
#include "tools/simulator/simFirmwareLogEntry.h"
#include "tools/simulator/simFirmwareMemory.h"
#include "tools/simulator/simFirmwareMessage.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QUdpSocket;

namespace Vek {

// The firmware service of a simulated device on one loopback address: UDP
// port 18517 answers the discover request with the firmware TCP port, and
// that port takes WriteFlash (no reply), ReadMemory (reply with the bytes)
// and RelocateFlash (no reply) against a sparse memory whose unwritten
// bytes read 0xFF. Every message is checked strictly; what is wrong is
// logged and kept as a protocol error for the tests to assert empty.
//
// A relocation whose destination is the boot address reboots the device:
// the connections of before are forgotten (their messages are ignored, the
// device never closes them), new connections are refused, discover requests
// go unanswered, and when it is back it sends its discover reply again,
// unsolicited, to the last requester. Memory survives the reboot.
class simFirmwareDevice : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DiscoverPort = 18517;
    static constexpr quint32 DefaultBootAddress = 0x00000000;
    static constexpr int DefaultRebootDelay = 300;
    // Larger messages or reads are refused as no device would take them.
    static constexpr quint32 MaximumPayload = 16u << 20;

    explicit simFirmwareDevice(QObject* pParent = nullptr);
    ~simFirmwareDevice() override;

    // Resets memory, log, errors, faults and settings, then listens on
    // rAddress: TCP on iTcpPort (0: a free port the system picks) and UDP on
    // iDiscoverPort. The caller checks that the address is loopback.
    bool start(const QHostAddress& rAddress, quint16 iTcpPort = 0, quint16 iDiscoverPort = DiscoverPort);
    void stop();
    bool isRunning() const;
    QString errorString() const;
    QHostAddress address() const;
    quint16 tcpPort() const;
    quint16 discoverPort() const;

    // Six bytes, reported in the discover reply.
    void setMacAddress(const QByteArray& rMac);
    QByteArray macAddress() const;

    simFirmwareMemory& memory();

    void setLengthMode(simFirmwareMessage::LengthMode eMode);
    simFirmwareMessage::LengthMode lengthMode() const;
    void setBootAddress(quint32 iAddress);
    quint32 bootAddress() const;
    // Milliseconds from the relocation to the unsolicited discover reply;
    // < 0: the device never comes back.
    void setRebootDelay(int iMilliseconds);
    int rebootDelay() const;
    bool isRebooting() const;
    // Reboots completed since start.
    int rebootCount() const;

    QList<simFirmwareLogEntry> requestLog() const;
    void clearRequestLog();
    // "tcp#1: WriteFlash: flag 0, not 1" and the like, oldest first.
    QStringList protocolErrors() const;
    void clearProtocolErrors();

    // Open firmware connections, by id.
    QList<int> connections() const;
    void closeConnections();

    // ReadMemory requests received since start.
    int readCount() const;
    // A fault for the reply to the iNth ReadMemory request since start
    // (counting from 1).
    void injectReadFault(int iNth, const simFirmwareFault& rFault);
    // A fault for the next iTimes discover replies (iTimes < 0: until
    // cleared).
    void injectDiscoverFault(const simFirmwareFault& rFault, int iTimes = 1);
    void clearFaults();
    // A silent device receives and logs but replies to nothing.
    void setSilent(bool bSilent);
    bool isSilent() const;
    // Writes the bytes on every open connection at once.
    void sendUnsolicited(const QByteArray& rBytes);

    // Bytes per second the firmware connections carry each way, as over a
    // slow link: incoming bytes are taken at that pace and replies leave at
    // it. 0 (the default after start): as fast as loopback goes.
    void setLinkRate(qint64 iBytesPerSecond);
    qint64 linkRate() const;
    // Bytes the firmware connections have taken in and sent since start.
    qint64 bytesReceived() const;
    qint64 bytesSent() const;

signals:
    void signalRequest(const Vek::simFirmwareLogEntry& rEntry);
    void signalConnectionOpened(int iConnection);
    void signalConnectionClosed(int iConnection);
    void signalRebootStarted();
    void signalRebooted();

private slots:
    void slotNewConnection();
    void slotReadDatagrams();
    void slotRebootDone();

private:
    struct Connection
    {
        QTcpSocket* socket = nullptr;
        QByteArray buffer;
        // Opened before a reboot: messages are logged and ignored.
        bool forgotten = false;
        // A reply is still going out in pieces.
        bool holding = false;
        // A paced read waits for the link.
        bool readPending = false;
    };

    void readConnection(int iId);
    void dropConnection(int iId);
    void handleMessage(int iId, const simFirmwareMessage& rMessage);
    void handleDatagram(const QByteArray& rDatagram, const QHostAddress& rSender, quint16 iSenderPort);
    void sendReply(int iId, QByteArray reply, const simFirmwareFault& rFault);
    void sendPieces(int iId, const QList<QByteArray>& rPieces, int iDelay);
    // What the link has delivered of the connection's bytes by now.
    QByteArray takeIncoming(int iId);
    void scheduleRead(int iId, double dMilliseconds);
    void sendAtLinkRate(int iId, const QByteArray& rBytes);
    void writeOut(QTcpSocket* pSocket, const QByteArray& rBytes);
    void record(simFirmwareLogEntry& rEntry);
    void startReboot();
    QByteArray discoverReply() const;

    QHostAddress m_address;
    quint16 m_tcpPort = 0;
    quint16 m_discoverPort = DiscoverPort;
    QString m_error;
    QPointer<QTcpServer> m_server;
    QPointer<QUdpSocket> m_udp;
    QTimer* m_rebootTimer;
    QMap<int, Connection> m_connections;
    int m_lastConnection = 0;
    QByteArray m_mac;
    simFirmwareMemory m_memory;
    simFirmwareMessage::LengthMode m_lengthMode = simFirmwareMessage::LengthMode_HeaderIncluded;
    quint32 m_bootAddress = DefaultBootAddress;
    int m_rebootDelay = DefaultRebootDelay;
    bool m_rebooting = false;
    int m_rebootCount = 0;
    QHostAddress m_lastRequester;
    quint16 m_lastRequesterPort = 0;
    QList<simFirmwareLogEntry> m_log;
    QStringList m_errors;
    int m_readCount = 0;
    QMap<int, simFirmwareFault> m_readFaults;
    simFirmwareFault m_discoverFault;
    int m_discoverFaultTimes = 0;
    bool m_silent = false;
    qint64 m_linkRate = 0;
    QElapsedTimer m_link;
    // When each direction of the link is free again, in ms of m_link.
    double m_inFreeAt = 0;
    double m_outFreeAt = 0;
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
};

} // namespace Vek
