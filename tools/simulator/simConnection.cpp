/*
 * Turns the byte stream of one TCP peer into a strict sequence of requests and timed answers.
 * Received bytes collect in m_buffer, processBuffer() cuts one envelope at a time, and
 * handleEnvelope() lets simControlHandler work out the reply, bends it if a fault is due, and
 * stores it as a plan of steps. advance() writes that plan, leaving through a timer whenever it
 * must wait and coming back through slotResume(). m_busy holds back the next envelope until the
 * plan is done, and m_closing ends both loops for good.
 */
#include "tools/simulator/simConnection.h"

#include "tools/simulator/simControlFrame.h"
#include "tools/simulator/simControlHandler.h"
#include "tools/simulator/simDevice.h"
#include "tools/simulator/simPicture.h"

#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace Vek {

namespace {

// More unanswered bytes than this and the device gives up on the peer.
constexpr int MaximumBuffer = 1 << 20;

constexpr qint64 NanosecondsPerMillisecond = 1000000;
// The last 0.2 ms before the deadline are spent spinning, as a sleep could overrun them.
constexpr qint64 SpinNanoseconds = 200000;

QByteArray joined(const QList<QByteArray>& rPieces)
{
    QByteArray all;
    for (const QByteArray& piece : rPieces)
        all.append(piece);
    return all;
}

} // namespace

simConnection::simConnection(int iId, QTcpSocket* pSocket, simDevice* pDevice)
    : QObject(pDevice)
    , m_id(iId)
    , m_socket(pSocket)
    , m_device(pDevice)
    , m_flags(simDeviceState::Area_Count, false)
{
    // The socket becomes a child of the connection and is destroyed with it.
    m_socket->setParent(this);
    // Pieces of a split answer leave as separate segments.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &simConnection::slotReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &simConnection::slotDisconnected);
}

int simConnection::id() const
{
    return m_id;
}

// A flag stays set until a status request on this connection reads and clears it. Area 0 and
// numbers outside the list are ignored.
void simConnection::raise(const QSet<int>& rAreas)
{
    for (int area : rAreas) {
        if (area > 0 && area < m_flags.size())
            m_flags[area] = true;
    }
}

// The socket still sends what was written before it disconnects; slotDisconnected() then reports
// the end.
void simConnection::close()
{
    m_closing = true;
    m_plan.clear();
    m_socket->disconnectFromHost();
}

// The socket's signals are cut before abort(), so slotDisconnected() does not run and signalClosed
// is not emitted from here. A caller that needs the signal emits it itself, as slotReadyRead()
// does.
void simConnection::shutdown()
{
    m_closing = true;
    m_plan.clear();
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
}

void simConnection::slotReadyRead()
{
    m_buffer.append(m_socket->readAll());
    // Requests that wait behind a slow answer count too, since they stay in the buffer while
    // m_busy is set.
    if (m_buffer.size() > MaximumBuffer) {
        shutdown();
        emit signalClosed(m_id);
        return;
    }
    processBuffer();
}

void simConnection::slotDisconnected()
{
    m_closing = true;
    m_plan.clear();
    emit signalClosed(m_id);
}

void simConnection::slotResume()
{
    advance();
    // advance() may have started another timer, in which case the answer is still under way and
    // the next request has to wait.
    if (!m_busy)
        processBuffer();
}

void simConnection::processBuffer()
{
    while (!m_busy && !m_closing) {
        const int length = simControlFrame::envelopeLength(m_buffer);
        if (length < 0)
            return;
        // A length field below 2 cannot count itself; the two bytes are
        // taken as an envelope without a telegram.
        const int size = qMax(length, 2);
        // An incomplete envelope stays in the buffer until more arrives: with 00 06 and two
        // further bytes, two are still missing.
        if (m_buffer.size() < size)
            return;
        const QByteArray envelope = m_buffer.left(size);
        m_buffer.remove(0, size);
        handleEnvelope(envelope);
    }
}

