#include "fuzz/vekFuzzSocket.h"

#include <QCoreApplication>

#include <cstring>

namespace Vek {

vekFuzzSocket::vekFuzzSocket(QObject* pParent) : QTcpSocket(pParent)
{
    setSocketState(QAbstractSocket::ConnectedState);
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
    return pos() + m_incoming.size();
}

void vekFuzzSocket::disconnectFromHost()
{
    if (state() == QAbstractSocket::UnconnectedState)
        return;
    setSocketState(QAbstractSocket::ClosingState);
    emit stateChanged(QAbstractSocket::ClosingState);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Vek
