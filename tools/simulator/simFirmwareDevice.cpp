/*
 * Plays the firmware service of a device with a TCP server and a UDP socket, driven by the Qt
 * event loop. Bytes from TCP gather in a buffer per connection; readConnection() cuts whole
 * messages out of it, handleMessage() logs and carries them out, and sendReply() answers, changed
 * by a fault or slowed to the link rate. While a reply leaves in parts, the connection's holding
 * flag keeps later messages waiting, so replies stay in request order. Delayed steps look their
 * connection up by id again, because it may have closed meanwhile. start() resets the settings and
 * faults, so make them after it.
 */
#include "tools/simulator/simFirmwareDevice.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <cmath>

namespace Vek {

namespace {

// Same rule as the control side: only single hosts of 127.0.0.0/8 are
// answered.
bool isLoopbackHost(const QHostAddress& rAddress)
{
    // An IPv4 address wrapped in IPv6 form counts as IPv6 here and is turned away.
    if (rAddress.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 value = rAddress.toIPv4Address();
    return (value & 0xFF000000u) == 0x7F000000u && value != 0x7F000000u && value != 0x7FFFFFFFu;
}

QString origin(int iConnection)
{
    // Id 0 is free to stand for UDP because slotNewConnection() hands out ids from 1.
    return iConnection == 0 ? QStringLiteral("udp") : QStringLiteral("tcp#%1").arg(iConnection);
}

} // namespace

simFirmwareDevice::simFirmwareDevice(QObject* pParent)
    : QObject(pParent)
    , m_rebootTimer(new QTimer(this))
{
    // Queued connections can carry the log entry as a signal argument only once its type is
    // registered.
    qRegisterMetaType<Vek::simFirmwareLogEntry>();
    m_rebootTimer->setSingleShot(true);
    // Tests measure "back late" against this delay.
    m_rebootTimer->setTimerType(Qt::PreciseTimer);
    connect(m_rebootTimer, &QTimer::timeout, this, &simFirmwareDevice::slotRebootDone);
}

simFirmwareDevice::~simFirmwareDevice()
{
    // Takes the sockets down while the connection map still exists, rather than leaving them to
    // the base class, which deletes its children after the members are gone.
    stop();
}

bool simFirmwareDevice::start(const QHostAddress& rAddress, quint16 iTcpPort, quint16 iDiscoverPort)
{
    // Makes a second start() possible and cancels a reboot still pending from the run before.
    stop();
    m_error.clear();
    m_address = rAddress;
    m_memory.clear();
    m_log.clear();
    m_errors.clear();
    clearFaults();
    m_readCount = 0;
    m_lengthMode = simFirmwareMessage::LengthMode_HeaderIncluded;
    m_bootAddress = DefaultBootAddress;
    m_rebootDelay = DefaultRebootDelay;
    m_rebooting = false;
    m_rebootCount = 0;
    m_silent = false;
    m_linkRate = 0;
    m_bytesIn = 0;
    m_bytesOut = 0;
    m_lastRequester.clear();
    m_lastRequesterPort = 0;
    // The control side's MAC: 02:54:34:30 and the address's last two bytes.
    const quint32 value = rAddress.toIPv4Address();
    m_mac = QByteArray::fromHex("025434300000");
    m_mac[4] = char((value >> 8) & 0xFF);
    m_mac[5] = char(value & 0xFF);

    m_server = new QTcpServer(this);
    if (!m_server->listen(rAddress, iTcpPort)) {
        // The text has to be built before stop(), which deletes the server that holds the error.
        m_error = QStringLiteral("firmware TCP %1:%2: %3").arg(rAddress.toString()).arg(iTcpPort).arg(m_server->errorString());
        stop();
        return false;
    }
    // Asked from the server, since port 0 lets the system choose one; discoverReply() announces
    // this number.
    m_tcpPort = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, &simFirmwareDevice::slotNewConnection);

