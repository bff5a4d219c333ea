#include "fuzz/vekFuzzStream.h"

#include <QAbstractSocket>
#include <QCoreApplication>

#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Vek {

namespace {

// Bytes waiting in the program's end that its socket has not read yet.
int unread(const QAbstractSocket* socket)
{
    if (!socket || socket->socketDescriptor() < 0)
        return 0;
    int count = 0;
    if (::ioctl(int(socket->socketDescriptor()), FIONREAD, &count) != 0)
        return 0;
    return count;
}

} // namespace

vekFuzzStream::vekFuzzStream()
{
    // A write to a stream the device has closed must fail, not end the run.
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    m_program = ends[0];
    m_device = ends[1];
    ::fcntl(m_device, F_SETFL, ::fcntl(m_device, F_GETFL) | O_NONBLOCK);
}

vekFuzzStream::~vekFuzzStream()
{
    if (m_program >= 0)
        ::close(m_program);
    if (m_device >= 0)
        ::close(m_device);
}

bool vekFuzzStream::attach(QAbstractSocket* socket)
{
    if (!socket || m_program < 0)
        return false;
    if (!socket->setSocketDescriptor(m_program, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
        return false;
    // The socket owns the descriptor now and closes it.
    m_program = -1;
    m_socket = socket;
    return true;
}

void vekFuzzStream::send(const QByteArray& bytes)
{
    if (m_device < 0)
        return;
    qint64 at = 0;
    while (at < bytes.size()) {
        const ssize_t written = ::write(m_device, bytes.constData() + at, size_t(bytes.size() - at));
        if (written <= 0)
            break;
        at += written;
    }
    runEvents();
}

void vekFuzzStream::close()
{
    if (m_device < 0)
        return;
    takeWritten();
    ::close(m_device);
    m_device = -1;
    runEvents();
}

QByteArray vekFuzzStream::takeWritten()
{
    QByteArray bytes;
    if (m_device < 0)
        return bytes;
    char block[4096];
    for (;;) {
        const ssize_t count = ::read(m_device, block, sizeof block);
        if (count <= 0)
            break;
        bytes.append(block, int(count));
    }
    return bytes;
}

void vekFuzzStream::runEvents()
{
    // The socket's notifier fires in a round; the calls it queued run right
    // behind it, without waiting for another round. Bounded, so a socket
    // that stops reading cannot hold the input.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (unread(m_socket) == 0)
            break;
    }
}

} // namespace Vek
