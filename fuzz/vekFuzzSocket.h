#pragma once

#include <QByteArray>
#include <QTcpSocket>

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

} // namespace Vek
