/*
 * Sends flash writes, relocations and memory reads to the device over a TCP socket and hands back
 * what the reads return. Everything sent passes slotWriteSocket, which writes it at once when idle
 * and queues it otherwise. Writes and relocations release the connection themselves through
 * finishWrite, while a read waits for slotReadSocket to gather enough bytes for parseAndDispatch
 * to find a whole reply, which then leaves as signalMemoryRead. sendNext lets the oldest queued
 * message follow. createSocket has to come before connectToHost, which does nothing without a
 * socket. A disconnect or a reply timeout empties the queue.
 */
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"

#include "Tarn-40/firmware/tr40ResponseFirmware_ReadMemory.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_ReadMemory.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_RelocateFlash.h"
#include "Tarn-40/firmware/tr40TelegramFirmware_WriteFlash.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcUtilsLogStream.h"

#include <QTcpSocket>
#include <QTimer>

#include <limits>

namespace Vek {

namespace {

void traceBytes(const char* pLabel, const QByteArray& rBytes)
{
    (tcUtilsLogStream() << pLabel << ": ").hex(rBytes) << '\n';
}

// Reads what the socket has straight behind the buffer's bytes: a reply
// of 64 KiB comes in many pieces, and each would be one more copy.
void appendAvailable(QTcpSocket* pSocket, QByteArray& rBuffer)
{
    // Grows the buffer by what is available, reads into the new tail and trims it to what really
    // came. With 1000 bytes held and 500 available it grows to 1500; if read returns 300 it
    // shrinks to 1300 and the loop asks again. An error returns -1, which counts as 0, so the
    // earlier bytes stay as they were.
    for (qint64 available = pSocket->bytesAvailable(); available > 0; available = pSocket->bytesAvailable()) {
        const int size = rBuffer.size();
        rBuffer.resize(size + int(qMin<qint64>(available, std::numeric_limits<int>::max() - size)));
        const qint64 read = pSocket->read(rBuffer.data() + size, rBuffer.size() - size);
        rBuffer.resize(size + int(qMax<qint64>(read, 0)));
        if (read <= 0)
            break;
    }
}

const int StatusIncomplete = 2;
// Replies other than a memory read are small; a larger length is garbage.
const quint32 OtherReplyLimit = 4096;

} // namespace

tr4cManagerFirmwareProtocolTcp::tr4cManagerFirmwareProtocolTcp(QObject* parent)
    : QObject(parent), m_timerRaw(new QTimer(this)), m_timerConnection(new QTimer(this))
{
    // Lets the error type travel through queued signal connections, which need it known to the
    // meta-object system.
    qRegisterMetaType<QAbstractSocket::SocketError>();
    m_timerRaw->setSingleShot(true);
    m_timerRaw->setInterval(RawTimeout);
    connect(m_timerRaw, &QTimer::timeout, this, &tr4cManagerFirmwareProtocolTcp::slotTimeoutRaw);
    m_timerConnection->setSingleShot(true);
    m_timerConnection->setInterval(DefaultConnectionTimeout);
    connect(m_timerConnection, &QTimer::timeout, this, &tr4cManagerFirmwareProtocolTcp::slotTimeoutConnection);
}

bool tr4cManagerFirmwareProtocolTcp::createSocket()
{
    return createSocket(new QTcpSocket(this));
}

bool tr4cManagerFirmwareProtocolTcp::createSocket(QTcpSocket* pSocket)
{
    if (!pSocket)
        return false;
    // deleteLater keeps the old socket valid until control is back in the event loop, so it can be
    // replaced from a slot that one of its own signals called.
    if (m_socket)
        m_socket->deleteLater();
    pSocket->setParent(this);
    m_socket = pSocket;
    connect(m_socket, &QTcpSocket::readyRead, this, &tr4cManagerFirmwareProtocolTcp::slotReadSocket);
    connect(m_socket, &QTcpSocket::connected, this, &tr4cManagerFirmwareProtocolTcp::slotConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &tr4cManagerFirmwareProtocolTcp::slotDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &tr4cManagerFirmwareProtocolTcp::slotSocketError);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &tr4cManagerFirmwareProtocolTcp::slotSocketBytesWritten);
    return m_socket != nullptr;
}

