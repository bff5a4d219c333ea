#pragma once

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QTcpSocket>

#include <vector>

namespace Vek {

// A stand-in for the program's socket whose data is ready at once: the
// harness hands it bytes and it announces them with readyRead there and
// then, so the program's own read handler runs with no round of the event
// loop and no system call. What the program writes is kept for the
// harness. Connected from the start; the peer's close and the program's
// disconnect end it as a real socket does (readChannelFinished and the
// remote-closed error first, then disconnected).
class vekFuzzSocket : public QTcpSocket
{
public:
    explicit vekFuzzSocket(QObject* pParent = nullptr);

    // The device sends the bytes; the program's handler has run when this
    // returns, and so have the calls it queued.
    void send(const QByteArray& rBytes);
    void send(const char* pData, int iSize);
    // The device closes its end.
    void closeByPeer();
    // Bytes the program wrote since the last call.
    QByteArray takeWritten();
    // Runs the calls the program queued and its deferred deletes, as the
    // event loop's next round would; no timer or notifier is waited for.
    static void runQueued();

    qint64 bytesAvailable() const override;
    // Seen as a device of known size, so that readAll takes what is there
    // in one piece instead of growing a buffer in steps; reads still
    // consume the bytes as a socket's do.
    bool isSequential() const override { return false; }
    qint64 size() const override;
    void disconnectFromHost() override;
    void close() override;

protected:
    qint64 readData(char* pData, qint64 iMaximum) override;
    qint64 readLineData(char* pData, qint64 iMaximum) override;
    qint64 writeData(const char* pData, qint64 iSize) override;

private:
    QByteArray m_incoming;
    QByteArray m_written;
};

// The event loop of a target whose only socket is the stand-in: a round
// sends the posted events and the timers that are due, with no system call
// (the program's read handler starts with a round of its own at every
// read), and a timer's start or stop allocates nothing. A socket notifier
// is refused, as nothing could ever wake it.
class vekFuzzQuietDispatcher : public QAbstractEventDispatcher
{
public:
    // Call before the application object exists (LLVMFuzzerInitialize
    // installs it when asked).
    static void install();
    static bool isRequested();
    // Asked for by a target, at its static initialisation.
    static bool request();

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    bool hasPendingEvents() override;
    void registerSocketNotifier(QSocketNotifier* pNotifier) override;
    void unregisterSocketNotifier(QSocketNotifier* pNotifier) override;
    void registerTimer(int iTimerId, int iInterval, Qt::TimerType eType, QObject* pObject) override;
    bool unregisterTimer(int iTimerId) override;
    bool unregisterTimers(QObject* pObject) override;
    QList<TimerInfo> registeredTimers(QObject* pObject) const override;
    int remainingTime(int iTimerId) override;
    void wakeUp() override {}
    void interrupt() override {}
    void flush() override {}

private:
    struct Timer
    {
        int id;
        int interval;
        Qt::TimerType type;
        QObject* object;
        qint64 due;
    };
    std::vector<Timer> m_timers;
};

} // namespace Vek
