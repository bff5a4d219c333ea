/*
 * Feeds a program's socket code from memory and drives its event loop. Bytes given to send() wait
 * in m_incoming until the readyRead handler takes them through readData(), and what the program
 * writes gathers in m_written until takeWritten(). closeByPeer() and close() both end in
 * disconnectFromHost(), which announces the end once. The dispatcher keeps its timers in one
 * vector; processEvents() delivers posted events first, then due timers one by one.
 */
#include "fuzz/vekFuzzSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <cstring>

namespace Vek {

vekFuzzSocket::vekFuzzSocket(QObject* pParent) : QTcpSocket(pParent)
{
    setSocketState(QAbstractSocket::ConnectedState);
    // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so bytesAvailable()
    // can count m_incoming alone.
    setOpenMode(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void vekFuzzSocket::send(const QByteArray& rBytes)
{
    send(rBytes.constData(), rBytes.size());
}

void vekFuzzSocket::send(const char* pData, int iSize)
{
    if (state() != QAbstractSocket::ConnectedState || iSize <= 0)
        return;
    // Bytes the handler leaves unread stay in front: after 10 sent and 4 read, sending 5 more
    // makes 11 available.
    m_incoming.append(pData, iSize);
    emit readyRead();
    runQueued();
}

void vekFuzzSocket::closeByPeer()
{
    if (state() == QAbstractSocket::UnconnectedState)
        return;
    setSocketError(QAbstractSocket::RemoteHostClosedError);
    emit errorOccurred(QAbstractSocket::RemoteHostClosedError);
    emit readChannelFinished();
    // If a handler of the signals above has already disconnected, this returns at once and
    // disconnected() is not sent twice.
    disconnectFromHost();
    runQueued();
}

QByteArray vekFuzzSocket::takeWritten()
{
    QByteArray bytes;
    bytes.swap(m_written);
    return bytes;
}

qint64 vekFuzzSocket::bytesAvailable() const
{
    return m_incoming.size();
}

qint64 vekFuzzSocket::size() const
{
    // QIODevice moves pos() on with each read, so the sum holds steady while reading: 10 bytes
    // sent and 4 read give 4 + 6 = 10.
    return pos() + m_incoming.size();
}

void vekFuzzSocket::disconnectFromHost()
{
    if (state() == QAbstractSocket::UnconnectedState)
        return;
    setSocketState(QAbstractSocket::ClosingState);
    emit stateChanged(QAbstractSocket::ClosingState);
    // The state is final before disconnected() goes out, so a handler that disconnects again does
    // nothing. m_incoming is kept, and unread bytes can still be read.
    setSocketState(QAbstractSocket::UnconnectedState);
    emit stateChanged(QAbstractSocket::UnconnectedState);
    emit disconnected();
}

void vekFuzzSocket::close()
{
    disconnectFromHost();
    m_incoming.clear();
    QIODevice::close();
}

qint64 vekFuzzSocket::readData(char* pData, qint64 iMaximum)
{
    const int count = int(qMin<qint64>(iMaximum, m_incoming.size()));
    // 0 means nothing yet, -1 means the stream has ended; after a disconnect the remaining bytes
    // are handed out first.
    if (count == 0)
        return state() == QAbstractSocket::ConnectedState ? 0 : -1;
    std::memcpy(pData, m_incoming.constData(), size_t(count));
    m_incoming.remove(0, count);
    return count;
}

qint64 vekFuzzSocket::readLineData(char* pData, qint64 iMaximum)
{
    return QIODevice::readLineData(pData, iMaximum);
}

qint64 vekFuzzSocket::writeData(const char* pData, qint64 iSize)
{
    if (state() != QAbstractSocket::ConnectedState)
        return -1;
    m_written.append(pData, int(iSize));
    return iSize;
}

void vekFuzzSocket::runQueued()
{
    QCoreApplication::sendPostedEvents();
    // The plain call can leave deferred deletes in the queue; naming the type delivers them, after
    // the queued calls have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Constant-initialised, so it is set before any static initialiser calls request() and cannot
// overwrite that request later.
bool s_quietRequested = false;

qint64 now()
{
    return QDeadlineTimer::current().deadline();
}

} // namespace

void vekFuzzQuietDispatcher::install()
{
    QCoreApplication::setEventDispatcher(new vekFuzzQuietDispatcher);
}

bool vekFuzzQuietDispatcher::isRequested()
{
    return s_quietRequested;
}

bool vekFuzzQuietDispatcher::request()
{
    s_quietRequested = true;
    return true;
}

bool vekFuzzQuietDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    emit awake();
    QCoreApplication::sendPostedEvents();
    bool handled = false;
    for (;;) {
        const qint64 time = now();
        // Each pass sends one due timer: its handler may start or stop any.
        auto due = std::find_if(m_timers.begin(), m_timers.end(), [time](const Timer& t) { return t.due <= time; });
        if (due == m_timers.end())
            break;
        // Set before the event goes out, as the handler may change m_timers and make this iterator
        // invalid. Missed ticks are dropped: interval 10, due at 100 but served at 137, is next
        // due at 147. The minimum of 1 keeps a zero interval from being due again within the same
        // millisecond.
        due->due = time + qMax(due->interval, 1);
        QTimerEvent event(due->id);
        QCoreApplication::sendEvent(due->object, &event);
        handled = true;
        // One timer ends a waiting round, so QEventLoop::exec() can notice an exit request between
        // timers.
        if (flags & QEventLoop::WaitForMoreEvents)
            break;
    }
    if (!handled && (flags & QEventLoop::WaitForMoreEvents) && !m_timers.empty()) {
        // Nothing else can happen here: wait for the next timer.
        qint64 next = m_timers.front().due;
        for (const Timer& t : m_timers)
            next = qMin(next, t.due);
        // With timers due at 120 and 105 and the clock at 100, this sleeps 5 ms; the next round
        // sends the timer.
        const qint64 wait = next - now();
        if (wait > 0)
            QThread::msleep(quint64(wait));
    }
    return handled;
}

bool vekFuzzQuietDispatcher::hasPendingEvents()
{
    return false;
}

void vekFuzzQuietDispatcher::registerSocketNotifier(QSocketNotifier*)
{
    qFatal("a target with the quiet event loop watches a real socket");
}

// Nothing to undo, since registering a notifier ends the process.
void vekFuzzQuietDispatcher::unregisterSocketNotifier(QSocketNotifier*) {}

void vekFuzzQuietDispatcher::registerTimer(int iTimerId, int iInterval, Qt::TimerType eType, QObject* pObject)
{
    m_timers.push_back({iTimerId, iInterval, eType, pObject, now() + iInterval});
}

bool vekFuzzQuietDispatcher::unregisterTimer(int iTimerId)
{
    const auto it = std::find_if(m_timers.begin(), m_timers.end(), [iTimerId](const Timer& t) { return t.id == iTimerId; });
    if (it == m_timers.end())
        return false;
    m_timers.erase(it);
    return true;
}

bool vekFuzzQuietDispatcher::unregisterTimers(QObject* pObject)
{
    const auto end = std::remove_if(m_timers.begin(), m_timers.end(), [pObject](const Timer& t) { return t.object == pObject; });
    const bool any = end != m_timers.end();
    m_timers.erase(end, m_timers.end());
    return any;
}

QList<QAbstractEventDispatcher::TimerInfo> vekFuzzQuietDispatcher::registeredTimers(QObject* pObject) const
{
    QList<TimerInfo> timers;
    for (const Timer& t : m_timers) {
        if (t.object == pObject)
            timers.append(TimerInfo(t.id, t.interval, t.type));
    }
    return timers;
}

int vekFuzzQuietDispatcher::remainingTime(int iTimerId)
{
    for (const Timer& t : m_timers) {
        // An overdue timer reports 0; -1 is kept for an unknown id.
        if (t.id == iTimerId)
            return int(qMax<qint64>(t.due - now(), 0));
    }
    return -1;
}

} // namespace Vek