QTcpSocket* tr4cManagerFirmwareProtocolTcp::socket() const
{
    return m_socket;
}

void tr4cManagerFirmwareProtocolTcp::connectToHost(const QHostAddress& rAddress, int iPort)
{
    if (!m_socket)
        return;
    m_address = rAddress;
    m_port = iPort;
    m_socket->connectToHost(rAddress, quint16(iPort), QIODevice::ReadWrite);
}

void tr4cManagerFirmwareProtocolTcp::disconnectFromHost()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

int tr4cManagerFirmwareProtocolTcp::connectionTimeout() const
{
    return m_timerConnection->interval();
}

void tr4cManagerFirmwareProtocolTcp::setConnectionTimeout(int iMilliseconds)
{
    m_timerConnection->setInterval(iMilliseconds);
}

void tr4cManagerFirmwareProtocolTcp::readMemory(quint32 iAddress, quint32 iLength)
{
    // Only starts the read: the data comes later through signalMemoryRead, and while another
    // message is in flight the request waits in the queue.
    tr40TelegramFirmware_ReadMemory message(iAddress, iLength);
    slotWriteSocket(tr40TelegramFirmware::ReadMemory, message.serialize());
}

void tr4cManagerFirmwareProtocolTcp::writeFlash(quint32 iAddress, quint32 iLength, quint32 iFlag, const QByteArray& rData)
{
    tr40TelegramFirmware_WriteFlash message;
    message.setAddress(iAddress);
    message.setFlag(iFlag);
    message.setLength(iLength);
    message.setData(rData);
    // Serialized once and cut at HeadSize, so both writes together carry exactly the bytes of one
    // message. The finishWrite between them clears m_busy; without it the data part would be
    // queued behind its own head instead of being written.
    const QByteArray bytes = message.serialize();
    slotWriteSocket(tr40TelegramFirmware::WriteFlash, bytes.left(tr40TelegramFirmware_WriteFlash::HeadSize));
    finishWrite();
    slotWriteSocket(tr40TelegramFirmware::WriteFlash, bytes.mid(tr40TelegramFirmware_WriteFlash::HeadSize));
    finishWrite();
}

void tr4cManagerFirmwareProtocolTcp::relocateFlash(quint32 iSource, quint32 iSize, quint32 iFlag, quint32 iDestination)
{
    tr4cFirmwareRelocateBlock block;
    block.setSource(iSource);
    block.setDestination(iDestination);
    block.setSize(iSize);
    block.setFlag(iFlag);
    tr40TelegramFirmware_RelocateFlash message;
    message.appendBlock(block);
    slotWriteSocket(tr40TelegramFirmware::RelocateFlash, message.serialize());
    finishWrite();
}

void tr4cManagerFirmwareProtocolTcp::finishWrite()
{
    // No reply follows: the message is done once its bytes have left.
    if (m_socket) {
        // flush passes on what the system takes without blocking. Only a remainder is waited for,
        // and that blocks the calling thread for up to m_flushTimeout milliseconds.
        m_socket->flush();
        if (m_socket->bytesToWrite() > 0)
            m_socket->waitForBytesWritten(m_flushTimeout);
    }
    m_busy = false;
    sendNext();
}

void tr4cManagerFirmwareProtocolTcp::sendNext()
{
    if (m_busy || m_queue.isEmpty())
        return;
    // One message per call, oldest first. slotWriteSocket sets m_busy again, so the rest of the
    // queue stays until this message is done.
    const auto next = m_queue.takeFirst();
    slotWriteSocket(next.first, next.second);
}

