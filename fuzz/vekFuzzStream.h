#pragma once

#include <QByteArray>
#include <QPointer>

class QAbstractSocket;

namespace Vek {

// A connected byte stream with no network behind it: the program's own
// socket takes one end of a local socket pair and reads through its real
// read path, while the harness plays the device at the other end. Each
// input gets a stream of its own, so nothing of one input reaches the next.
class vekFuzzStream
{
public:
    vekFuzzStream();
    ~vekFuzzStream();
    vekFuzzStream(const vekFuzzStream&) = delete;
    vekFuzzStream& operator=(const vekFuzzStream&) = delete;

    // Hands the program's end to the socket, which is connected from then
    // on (without a connected() signal); false when that fails.
    bool attach(QAbstractSocket* socket);
    // The device sends the bytes; events run until the program's socket has
    // taken them all in, or has gone.
    void send(const QByteArray& bytes);
    // The device closes its end; events run until the program has seen it.
    void close();
    // Bytes the program wrote since the last call.
    QByteArray takeWritten();
    // Runs the pending events a few times (notifiers, queued calls).
    void runEvents();

private:
    QPointer<QAbstractSocket> m_socket;
    int m_program = -1;
    int m_device = -1;
};

} // namespace Vek