void simConnection::handleEnvelope(const QByteArray& rEnvelope)
{
    // The latency runs from the request, the device's own work within it.
    m_due = QDeadlineTimer(m_device->latency(), Qt::PreciseTimer);
    const QByteArray package = rEnvelope.mid(2);
    simControlFrame request;
    const int status = request.parse(package);

    simRequestLogEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.connection = m_id;
    entry.peer = m_socket->peerAddress();
    entry.peerPort = m_socket->peerPort();
    if (status == simControlFrame::Status_Ok) {
        entry.command = request.command();
        entry.parameters = request.parameters();
    } else if (package.size() >= 3 && quint8(package.at(0)) == 0xAA) {
        // A telegram with a wrong size or checksum still shows its command byte, so the log and
        // takeFault() can go by it.
        entry.command = quint8(package.at(2));
    }
    entry.raw = rEnvelope;
    m_device->logRequest(entry);

    const simFault fault = m_device->takeFault(entry.command);
    const simFault::Kind kind = fault.kind();
    // m_busy is still false here, so processBuffer() goes straight on to the next request.
    if (kind == simFault::Kind_NoAnswer)
        return;

    simControlHandler::Reply reply;
    // The handler is not run for a forced error, so such a request leaves the device state as it
    // was.
    if (status != simControlFrame::Status_Ok || kind == simFault::Kind_ErrorAnswer) {
        reply.telegram = simControlHandler::error();
    } else {
        simControlHandler handler(m_device->state(), m_flags);
        reply = handler.handle(request);
        m_device->raiseAreas(reply.changedAreas);
    }

    QList<Step> steps;
    if (reply.picture) {
        QList<QByteArray> chunks = simPicture::chunks(reply.pictureData, reply.chunkSize);
        if (kind == simFault::Kind_HugeChunkLength)
            chunks[0].replace(0, 4, simPicture::chunkHeader(fault.chunkLength(), 0).left(4));
        for (int i = 0; i < chunks.size(); ++i) {
            Step step;
            step.bytes = chunks.at(i);
            // Chunks count from 0: with afterChunks() at 2, the pause comes before the third one.
            if (kind == simFault::Kind_RawGap && i == fault.afterChunks())
                step.delay = fault.delay();
            steps.append(step);
        }
    } else {
        QByteArray frame = reply.telegram.serialize();
        // Adding one wraps FF to 00, so the byte is wrong whatever the checksum was.
        if (kind == simFault::Kind_WrongChecksum)
            frame[frame.size() - 1] = char(quint8(frame.at(frame.size() - 1)) + 1);
        Step step;
        step.bytes = simControlFrame::envelope(frame);
        steps.append(step);
    }

    QList<QByteArray> pieces;
    for (const Step& step : qAsConst(steps))
        pieces.append(step.bytes);
    switch (kind) {
    case simFault::Kind_PartialAnswer:
    case simFault::Kind_CloseMidAnswer: {
        const QByteArray all = joined(pieces);
        Step step;
        step.bytes = all.left(fault.cutLength(all.size()));
        step.close = kind == simFault::Kind_CloseMidAnswer;
        steps = { step };
        break;
    }
    case simFault::Kind_SplitAnswer: {
        const QByteArray all = joined(pieces);
        // There are never more pieces than bytes, so none is empty. Ten bytes in three pieces are
        // cut at 3 and 6, giving 3, 3 and 4 bytes.
        const int count = qMin(fault.pieces(), all.size());
        steps.clear();
        for (int i = 0; i < count; ++i) {
            const int from = all.size() * i / count;
            const int to = all.size() * (i + 1) / count;
            Step step;
            step.bytes = all.mid(from, to - from);
            step.delay = i > 0 ? fault.delay() : 0;
            steps.append(step);
        }
        break;
    }
    case simFault::Kind_ExtraFrame:
        if (fault.delay() > 0) {
            Step step;
            step.bytes = fault.extra();
            step.delay = fault.delay();
            steps.append(step);
        } else {
            steps.last().bytes.append(fault.extra());
        }
        break;
    default:
        break;
    }

    m_plan = steps;
    m_busy = true;
    advance();
}

// With 5.4 ms left, a 4 ms timer is set; the resumed call finds about 1.4 ms, sleeps 1.2 ms and
// spins for the rest.
void simConnection::advance()
{
    // Timers and sleeps wake late, by up to a millisecond: a timer wakes the
    // device a millisecond early, a sleep takes it close to the time and the
    // last fraction is waited out.
    const qint64 left = m_due.remainingTimeNSecs();
    if (left > 0 && !m_closing) {
        if (left >= 2 * NanosecondsPerMillisecond) {
            QTimer::singleShot(int(left / NanosecondsPerMillisecond) - 1, Qt::PreciseTimer, this,
                               &simConnection::slotResume);
            return;
        }
        const qint64 sleep = left - SpinNanoseconds;
        if (sleep > 0)
            QThread::usleep(sleep / 1000);
        while (!m_due.hasExpired()) {
        }
    }
    while (!m_plan.isEmpty() && !m_closing) {
        Step& next = m_plan.first();
        if (next.delay > 0) {
            const int delay = next.delay;
            // Cleared before the timer starts, so the resumed call sends the step instead of
            // waiting again.
            next.delay = 0;
            QTimer::singleShot(delay, Qt::PreciseTimer, this, &simConnection::slotResume);
            return;
        }
        const Step step = m_plan.takeFirst();
        m_socket->write(step.bytes);
        // Flushing hands the bytes over now; otherwise Qt could join them with the next step.
        m_socket->flush();
        if (step.close) {
            close();
            return;
        }
    }
    m_plan.clear();
    m_busy = false;
}

} // namespace Vek