void tr4cManagerFirmwareProtocolTcp::slotWriteSocket(tr40TelegramFirmware::Message eMessage, const QByteArray& rPackage)
{
    if (m_busy) {
        m_queue.append(qMakePair(eMessage, rPackage));
        traceBytes("buffer", rPackage);
        return;
    }
    m_busy = true;
    m_currentPackage = rPackage;
    m_currentMessage = eMessage;
    // Taken from the package and not from readMemory's argument, because a request may have been
    // queued: the length must belong to the read now going out, not to the one asked for last. The
    // offset skips the header and one four-byte word.
    if (eMessage == tr40TelegramFirmware::ReadMemory)
        m_requestedLength = tr40TelegramFirmware::readLE32(rPackage, tr40TelegramFirmware::HeaderSize + 4);
    m_raw = false;
    if (m_socket)
        m_socket->write(rPackage);
    traceBytes("write", rPackage);
    m_timerConnection->start();
}

void tr4cManagerFirmwareProtocolTcp::slotReadSocket()
{
    // Any arriving bytes stop the wait. An incomplete reply starts it again below, so the timeout
    // measures silence between pieces and not the length of the whole transfer.
    m_timerConnection->stop();
    if (!m_socket)
        return;
    appendAvailable(m_socket, m_buffer);
    if (m_raw) {
        m_timerRaw->start();
        return;
    }
    m_replyReady = false;
    m_unexpectedRead = false;
    if (parseAndDispatch() == StatusIncomplete) {
        // Still waiting for the rest of a reply.
        if (m_busy)
            m_timerConnection->start();
        return;
    }
    m_buffer.clear();
    if (m_unexpectedRead) {
        // Read data nobody asked for: the device is out of step with what
        // was sent, so nothing more it says can be matched.
        TC_WARNING() << "memory read reply with no read in flight; closing the firmware connection";
        m_unexpectedRead = false;
        // disconnectFromHost leaves the queue alone, so it is emptied first; otherwise its
        // messages could still follow on a connection that is out of step.
        m_queue.clear();
        m_busy = false;
        disconnectFromHost();
        return;
    }
    // Has to be worked out before m_busy is cleared, since readInFlight depends on it. It is true
    // when the reply just completed was some other message while a read was waiting.
    const bool readOwed = readInFlight() && !m_replyReady;
    m_busy = false;
    // Free before the reply is handed on: what its receiver sends goes out
    // at once, ahead of a disconnect it may ask for.
    if (m_replyReady) {
        m_replyReady = false;
        emit signalMemoryRead(m_reply);
        m_reply.clear();
    }
    sendNext();
    // Another reply freed the read; its own is still owed, and without the
    // timer nothing would end the wait for it.
    if (readOwed && !m_busy)
        m_timerConnection->start();
}

bool tr4cManagerFirmwareProtocolTcp::readInFlight() const
{
    // m_currentMessage keeps its value after a message is done, so it says something about the
    // present only together with m_busy.
    return m_busy && m_currentMessage == tr40TelegramFirmware::ReadMemory;
}

