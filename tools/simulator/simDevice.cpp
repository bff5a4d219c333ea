/*
 * Runs a simulated device on one loopback address: control connections over TCP, discovery
 * datagrams over UDP on the same port, and a firmware service beside them. start() resets the
 * state and opens the sockets, and undoes everything through stop() when one of them fails.
 * Accepted sockets become simConnection objects, which share the device's state, log and faults;
 * datagrams are parsed, logged, matched against pending faults and answered here. Since start()
 * also clears faults and latency, tests set those afterwards, whereas setListensToBroadcasts() has
 * to come before.
 */
#include "tools/simulator/simDevice.h"

#include "tools/simulator/simConnection.h"
#include "tools/simulator/simDiscoveryDatagram.h"
#include "tools/simulator/simDiscoveryHandler.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

namespace Vek {

namespace {

const quint32 LoopbackNetwork = 0x7F000000u;
const quint32 LoopbackBroadcast = 0x7FFFFFFFu;

// A single host of 127.0.0.0/8: the only kind of address the device binds
// to or answers.
bool isLoopbackHost(const QHostAddress& rAddress)
{
    // An IPv6 address is refused even when it maps an IPv4 one, such as ::ffff:127.0.0.1.
    if (rAddress.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 value = rAddress.toIPv4Address();
    return (value & 0xFF000000u) == LoopbackNetwork && value != LoopbackNetwork && value != LoopbackBroadcast;
}

} // namespace

simDevice::simDevice(QObject* pParent)
    : QObject(pParent)
    , m_firmware(this) // a child, so that it moves with the device to another thread
{
    // Queued connections copy the entry, so signalRequest can reach a receiver in another thread
    // only with the type registered.
    qRegisterMetaType<Vek::simRequestLogEntry>();
}

simDevice::~simDevice()
{
    // Connections are child objects; left to the QObject destructor, they would go only after the
    // members of this class are destroyed.
    stop();
}

bool simDevice::start(const QHostAddress& rAddress, quint16 iPort, quint16 iFirmwarePort)
{
    // Comes before the checks, so a refused start also leaves a previously running device stopped.
    stop();
    m_error.clear();
    if (!isAllowedAddress(rAddress)) {
        m_error = QStringLiteral("refusing %1: the simulator binds only to single addresses of 127.0.0.0/8")
                          .arg(rAddress.toString());
        return false;
    }
    // With port 0 the system would pick the TCP and UDP ports separately, and they could differ.
    if (iPort == 0) {
        m_error = QStringLiteral("refusing port 0: control and discovery need one fixed port");
        return false;
    }

    m_address = rAddress;
    m_port = iPort;
    // Done before listening, so the first request already meets the defaults. The log limit and
    // the connection counter are kept: ids go on rising across restarts.
    m_state.reset(rAddress);
    m_log.clear();
    clearFaults();
    m_latency = 0;

    m_server = new QTcpServer(this);
    if (!m_server->listen(rAddress, iPort)) {
        // The text is taken before stop() deletes the server that holds it.
        m_error = QStringLiteral("TCP %1:%2: %3").arg(rAddress.toString()).arg(iPort).arg(m_server->errorString());
        stop();
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &simDevice::slotNewConnection);

    m_unicastSocket = new QUdpSocket(this);
    if (!m_unicastSocket->bind(rAddress, iPort)) {
        m_error = QStringLiteral("UDP %1:%2: %3").arg(rAddress.toString()).arg(iPort).arg(m_unicastSocket->errorString());
        stop();
        return false;
    }
    connect(m_unicastSocket, &QUdpSocket::readyRead, this, &simDevice::slotReadDatagrams);

    // Shared with the other simulators, so that each hears a broadcast.
    m_broadcastSocket = m_listensToBroadcasts ? new QUdpSocket(this) : nullptr;
    if (m_broadcastSocket && !m_broadcastSocket->bind(QHostAddress(LoopbackBroadcast), iPort,
                                 QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        m_error = QStringLiteral("UDP %1:%2: %3")
                          .arg(QHostAddress(LoopbackBroadcast).toString())
                          .arg(iPort)
                          .arg(m_broadcastSocket->errorString());
        stop();
        return false;
    }
    if (m_broadcastSocket)
        connect(m_broadcastSocket, &QUdpSocket::readyRead, this, &simDevice::slotReadDatagrams);

    if (!m_firmware.start(rAddress, iFirmwarePort)) {
        m_error = m_firmware.errorString();
        stop();
        return false;
    }
    return true;
}

void simDevice::stop()
{
    m_firmware.stop();
    // The map is emptied first and the signals are cut, so closing can't re-enter
    // slotConnectionClosed() or report connections that the device itself is dropping.
    const QList<simConnection*> connections = m_connections.values();
    m_connections.clear();
    for (simConnection* connection : connections) {
        disconnect(connection, nullptr, this, nullptr);
        connection->shutdown();
        // Deferred, because stop() may be called from a slot that runs on a signal raised while
        // this connection is still at work.
        connection->deleteLater();
    }
    for (QObject* object : std::initializer_list<QObject*>{ m_server, m_unicastSocket, m_broadcastSocket }) {
        if (object) {
            object->disconnect(this);
            // The members are QPointers and turn null here, so isRunning() becomes false and a
            // second stop() does nothing.
            delete object;
        }
    }
}

bool simDevice::isRunning() const
{
    return m_server && m_server->isListening();
}

QString simDevice::errorString() const
{
    return m_error;
}

QHostAddress simDevice::address() const
{
    return m_address;
}

quint16 simDevice::port() const
{
    return m_port;
}

bool simDevice::isAllowedAddress(const QHostAddress& rAddress)
{
    return isLoopbackHost(rAddress);
}

simDeviceState& simDevice::state()
{
    return m_state;
}

simFirmwareDevice& simDevice::firmware()
{
    return m_firmware;
}

QVariant simDevice::value(const QString& rKey) const
{
    return m_state.value(rKey);
}

bool simDevice::setValue(const QString& rKey, const QVariant& rValue, bool bRaiseFlag)
{
    const simDeviceState::Result result = m_state.setValue(rKey, rValue);
    // Storing an equal value succeeds without raising a flag; only a refused one gives false.
    if (result == simDeviceState::Result_Changed && bRaiseFlag)
        raiseAreas({ m_state.area(rKey) });
    return result != simDeviceState::Result_Refused;
}

QList<int> simDevice::connections() const
{
    return m_connections.keys();
}

void simDevice::closeConnection(int iConnection)
{
    if (simConnection* connection = m_connections.value(iConnection))
        connection->close();
}

void simDevice::closeConnections()
{
    // Closing may report the connection closed at once, which edits the map.
    const QList<simConnection*> connections = m_connections.values();
    for (simConnection* connection : connections)
        connection->close();
}

QList<simRequestLogEntry> simDevice::requestLog(int iConnection) const
{
    if (iConnection < 0)
        return m_log;
    QList<simRequestLogEntry> entries;
    for (const simRequestLogEntry& entry : m_log) {
        // Connection ids start at 1, which leaves 0 free for discovery datagrams.
        if (entry.connection == iConnection)
            entries.append(entry);
    }
    return entries;
}

void simDevice::clearRequestLog()
{
    m_log.clear();
}

void simDevice::setRequestLogLimit(int iEntries)
{
    // Zero or a negative limit becomes 1, so the newest entry is always kept.
    m_logLimit = qMax(1, iEntries);
    while (m_log.size() > m_logLimit)
        m_log.removeFirst();
}

void simDevice::injectFault(int iCommand, const simFault& rFault, int iTimes)
{
    // A count of 0 must stay out of the list: takeFrom() would never count it down and would apply
    // it without end. Faults for one command queue up, and a negative count blocks those added
    // after it until cleared.
    if (iTimes != 0)
        m_faults[iCommand].append({ rFault, iTimes });
}

void simDevice::injectNextFault(const simFault& rFault)
{
    // Replaces a fault still waiting, so at most one is pending.
    m_nextFault = { { rFault, 1 } };
}

void simDevice::injectDiscoveryFault(const QByteArray& rCommandName, const simFault& rFault, int iTimes)
{
    if (iTimes != 0)
        m_discoveryFaults[rCommandName].append({ rFault, iTimes });
}

void simDevice::clearFaults()
{
    m_faults.clear();
    m_nextFault.clear();
    m_discoveryFaults.clear();
    setDropOneIn(0);
}

void simDevice::setDropOneIn(int iOneIn, quint32 iSeed)
{
    m_dropOneIn = qMax(0, iOneIn);
    // Seed 0 selects counting instead of chance.
    m_dropByChance = iSeed != 0;
    m_dropChance.seed(iSeed);
    m_dropCount = 0;
    m_dropped = 0;
}

int simDevice::dropOneIn() const
{
    return m_dropOneIn;
}

int simDevice::dropped() const
{
    return m_dropped;
}

void simDevice::setLatency(int iMilliseconds)
{
    m_latency = qMax(0, iMilliseconds);
}

int simDevice::latency() const
{
    return m_latency;
}

void simDevice::setListensToBroadcasts(bool bListens)
{
    m_listensToBroadcasts = bListens;
}

void simDevice::handleBroadcast(const QByteArray& rDatagram, const QHostAddress& rSender, quint16 iSenderPort)
{
    if (isRunning() && iSenderPort > 0)
        handleDatagram(rDatagram, rSender, iSenderPort);
}

void simDevice::slotNewConnection()
{
    // One signal can stand for several waiting connections. The server is tested each round
    // because a receiver of signalConnectionOpened may stop the device.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        if (!isLoopbackHost(socket->peerAddress())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const int id = ++m_lastConnection;
        simConnection* connection = new simConnection(id, socket, this);
        connect(connection, &simConnection::signalClosed, this, &simDevice::slotConnectionClosed);
        // Entered before the signal, so a receiver already finds the id in connections().
        m_connections.insert(id, connection);
        emit signalConnectionOpened(id);
    }
}

void simDevice::slotConnectionClosed(int iConnection)
{
    // Taking the entry out makes a repeated report for the same id end here, without a second
    // signal.
    simConnection* connection = m_connections.take(iConnection);
    if (!connection)
        return;
    connection->deleteLater();
    emit signalConnectionClosed(iConnection);
}

void simDevice::slotReadDatagrams()
{
    // Serves both UDP sockets, so it works only when invoked by a signal.
    QUdpSocket* socket = qobject_cast<QUdpSocket*>(sender());
    while (socket && socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (datagram.senderPort() > 0)
            handleDatagram(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

void simDevice::logRequest(const simRequestLogEntry& rEntry)
{
    m_log.append(rEntry);
    while (m_log.size() > m_logLimit)
        m_log.removeFirst();
    emit signalRequest(rEntry);
}

simFault simDevice::takeFault(int iCommand)
{
    simFault fault;
    // The order sets precedence: next-request fault, then per-command fault, then random loss. A
    // request that takes an injected fault doesn't advance the drop count.
    if (takeFrom(m_nextFault, fault))
        return fault;
    auto it = m_faults.find(iCommand);
    if (it != m_faults.end() && takeFrom(*it, fault)) {
        if (it->isEmpty())
            m_faults.erase(it);
        return fault;
    }
    if (m_dropOneIn > 0) {
        // With m_dropOneIn 3, counting drops requests 3, 6 and 9; by chance, each request has one
        // chance in three.
        const bool drop = m_dropByChance ? m_dropChance.bounded(m_dropOneIn) == 0 : ++m_dropCount % m_dropOneIn == 0;
        if (drop) {
            ++m_dropped;
            return simFault::noAnswer();
        }
    }
    return simFault();
}

void simDevice::raiseAreas(const QSet<int>& rAreas)
{
    for (simConnection* connection : qAsConst(m_connections))
        connection->raise(rAreas);
}

void simDevice::handleDatagram(const QByteArray& rDatagram, const QHostAddress& rSender, quint16 iSenderPort)
{
    // Only a single loopback host can be answered; anything else is ignored.
    if (!isLoopbackHost(rSender))
        return;

    simDiscoveryDatagram request;
    const int status = request.parse(rDatagram);
    simRequestLogEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.peer = rSender;
    entry.peerPort = iSenderPort;
    if (status == simDiscoveryDatagram::Status_Ok) {
        entry.command = request.command();
        entry.commandName = request.commandName();
        entry.parameters = request.parameters();
    } else if (rDatagram.size() >= 4) {
        // The cast keeps bytes from 128 up positive: 0x80 is logged as 128, not -128.
        entry.command = quint8(rDatagram.at(3));
    }
    entry.raw = rDatagram;
    // Logged before parsing errors and faults end the handling, so unanswered datagrams show up
    // too.
    logRequest(entry);
    if (status != simDiscoveryDatagram::Status_Ok)
        return;

    simFault fault;
    auto it = m_discoveryFaults.find(request.commandName());
    // takeFrom() has to run before isEmpty(), which then tells whether this use was the last one.
    if (it != m_discoveryFaults.end() && takeFrom(*it, fault) && it->isEmpty())
        m_discoveryFaults.erase(it);
    if (fault.kind() == simFault::Kind_NoAnswer)
        return;

    simDiscoveryHandler handler(m_state, m_connections.size());
    QByteArray reply = handler.reply(request);
    if (reply.isEmpty())
        return;
    if (fault.kind() == simFault::Kind_PartialAnswer)
        reply = reply.left(fault.cutLength(reply.size()));

    // The reply leaves from the unicast socket even for a broadcast request, so its source is the
    // device's own address. A delayed reply finds the pointer null if the device was stopped
    // meanwhile, even if it has been started again.
    const QPointer<QUdpSocket> socket = m_unicastSocket;
    auto send = [socket, reply, rSender, iSenderPort]() {
        if (socket)
            socket->writeDatagram(reply, rSender, iSenderPort);
    };
    if (m_latency > 0)
        QTimer::singleShot(m_latency, Qt::PreciseTimer, this, send);
    else
        send();
}

bool simDevice::takeFrom(QList<PendingFault>& rFaults, simFault& rFault)
{
    if (rFaults.isEmpty())
        return false;
    PendingFault& first = rFaults.first();
    rFault = first.fault;
    // A count of 2 goes to 1, then to 0 and is removed; a negative count is left alone and stays
    // first. The fault is copied beforehand because removal invalidates the reference.
    if (first.times > 0 && --first.times == 0)
        rFaults.removeFirst();
    return true;
}

} // namespace Vek
