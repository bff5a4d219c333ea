#pragma once

// Raw-socket helpers of the simulator tests. They build and read telegrams
// on their own, from the wire tables, so that the tests do not lean on the
// simulator's codec.

#include "tests/vekTestWait.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QVector>
#include <QtTest>

namespace simTest {

const QHostAddress Loopback2(QStringLiteral("127.0.0.2"));
const QHostAddress LoopbackBroadcast(QStringLiteral("127.255.255.255"));
constexpr quint16 DevicePort = 5002;
constexpr int WaitMs = 5000;

// AA, length, command, parameters, checksum, behind the two-byte envelope.
inline QByteArray envelope(int iCommand, const QVector<int>& rParameters = {})
{
    QByteArray frame;
    frame.append(char(0xAA));
    frame.append(char(rParameters.size() + 2));
    frame.append(char(iCommand));
    int sum = iCommand;
    for (int value : rParameters) {
        frame.append(char(value));
        sum += value & 0xFF;
    }
    frame.append(char(sum & 0xFF));
    const int length = frame.size() + 2;
    return QByteArray(1, char(length >> 8)) + QByteArray(1, char(length & 0xFF)) + frame;
}

// An answer read back from the wire.
struct Answer
{
    bool valid = false; // start byte, length and checksum all fit
    int command = -1;
    QVector<int> parameters;
};

inline Answer decode(const QByteArray& rEnvelope)
{
    Answer answer;
    if (rEnvelope.size() < 6 || quint8(rEnvelope.at(2)) != 0xAA)
        return answer;
    const int length = quint8(rEnvelope.at(3));
    if (rEnvelope.size() != length + 4)
        return answer;
    int sum = 0;
    for (int i = 4; i < rEnvelope.size() - 1; ++i)
        sum += quint8(rEnvelope.at(i));
    answer.command = quint8(rEnvelope.at(4));
    for (int i = 5; i < rEnvelope.size() - 1; ++i)
        answer.parameters.append(quint8(rEnvelope.at(i)));
    answer.valid = (sum & 0xFF) == quint8(rEnvelope.at(rEnvelope.size() - 1));
    return answer;
}

inline QVector<int> be16(int iValue)
{
    return { (iValue >> 8) & 0xFF, iValue & 0xFF };
}

inline QVector<int> le16(int iValue)
{
    return { iValue & 0xFF, (iValue >> 8) & 0xFF };
}

inline QVector<int> le32(quint32 iValue)
{
    return { int(iValue & 0xFF), int((iValue >> 8) & 0xFF), int((iValue >> 16) & 0xFF), int(iValue >> 24) };
}

inline QVector<int> bytesOf(const QByteArray& rText)
{
    QVector<int> values;
    for (char byte : rText)
        values.append(quint8(byte));
    return values;
}

// A control connection that keeps everything it receives.
class ControlClient
{
public:
    ControlClient()
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_received.append(m_socket.readAll()); });
    }

    bool connectTo(const QHostAddress& rAddress = Loopback2, quint16 iPort = DevicePort)
    {
        m_received.clear();
        m_socket.connectToHost(rAddress, iPort);
        return Vek::vekWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, WaitMs);
    }

    void send(const QByteArray& rBytes)
    {
        m_socket.write(rBytes);
        m_socket.flush();
    }

    // Waits until at least iBytes have arrived.
    bool waitForBytes(int iBytes, int iTimeoutMs = WaitMs)
    {
        return Vek::vekWaitFor([&] { return m_received.size() >= iBytes; }, iTimeoutMs);
    }

    // Takes the next whole envelope; empty if none arrives in time.
    QByteArray takeEnvelope(int iTimeoutMs = WaitMs)
    {
        if (!waitForBytes(2, iTimeoutMs))
            return QByteArray();
        const int length = quint8(m_received.at(0)) * 256 + quint8(m_received.at(1));
        if (length < 2 || !waitForBytes(length, iTimeoutMs))
            return QByteArray();
        const QByteArray envelope = m_received.left(length);
        m_received.remove(0, length);
        return envelope;
    }

    Answer request(int iCommand, const QVector<int>& rParameters = {})
    {
        send(envelope(iCommand, rParameters));
        return decode(takeEnvelope());
    }

    QByteArray& received() { return m_received; }
    QTcpSocket& socket() { return m_socket; }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

// Whether a raw transfer has reached its end marker; rData collects the
// chunk payloads.
inline bool isTransferComplete(const QByteArray& rStream, QByteArray* pData = nullptr)
{
    int offset = 0;
    while (rStream.size() >= offset + 8) {
        quint32 length = 0;
        for (int i = 3; i >= 0; --i)
            length = length << 8 | quint8(rStream.at(offset + i));
        if (length == 0)
            return rStream.size() == offset + 8;
        if (rStream.size() < offset + 8 + qint64(length))
            return false;
        if (pData)
            pData->append(rStream.mid(offset + 8, int(length)));
        offset += 8 + int(length);
    }
    return false;
}

// A discovery client on a port of its own.
class DiscoveryClient
{
public:
    bool bind() { return m_socket.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0); }

    void send(const QByteArray& rDatagram, const QHostAddress& rTo = Loopback2)
    {
        m_socket.writeDatagram(rDatagram, rTo, DevicePort);
    }

    // The next datagram; a null datagram if none arrives in time.
    QNetworkDatagram receive(int iTimeoutMs = WaitMs)
    {
        if (!Vek::vekWaitFor([this] { return m_socket.hasPendingDatagrams(); }, iTimeoutMs))
            return QNetworkDatagram();
        return m_socket.receiveDatagram();
    }

    QUdpSocket& socket() { return m_socket; }

private:
    QUdpSocket m_socket;
};

// Length, category, command, MAC, ASCII name, parameters.
inline QByteArray discoveryRequest(int iCategory, int iCommand, const QByteArray& rName,
                                   const QByteArray& rMac = QByteArray(), const QVector<int>& rParameters = {})
{
    QByteArray body = rMac + rName;
    for (int value : rParameters)
        body.append(char(value));
    const int length = body.size() + 4;
    QByteArray datagram;
    datagram.append(char(length >> 8));
    datagram.append(char(length & 0xFF));
    datagram.append(char(iCategory));
    datagram.append(char(iCommand));
    return datagram + body;
}

} // namespace simTest