int tr4cManagerFirmwareProtocolTcp::parseAndDispatch()
{
    tr40TelegramFirmware header;
    // Any status but Ok counts as a header that is not all there yet. The bytes stay in m_buffer,
    // and while a message is in flight the connection timer limits the wait.
    if (header.parse(m_buffer) != tr40TelegramFirmware::Status_Ok)
        return StatusIncomplete;
    TC_DEBUG("firmware.verbose") << "version:" << header.version() << "type:" << header.type()
                                 << "message:" << header.message() << "payload:" << header.payloadLength();

    const bool memoryRead = header.type() == tr40TelegramFirmware::Type_Reply
                            && header.message() == tr40TelegramFirmware::ReadMemory;
    // The announced length is compared with the whole buffer, header included. A length of 100
    // with 60 bytes received waits for more; a length of 1000000 is above OtherReplyLimit, so the
    // reply counts as finished at once and the caller clears the buffer.
    if (!memoryRead) {
        // Dropped once whole; an absurd length is not waited for.
        if (header.payloadLength() <= OtherReplyLimit && quint32(m_buffer.size()) < header.payloadLength())
            return StatusIncomplete;
        return tr40TelegramFirmware::Status_Ok;
    }

    // Decided from the header alone, before any size is looked at, so that data nobody asked for
    // is not waited for.
    if (!readInFlight()) {
        m_unexpectedRead = true;
        return tr40TelegramFirmware::Status_Ok;
    }

    // Complete means header, result, size and the data, padded to the
    // smallest reply; the length word is read either way the device fills
    // it, so only a value beyond what was asked counts as damage.
    const int dataOffset = tr40ResponseFirmware_ReadMemory::DataOffset;
    if (m_buffer.size() < dataOffset)
        return StatusIncomplete;
    const quint32 size = tr40TelegramFirmware::readLE32(m_buffer, 12);
    // Computed in 64 bits so that adding the offset to a large requested length cannot wrap. After
    // a request for 65536 bytes, a size word of 65536 passes and 65537 is malformed; the length
    // word may reach DataOffset + 65536, or ReplyMinimumSize if that is larger.
    const quint64 allowed = qMax<quint64>(quint64(dataOffset) + m_requestedLength,
                                          quint64(tr40TelegramFirmware::ReplyMinimumSize));
    if (size > m_requestedLength || header.payloadLength() > allowed) {
        TC_WARNING() << "malformed memory read reply: size" << size << "length" << header.payloadLength()
                     << "asked" << m_requestedLength;
        // An empty reply stands for a damaged one. It is still marked ready, so the receiver gets
        // an answer and the read ends instead of running into the timeout.
        m_reply.clear();
        m_replyReady = true;
        return tr40TelegramFirmware::Status_Ok;
    }
    // Uses the size the device reports, which may be smaller than what was asked. With a size of 0
    // the reply is complete at the larger of DataOffset and ReplyMinimumSize, so the padding of a
    // short reply is awaited too.
    const quint64 needed = qMax<quint64>(quint64(dataOffset) + size, quint64(tr40TelegramFirmware::ReplyMinimumSize));
    if (quint64(m_buffer.size()) < needed)
        return StatusIncomplete;

    tr40ResponseFirmware_ReadMemory reply;
    // Only the bytes of this reply are parsed; anything received behind them is cut off.
    const int status = reply.parse(m_buffer.left(int(needed)));
    TC_DEBUG("firmware.verbose") << "result:" << reply.result() << "size:" << reply.size()
                                 << "data:" << reply.data().left(64).toHex();
    m_reply = status == tr40TelegramFirmware::Status_Ok ? reply.data() : QByteArray();
    m_replyReady = true;
    return tr40TelegramFirmware::Status_Ok;
}

void tr4cManagerFirmwareProtocolTcp::rawTransfer(tr40TelegramFirmware::Message, const QByteArray&) {}

void tr4cManagerFirmwareProtocolTcp::slotConnected()
{
    // Each message is complete when written; do not hold it back. The
    // option only sticks once the connection exists.
    if (m_socket)
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    emit signalConnected();
}

void tr4cManagerFirmwareProtocolTcp::slotDisconnected()
{
    // The next connection has to start idle: a leftover m_busy would queue its first message, and
    // leftover bytes would be taken for the start of its first reply. All of it is reset before
    // the signal, so a receiver already finds the idle state. A read cut off here gets no
    // signalMemoryRead.
    m_busy = false;
    m_raw = false;
    m_queue.clear();
    m_buffer.clear();
    m_timerConnection->stop();
    m_timerRaw->stop();
    emit signalDisconnected();
}

void tr4cManagerFirmwareProtocolTcp::slotTimeoutRaw()
{
    rawTransfer(m_currentMessage, m_buffer);
    m_buffer.clear();
    m_busy = false;
    sendNext();
}

void tr4cManagerFirmwareProtocolTcp::slotTimeoutConnection()
{
    TC_WARNING() << "no firmware reply within" << m_timerConnection->interval() << "ms";
    // Emptied before the disconnect so that nothing queued follows the message that got no answer.
    m_queue.clear();
    m_busy = false;
    disconnectFromHost();
}

void tr4cManagerFirmwareProtocolTcp::slotSocketBytesWritten(qint64 iBytes)
{
    TC_DEBUG("firmware.verbose") << "Socket bytes written:" << iBytes;
}

void tr4cManagerFirmwareProtocolTcp::slotSocketError(QAbstractSocket::SocketError)
{
    // A failed connect leaves "Connecting..." until the user cancels.
}

} // namespace Vek
