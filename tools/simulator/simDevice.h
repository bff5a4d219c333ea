#pragma once

#include "tools/simulator/simDeviceState.h"
#include "tools/simulator/simFault.h"
#include "tools/simulator/simFirmwareDevice.h"
#include "tools/simulator/simRequestLogEntry.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>

class QTcpServer;
class QUdpSocket;

namespace Vek {

class simConnection;

// A stand-in device on one loopback address: the control protocol on a TCP
// port and the discovery protocol on the UDP port of the same number (5002
// by default), with test controls to read and change the device state,
// read the log of every request, and inject faults.
//
// It binds only to addresses of 127.0.0.0/8, never broadcasts, and only ever
// answers the source of a request. To hear discovery broadcasts it also
// binds, shared with every other simulator, the loopback broadcast address
// 127.255.255.255 on the same port.
class simDevice : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 5002;

    explicit simDevice(QObject* pParent = nullptr);
    ~simDevice() override;

    // Resets state, log and faults to the defaults of a device on rAddress,
    // then listens, the firmware service included (its TCP port on
    // iFirmwarePort, 0 for one the system picks). False, with errorString(), for an address outside
    // 127.0.0.0/8 (or its network or broadcast address), port 0, or a port
    // that is taken.
    bool start(const QHostAddress& rAddress, quint16 iPort = DefaultPort, quint16 iFirmwarePort = 0);
    // Closes every connection and socket.
    void stop();
    bool isRunning() const;
    QString errorString() const;
    QHostAddress address() const;
    quint16 port() const;

    static bool isAllowedAddress(const QHostAddress& rAddress);

    // Device state (see simDeviceState for the items). A change made through
    // setValue with bRaiseFlag raises the item's change flag on every open
    // connection, as a change made on the device itself would; state()
    // changes values without any flag.
    simDeviceState& state();
    // The firmware service: discover on UDP 18517, updates on its TCP port.
    simFirmwareDevice& firmware();
    QVariant value(const QString& rKey) const;
    bool setValue(const QString& rKey, const QVariant& rValue, bool bRaiseFlag = false);

    // Open control connections, by id (1, 2, … in the order they opened).
    QList<int> connections() const;
    // The device closes one connection / all of them.
    void closeConnection(int iConnection);
    void closeConnections();

    // Requests received, oldest first: all of them (iConnection < 0), the
    // discovery datagrams (0) or those of one control connection.
    QList<simRequestLogEntry> requestLog(int iConnection = -1) const;
    void clearRequestLog();
    // Oldest entries are dropped beyond this many (10000 by default).
    void setRequestLogLimit(int iEntries);

    // Faults of the control side: for requests with one command byte
    // (iTimes < 0: until cleared), or for the next request whatever its
    // command (taking precedence over a per-command fault).
    void injectFault(int iCommand, const simFault& rFault, int iTimes = -1);
    void injectNextFault(const simFault& rFault);
    // Faults of the discovery side, per request name ("ETH_REQ", …); only
    // no answer and partial answer (a cut datagram) apply there.
    void injectDiscoveryFault(const QByteArray& rCommandName, const simFault& rFault, int iTimes = -1);
    void clearFaults();
    // A device that loses requests now and then: one control request in
    // iOneIn goes unanswered and is not carried out (0: none). With iSeed 0
    // exactly every iOneIn-th request, counted over all connections from
    // now on; otherwise each request by chance, from a sequence the seed
    // repeats. An injected fault takes precedence. Cleared with the faults.
    void setDropOneIn(int iOneIn, quint32 iSeed = 0);
    int dropOneIn() const;
    // Requests that went unanswered by the above since it was set.
    int dropped() const;
    // A delay before every answer and reply, in milliseconds. An answer on
    // the control connection leaves this long after its request came in,
    // to within tens of microseconds (a benchmark's floor).
    void setLatency(int iMilliseconds);
    int latency() const;

    // Whether the next start() binds the shared broadcast socket (the
    // default). A host of many devices can hear the broadcasts once and
    // pass each to handleBroadcast() of the devices it is meant for.
    void setListensToBroadcasts(bool bListens);
    // A discovery datagram heard on the broadcast address by someone else,
    // handled as if the device had heard it itself.
    void handleBroadcast(const QByteArray& rDatagram, const QHostAddress& rSender, quint16 iSenderPort);

signals:
    void signalRequest(const Vek::simRequestLogEntry& rEntry);
    void signalConnectionOpened(int iConnection);
    void signalConnectionClosed(int iConnection);

private slots:
    void slotNewConnection();
    void slotConnectionClosed(int iConnection);
    void slotReadDatagrams();

private:
    friend class simConnection;

    struct PendingFault
    {
        simFault fault;
        int times;
    };

    void logRequest(const simRequestLogEntry& rEntry);
    simFault takeFault(int iCommand);
    void raiseAreas(const QSet<int>& rAreas);
    void handleDatagram(const QByteArray& rDatagram, const QHostAddress& rSender, quint16 iSenderPort);
    static bool takeFrom(QList<PendingFault>& rFaults, simFault& rFault);

    simDeviceState m_state;
    simFirmwareDevice m_firmware;
    QHostAddress m_address;
    quint16 m_port = 0;
    QString m_error;
    QPointer<QTcpServer> m_server;
    QPointer<QUdpSocket> m_unicastSocket;
    QPointer<QUdpSocket> m_broadcastSocket;
    QMap<int, simConnection*> m_connections;
    int m_lastConnection = 0;
    QList<simRequestLogEntry> m_log;
    int m_logLimit = 10000;
    QHash<int, QList<PendingFault>> m_faults;
    QList<PendingFault> m_nextFault;
    QHash<QByteArray, QList<PendingFault>> m_discoveryFaults;
    int m_latency = 0;
    int m_dropOneIn = 0;
    bool m_dropByChance = false;
    QRandomGenerator m_dropChance;
    int m_dropCount = 0;
    int m_dropped = 0;
    bool m_listensToBroadcasts = true;
};

} // namespace Vek
