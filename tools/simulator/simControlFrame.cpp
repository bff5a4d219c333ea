/*
 * Builds and checks control telegrams and their TCP envelopes, working on byte arrays without
 * touching a socket. A request passes envelopeLength() and then parse(), while an answer passes
 * serialize() and then envelope(). Both directions share checksum(), taken over command and
 * parameters but not over start and length byte.
 */
#include "tools/simulator/simControlFrame.h"

namespace Vek {

namespace {
constexpr quint8 StartByte = 0xAA;
}

simControlFrame::simControlFrame(int iCommand, const QVector<int>& rParameters)
    : m_command(iCommand)
    , m_parameters(rParameters)
{
}

int simControlFrame::command() const
{
    return m_command;
}

QVector<int> simControlFrame::parameters() const
{
    return m_parameters;
}

int simControlFrame::parameterCount() const
{
    return m_parameters.size();
}

int simControlFrame::parameter(int iIndex) const
{
    return iIndex >= 0 && iIndex < m_parameters.size() ? m_parameters.at(iIndex) : 0;
}

QByteArray simControlFrame::serialize() const
{
    QByteArray body;
    body.append(char(m_command & 0xFF));
    for (int value : m_parameters)
        body.append(char(value & 0xFF));
    QByteArray frame;
    frame.append(char(StartByte));
    // Command 0x10 with parameters 1 and 2 becomes AA 04 10 01 02 13.
    frame.append(char((m_parameters.size() + 2) & 0xFF));
    frame.append(body);
    frame.append(char(checksum(body)));
    return frame;
}

int simControlFrame::parse(const QByteArray& rPackage)
{
    if (rPackage.isEmpty() || quint8(rPackage.at(0)) != StartByte)
        return Status_NoStart;
    if (rPackage.size() < 2)
        return Status_Size;
    const int length = quint8(rPackage.at(1));
    // The length counts command, parameters and checksum, so a length of 4 needs 6 bytes. The
    // minimum of 2 guarantees a command byte for body.at(0).
    if (length < 2 || rPackage.size() != length + 2)
        return Status_Size;
    const QByteArray body = rPackage.mid(2, length - 1);
    if (checksum(body) != quint8(rPackage.at(length + 1)))
        return Status_Checksum;
    m_command = quint8(body.at(0));
    m_parameters.clear();
    for (int i = 1; i < body.size(); ++i)
        m_parameters.append(quint8(body.at(i)));
    return Status_Ok;
}

quint8 simControlFrame::checksum(const QByteArray& rBytes)
{
    unsigned sum = 0;
    for (char byte : rBytes)
        sum += quint8(byte);
    return quint8(sum & 0xFF);
}

QByteArray simControlFrame::envelope(const QByteArray& rPackage)
{
    const int length = rPackage.size() + 2;
    QByteArray bytes;
    // High byte first: a length of 300 is sent as 01 2C.
    bytes.append(char((length >> 8) & 0xFF));
    bytes.append(char(length & 0xFF));
    bytes.append(rPackage);
    return bytes;
}

int simControlFrame::envelopeLength(const QByteArray& rBuffer)
{
    if (rBuffer.size() < 2)
        return -1;
    return quint8(rBuffer.at(0)) * 256 + quint8(rBuffer.at(1));
}

} // namespace Vek