    // Shared: the application binds the same port on every address.
    m_udp = new QUdpSocket(this);
    if (!m_udp->bind(rAddress, iDiscoverPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        m_error = QStringLiteral("firmware UDP %1:%2: %3").arg(rAddress.toString()).arg(iDiscoverPort).arg(m_udp->errorString());
        // Also closes the TCP server that is already listening, so a failed start leaves neither
        // socket open.
        stop();
        return false;
    }
    m_discoverPort = iDiscoverPort;
    connect(m_udp, &QUdpSocket::readyRead, this, &simFirmwareDevice::slotReadDatagrams);
    return true;
}

void simFirmwareDevice::stop()
{
    m_rebootTimer->stop();
    const QList<int> ids = m_connections.keys();
    // The entry is removed and the signals are cut before abort(), which would otherwise run
    // dropConnection() through the disconnected signal. Stopping therefore emits no
    // signalConnectionClosed. The ids are copied first because the loop changes the map.
    for (int id : ids) {
        QTcpSocket* socket = m_connections.value(id).socket;
        m_connections.remove(id);
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    // Both members are QPointers and become null on deletion, so a repeated stop() does nothing
    // here and isRunning() turns false.
    for (QObject* object : std::initializer_list<QObject*>{m_server, m_udp}) {
        if (object) {
            object->disconnect(this);
            delete object;
        }
    }
}

bool simFirmwareDevice::isRunning() const
{
    return m_server && m_server->isListening();
}

QString simFirmwareDevice::errorString() const
{
    return m_error;
}

QHostAddress simFirmwareDevice::address() const
{
    return m_address;
}

quint16 simFirmwareDevice::tcpPort() const
{
    return m_tcpPort;
}

quint16 simFirmwareDevice::discoverPort() const
{
    return m_discoverPort;
}

void simFirmwareDevice::setMacAddress(const QByteArray& rMac)
{
    // Longer input is cut to six bytes; shorter input is kept as it is.
    m_mac = rMac.left(6);
}

QByteArray simFirmwareDevice::macAddress() const
{
    return m_mac;
}

simFirmwareMemory& simFirmwareDevice::memory()
{
    return m_memory;
}

void simFirmwareDevice::setLengthMode(simFirmwareMessage::LengthMode eMode)
{
    m_lengthMode = eMode;
}

simFirmwareMessage::LengthMode simFirmwareDevice::lengthMode() const
{
    return m_lengthMode;
}

void simFirmwareDevice::setBootAddress(quint32 iAddress)
{
    m_bootAddress = iAddress;
}

quint32 simFirmwareDevice::bootAddress() const
{
    return m_bootAddress;
}

void simFirmwareDevice::setRebootDelay(int iMilliseconds)
{
    // Read when a reboot starts, so a change during a reboot does not move the running timer.
    m_rebootDelay = iMilliseconds;
}

int simFirmwareDevice::rebootDelay() const
{
    return m_rebootDelay;
}

bool simFirmwareDevice::isRebooting() const
{
    return m_rebooting;
}

int simFirmwareDevice::rebootCount() const
{
    return m_rebootCount;
}

QList<simFirmwareLogEntry> simFirmwareDevice::requestLog() const
{
    return m_log;
}

void simFirmwareDevice::clearRequestLog()
{
    m_log.clear();
}

QStringList simFirmwareDevice::protocolErrors() const
{
    return m_errors;
}

void simFirmwareDevice::clearProtocolErrors()
{
    m_errors.clear();
}

QList<int> simFirmwareDevice::connections() const
{
    return m_connections.keys();
}

void simFirmwareDevice::closeConnections()
{
    // A socket that closes at once leaves the map while it is walked.
    QList<QPointer<QTcpSocket>> sockets;
    for (const Connection& connection : qAsConst(m_connections))
        sockets.append(connection.socket);
    // Bytes already written may still go out before the close. The entry leaves the map in
    // dropConnection() when the socket reports that it is disconnected.
    for (const QPointer<QTcpSocket>& socket : qAsConst(sockets))
        if (socket)
            socket->disconnectFromHost();
}

int simFirmwareDevice::readCount() const
{
    return m_readCount;
}

void simFirmwareDevice::injectReadFault(int iNth, const simFirmwareFault& rFault)
{
    // A second fault for the same number replaces the first. A number that readCount() has already
    // reached no longer fires.
    m_readFaults.insert(iNth, rFault);
}

void simFirmwareDevice::injectDiscoverFault(const simFirmwareFault& rFault, int iTimes)
{
    m_discoverFault = rFault;
    m_discoverFaultTimes = iTimes;
}

void simFirmwareDevice::clearFaults()
{
    m_readFaults.clear();
    m_discoverFault = simFirmwareFault();
    m_discoverFaultTimes = 0;
}

void simFirmwareDevice::setSilent(bool bSilent)
{
    m_silent = bSilent;
}

bool simFirmwareDevice::isSilent() const
{
    return m_silent;
}

void simFirmwareDevice::sendUnsolicited(const QByteArray& rBytes)
{
    // Goes straight to the sockets, past the silent flag and the link pace, and can land between
    // the parts of a reply. Connections from before a reboot are left out.
    for (const Connection& connection : qAsConst(m_connections)) {
        if (!connection.forgotten)
            connection.socket->write(rBytes);
    }
}

void simFirmwareDevice::slotNewConnection()
{
    // One signal may stand for several waiting connections. The server is checked on each turn
    // because a receiver of signalConnectionOpened may call stop().
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        // A rebooting device has no service to accept it.
        if (m_rebooting || !isLoopbackHost(socket->peerAddress())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The counter is not reset by start(), so a timer left from an earlier run cannot hit a
        // new connection that got the same id.
        const int id = ++m_lastConnection;
        // The server is the parent of the sockets it accepts; without this, deleting the server
        // would delete them too.
        socket->setParent(this);
        // Pieces of a split reply leave as separate segments.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // On a slow link the sender must feel it: unread bytes stay in the
        // kernel's buffers instead of this socket's.
        if (m_linkRate > 0)
            socket->setReadBufferSize(qMax<qint64>(4096, m_linkRate / 25));
        Connection connection;
        connection.socket = socket;
        m_connections.insert(id, connection);
        // The handlers capture the id, not the entry, so a late signal for a dropped connection
        // finds nothing and returns.
        connect(socket, &QTcpSocket::readyRead, this, [this, id]() { readConnection(id); });
        connect(socket, &QTcpSocket::disconnected, this, [this, id]() { dropConnection(id); });
        emit signalConnectionOpened(id);
    }
}

void simFirmwareDevice::dropConnection(int iId)
{
    auto it = m_connections.find(iId);
    if (it == m_connections.end())
        return;
    QTcpSocket* socket = it->socket;
    // The socket pointer is saved first because erasing invalidates the iterator. A repeated call
    // finds no entry, so the closed signal is emitted once per connection, and its receivers no
    // longer see the id in the map.
    m_connections.erase(it);
    socket->disconnect(this);
    socket->deleteLater();
    emit signalConnectionClosed(iId);
}

void simFirmwareDevice::readConnection(int iId)
{
    auto it = m_connections.find(iId);
    if (it == m_connections.end())
        return;
    // Bytes are collected even while a reply is held; they wait in the buffer until the call that
    // follows the last part.
    it->buffer.append(takeIncoming(iId));
    while (true) {
        // Looked up anew on each turn, because handling the previous message may have dropped the
        // connection or set holding.
        it = m_connections.find(iId);
        if (it == m_connections.end() || it->holding)
            return;
        simFirmwareMessage message;
        if (!message.decodeHeader(it->buffer))
            return;
        // Checked before the length is converted to int below; the limit of 16 MiB keeps the total
        // well within range.
        if (message.payloadLength > MaximumPayload) {
            // Nothing after this header can be framed: the device gives up.
            simFirmwareLogEntry entry;
            entry.connection = iId;
            entry.peer = it->socket->peerAddress();
            entry.peerPort = it->socket->peerPort();
            entry.message = message;
            entry.errors << QStringLiteral("%1: payload length %2 is more than the device takes; connection closed")
                                    .arg(simFirmwareMessage::codeName(message.code))
                                    .arg(message.payloadLength);
            record(entry);
            // abort() may already run dropConnection() through the disconnected signal, so the
            // iterator must not be used after it. The explicit call then finds no entry.
            it->socket->abort();
            dropConnection(iId);
            return;
        }
        const int total = simFirmwareMessage::HeaderSize + int(message.payloadLength);
        // An incomplete message stays in the buffer, header included, and is decoded again when
        // more bytes arrive.
        if (it->buffer.size() < total)
            return;
        message.payload = it->buffer.mid(simFirmwareMessage::HeaderSize, int(message.payloadLength));
        // Removed before it is handled, so a nested call cannot process the same message twice.
        it->buffer.remove(0, total);
        handleMessage(iId, message);
    }
}

void simFirmwareDevice::handleMessage(int iId, const simFirmwareMessage& rMessage)
{
    // A copy, because record() emits a signal whose receivers may change the map.
    const Connection connection = m_connections.value(iId);
    simFirmwareLogEntry entry;
    entry.connection = iId;
    entry.peer = connection.socket->peerAddress();
    entry.peerPort = connection.socket->peerPort();
    entry.message = rMessage;
    entry.errors = rMessage.requestErrors();
    if (rMessage.code == simFirmwareMessage::Code_Discover)
        entry.errors << QStringLiteral("Discover on the TCP connection");
    if (rMessage.code == simFirmwareMessage::Code_ReadMemory) {
        // Counted before the checks, so faulty and ignored reads also use up a number for
        // injectReadFault().
        ++m_readCount;
        if (rMessage.payloadWord(4) > MaximumPayload)
            entry.errors << QStringLiteral("ReadMemory: length %1 is more than the device reads at once").arg(rMessage.payloadWord(4));
    }
    if (connection.forgotten) {
        entry.ignored = true;
        record(entry);
        return;
    }
    record(entry);
    // One error is enough to keep the message away from the memory.
    const bool sound = entry.errors.isEmpty();

    switch (rMessage.code) {
    case simFirmwareMessage::Code_WriteFlash:
        if (sound)
            m_memory.write(entry.address(), entry.data());
        break;
    case simFirmwareMessage::Code_ReadMemory: {
        // Taking the fault removes it, so it strikes once, even when the request itself was
        // unsound.
        const simFirmwareFault fault = m_readFaults.take(m_readCount);
        // A request that could not be carried out still gets its reply, with
        // result 1 and no data, so that the peer is not left waiting.
        const simFirmwareMessage reply = sound ? simFirmwareMessage::readMemoryReply(0, m_memory.read(entry.address(), int(entry.length())), m_lengthMode)
                                               : simFirmwareMessage::readMemoryReply(1, QByteArray(), m_lengthMode);
        sendReply(iId, reply.encode(), fault);
        break;
    }
    case simFirmwareMessage::Code_RelocateFlash:
        if (sound) {
            bool boot = false;
            // The blocks are copied in list order, and the reboot waits until the last is done.
            // Only a destination equal to the boot address counts: with boot address 0, a copy to
            // 0x10000 starts no reboot.
            for (const simFirmwareMessage::Relocation& relocation : rMessage.relocations()) {
                m_memory.copy(relocation.source, relocation.destination, relocation.size);
                boot = boot || relocation.destination == m_bootAddress;
            }
            if (boot)
                startReboot();
        }
        break;
    default:
        break;
    }
}

void simFirmwareDevice::sendReply(int iId, QByteArray reply, const simFirmwareFault& rFault)
{
    // A silent device stops here, after the request has been logged and its fault taken.
    auto it = m_connections.find(iId);
    if (it == m_connections.end() || m_silent)
        return;
    QTcpSocket* socket = it->socket;
    switch (rFault.kind()) {
    case simFirmwareFault::Kind_Drop:
        return;
    // Unlike a dropped reply, this lasts until setSilent(false) or the next start().
    case simFirmwareFault::Kind_Silent:
        m_silent = true;
        return;
    case simFirmwareFault::Kind_Close:
        socket->disconnectFromHost();
        return;
    case simFirmwareFault::Kind_CorruptByte: {
        // A negative value picks the middle: with a data length of 256, byte 128 of the data is
        // hit. Inverting all its bits always changes it, 0x0F to 0xF0. A position past the end
        // leaves the reply whole.
        const int data = int(simFirmwareMessage::word(reply, 12));
        const int offset = rFault.value() < 0 ? data / 2 : rFault.value();
        const int at = simFirmwareMessage::ReadReplyDataOffset + offset;
        if (at < reply.size())
            reply[at] = char(~quint8(reply.at(at)));
        break;
    }
    case simFirmwareFault::Kind_WrongCode:
        // The code sits in bytes 2 and 3, low byte first: 0x0102 is written as 02 01.
        reply[2] = char(rFault.value() & 0xFF);
        reply[3] = char((rFault.value() >> 8) & 0xFF);
        break;
    case simFirmwareFault::Kind_Unsolicited:
        // Sent and flushed ahead of the real reply, which still follows below.
        socket->write(rFault.bytes().isEmpty() ? discoverReply() : rFault.bytes());
        socket->flush();
        break;
    case simFirmwareFault::Kind_Short:
        reply = reply.left(rFault.value());
        break;
    case simFirmwareFault::Kind_Split: {
        QList<QByteArray> pieces;
        // The division rounds down, so a remainder makes an extra piece: 10 bytes in 3 give 3, 3,
        // 3 and 1. The lower bound of 1 keeps the loop advancing when there are more pieces than
        // bytes.
        const int pieceSize = qMax(1, reply.size() / rFault.value());
        for (int at = 0; at < reply.size(); at += pieceSize)
            pieces.append(reply.mid(at, pieceSize));
        // Set before the first piece leaves, so readConnection() stops after this message. Split
        // replies keep their own delay and skip the link pace.
        it->holding = true;
        sendPieces(iId, pieces, rFault.delay());
        return;
    }
    case simFirmwareFault::Kind_None:
        break;
    }
    if (m_linkRate > 0) {
        it->holding = true;
        sendAtLinkRate(iId, reply);
        return;
    }
    writeOut(socket, reply);
}

void simFirmwareDevice::writeOut(QTcpSocket* pSocket, const QByteArray& rBytes)
{
    pSocket->write(rBytes);
    m_bytesOut += rBytes.size();
}

void simFirmwareDevice::setLinkRate(qint64 iBytesPerSecond)
{
    // The two times below are milliseconds on this clock, so restarting it means clearing them.
    // Connections accepted earlier keep their read buffer size.
    m_linkRate = qMax<qint64>(0, iBytesPerSecond);
    m_link.start();
    m_inFreeAt = 0;
    m_outFreeAt = 0;
}

qint64 simFirmwareDevice::linkRate() const
{
    return m_linkRate;
}

qint64 simFirmwareDevice::bytesReceived() const
{
    return m_bytesIn;
}

qint64 simFirmwareDevice::bytesSent() const
{
    return m_bytesOut;
}

QByteArray simFirmwareDevice::takeIncoming(int iId)
{
    // The caller has already made sure that the id exists.
    auto it = m_connections.find(iId);
    QTcpSocket* socket = it->socket;
    if (m_linkRate <= 0) {
        const QByteArray bytes = socket->readAll();
        m_bytesIn += bytes.size();
        return bytes;
    }
    const double now = double(m_link.nsecsElapsed()) / 1e6;
    // The link is still busy with the last slice: take nothing now and come back when it is free.
    if (now < m_inFreeAt) {
        scheduleRead(iId, m_inFreeAt - now);
        return QByteArray();
    }
    // A slice of 10 ms of the link per read keeps the pace even.
    const QByteArray bytes = socket->read(qMax<qint64>(1, m_linkRate / 100));
    m_bytesIn += bytes.size();
    // At 100000 bytes per second a slice is 1000 bytes and occupies the link for 10 ms. Counting
    // from now at the earliest means idle time is not saved up for a later burst.
    m_inFreeAt = qMax(now, m_inFreeAt) + double(bytes.size()) * 1000.0 / double(m_linkRate);
    // readyRead is not repeated for bytes that are already waiting, so the rest needs a timer of
    // its own.
    if (socket->bytesAvailable() > 0)
        scheduleRead(iId, m_inFreeAt - now);
    return bytes;
}

void simFirmwareDevice::scheduleRead(int iId, double dMilliseconds)
{
    auto it = m_connections.find(iId);
    if (it == m_connections.end() || it->readPending)
        return;
    // Keeps one timer per connection; otherwise each readyRead during the wait would add another.
    it->readPending = true;
    // Rounded up so that the timer is not set for a moment before the link is free.
    QTimer::singleShot(qMax(0, int(std::ceil(dMilliseconds))), Qt::PreciseTimer, this, [this, iId]() {
        auto pending = m_connections.find(iId);
        if (pending == m_connections.end())
            return;
        pending->readPending = false;
        readConnection(iId);
    });
}

void simFirmwareDevice::sendAtLinkRate(int iId, const QByteArray& rBytes)
{
    auto it = m_connections.find(iId);
    if (it == m_connections.end())
        return;
    const double now = double(m_link.nsecsElapsed()) / 1e6;
    // The time is shared by the connections, so replies that go out together divide the link
    // between them.
    if (now < m_outFreeAt) {
        QTimer::singleShot(qMax(0, int(std::ceil(m_outFreeAt - now))), Qt::PreciseTimer, this,
                           [this, iId, rBytes]() { sendAtLinkRate(iId, rBytes); });
        return;
    }
    const QByteArray slice = rBytes.left(int(qMax<qint64>(1, m_linkRate / 100)));
    writeOut(it->socket, slice);
    it->socket->flush();
    // At 1000000 bytes per second a reply of 25000 bytes leaves as 10000, 10000 and 5000, taking
    // 10, 10 and 5 ms of the link.
    m_outFreeAt = qMax(now, m_outFreeAt) + double(slice.size()) * 1000.0 / double(m_linkRate);
    if (slice.size() < rBytes.size()) {
        // The link has just been marked busy, so this call normally just sets the timer for the
        // rest.
        sendAtLinkRate(iId, rBytes.mid(slice.size()));
        return;
    }
    // The whole reply is out: messages that arrived meanwhile are next.
    it->holding = false;
    // Run from the event loop because this function may itself have been called from within
    // readConnection().
    QTimer::singleShot(0, this, [this, iId]() { readConnection(iId); });
}

void simFirmwareDevice::sendPieces(int iId, const QList<QByteArray>& rPieces, int iDelay)
{
    auto it = m_connections.find(iId);
    if (it == m_connections.end())
        return;
    QList<QByteArray> rest = rPieces;
    if (!rest.isEmpty()) {
        it->socket->write(rest.takeFirst());
        // Pushes the piece out now, so that it does not merge with the next one.
        it->socket->flush();
    }
    if (!rest.isEmpty()) {
        // The timer carries its own copy of the remaining pieces; if the connection closes first,
        // they are dropped.
        QTimer::singleShot(iDelay, this, [this, iId, rest, iDelay]() { sendPieces(iId, rest, iDelay); });
        return;
    }
    // The whole reply is out: messages that arrived meanwhile are next.
    it->holding = false;
    QTimer::singleShot(0, this, [this, iId]() { readConnection(iId); });
}

void simFirmwareDevice::slotReadDatagrams()
{
    while (m_udp && m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp->receiveDatagram();
        // Without a sender port there is nowhere to send a reply.
        if (datagram.senderPort() > 0)
            handleDatagram(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

void simFirmwareDevice::handleDatagram(const QByteArray& rDatagram, const QHostAddress& rSender, quint16 iSenderPort)
{
    // A datagram from the device's own address and discover port is skipped, so it does not answer
    // itself.
    if (!isLoopbackHost(rSender) || (rSender == m_address && iSenderPort == m_discoverPort))
        return;
    simFirmwareLogEntry entry;
    entry.connection = 0;
    entry.peer = rSender;
    entry.peerPort = iSenderPort;
    if (!entry.message.decodeHeader(rDatagram)) {
        // Code 0 marks the entry as undecoded, and the raw bytes are kept as payload for the log.
        entry.message.code = 0;
        entry.errors << QStringLiteral("datagram of %1 bytes, shorter than a header").arg(rDatagram.size());
        entry.message.payload = rDatagram;
    } else {
        // A datagram is one whole message, so everything after the header is payload and nothing
        // is buffered.
        entry.message.payload = rDatagram.mid(simFirmwareMessage::HeaderSize);
        entry.errors = entry.message.requestErrors();
        if (entry.message.code != simFirmwareMessage::Code_Discover)
            entry.errors << QStringLiteral("%1 over UDP").arg(simFirmwareMessage::codeName(entry.message.code));
    }
    entry.ignored = m_rebooting;
    record(entry);
    if (!entry.errors.isEmpty() || m_rebooting)
        return;

    // Remembered before the silent check and the faults, because slotRebootDone() announces the
    // device to this peer even if it got no reply. Faulty requests and those during a reboot do
    // not change it.
    m_lastRequester = rSender;
    m_lastRequesterPort = iSenderPort;
    if (m_silent)
        return;
    simFirmwareFault fault;
    // A positive count runs down, 2 to 1 to 0, and then clears the fault; a negative one stays. A
    // silent device returns earlier and uses up none.
    if (m_discoverFaultTimes != 0) {
        fault = m_discoverFault;
        if (m_discoverFaultTimes > 0 && --m_discoverFaultTimes == 0)
            m_discoverFault = simFirmwareFault();
    }
    QByteArray reply = discoverReply();
    switch (fault.kind()) {
    case simFirmwareFault::Kind_Drop:
        return;
    case simFirmwareFault::Kind_Silent:
        m_silent = true;
        return;
    case simFirmwareFault::Kind_Short:
        reply = reply.left(fault.value());
        break;
    case simFirmwareFault::Kind_WrongCode:
        reply[2] = char(fault.value() & 0xFF);
        reply[3] = char((fault.value() >> 8) & 0xFF);
        break;
    // The other kinds have no effect on a datagram; the normal reply is sent.
    default:
        break;
    }
    m_udp->writeDatagram(reply, rSender, iSenderPort);
}

void simFirmwareDevice::record(simFirmwareLogEntry& rEntry)
{
    rEntry.time = QDateTime::currentDateTime();
    for (const QString& error : qAsConst(rEntry.errors))
        m_errors.append(QStringLiteral("%1: %2").arg(origin(rEntry.connection), error));
    // Logged before the signal, so receivers already find the entry in requestLog() and its errors
    // in protocolErrors().
    m_log.append(rEntry);
    emit signalRequest(rEntry);
}

void simFirmwareDevice::startReboot()
{
    m_rebooting = true;
    // The sockets stay open, so the peer sees a connection that no longer answers. The flag is not
    // taken back after the reboot; the peer has to connect again.
    for (Connection& connection : m_connections)
        connection.forgotten = true;
    emit signalRebootStarted();
    // With a negative delay no timer runs and the device stays in its reboot until the next
    // start().
    if (m_rebootDelay >= 0)
        m_rebootTimer->start(m_rebootDelay);
}

void simFirmwareDevice::slotRebootDone()
{
    // Cleared before the announcement and the signal, so a peer or receiver that reacts at once
    // meets a running device.
    m_rebooting = false;
    ++m_rebootCount;
    // Port 0 means that no valid discover request has come since start(), so there is nobody to
    // tell.
    if (m_udp && !m_silent && m_lastRequesterPort != 0)
        m_udp->writeDatagram(discoverReply(), m_lastRequester, m_lastRequesterPort);
    emit signalRebooted();
}

QByteArray simFirmwareDevice::discoverReply() const
{
    // Built anew for each use, so it carries the current port, MAC address and length mode.
    return simFirmwareMessage::discoverReply(m_tcpPort, m_mac, m_lengthMode).encode();
}

} // namespace Vek
