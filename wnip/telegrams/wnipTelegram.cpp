/*
 * Reads and writes the datagram layout: two length bytes, high one first, a category byte, a
 * command byte, then the remaining content. serializeDatagram() builds it from the member fields,
 * and parseReply() fills the fields from received data. The typed getters rebuild text, addresses
 * and numbers from m_parameters through parameter(), so a short payload reads as zeros instead of
 * failing.
 */
#include "wnip/telegrams/wnipTelegram.h"

namespace Vek {

wnipTelegram::wnipTelegram() = default;

wnipTelegram::~wnipTelegram() = default;

QByteArray wnipTelegram::serialize() const
{
    return serializeDatagram(true);
}

// Reads the header only: -1 without a length field, -2 while data is shorter than that length.
int wnipTelegram::parse(const QByteArray& rData)
{
    const int length = peekLength(rData);
    if (length < 0)
        return -1;
    if (rData.size() < length)
        return -2;
    // A length field of 2 or less lets two bytes get this far, so the category needs its own size
    // check.
    m_category = rData.size() < 3 ? 0xFF : quint8(rData.at(2));
    return 0;
}

QString wnipTelegram::name() const
{
    return m_name;
}

void wnipTelegram::setName(const QString& rName)
{
    m_name = rName;
}

int wnipTelegram::parameter(int iIndex) const
{
    return iIndex >= 0 && iIndex < m_parameters.size() ? m_parameters.at(iIndex) : 0;
}

void wnipTelegram::setMacAddress(const QByteArray& rBytes)
{
    m_macAddress.setAddress(rBytes);
}

int wnipTelegram::peekLength(const QByteArray& rData)
{
    if (rData.size() < 2)
        return -1;
    // The quint8 casts prevent sign extension: 0x01 0xF0 gives 496.
    return quint8(rData.at(0)) << 8 | quint8(rData.at(1));
}

int wnipTelegram::peekCommand(const QByteArray& rData)
{
    if (rData.size() < 4)
        return -1;
    return qint8(rData.at(3));
}

int wnipTelegram::parseParameters(const QByteArray& rData, int iStart, int iCount)
{
    // Subtracting iCount, rather than adding it to iStart, avoids integer overflow. Failing here
    // leaves the old parameters untouched.
    if (iStart < 0 || iCount < 0 || iStart > rData.size() - iCount)
        return -2;
    m_parameters.clear();
    m_parameters.reserve(iCount);
    for (int i = iStart; i < iStart + iCount; ++i)
        m_parameters.append(quint8(rData.at(i)));
    return 0;
}

void wnipTelegram::setParameter(int iIndex, int iValue)
{
    // Never grows the list; setParameters() has to size it first.
    if (iIndex >= 0 && iIndex < m_parameters.size())
        m_parameters[iIndex] = iValue;
}

QByteArray wnipTelegram::serializeDatagram(bool bWithMacAddress) const
{
    QByteArray body;
    body.append(char(m_command));
    if (bWithMacAddress)
        body.append(m_macAddress.address());
    body.append(m_commandName);
    for (const int value : m_parameters)
        body.append(char(value & 0xFF));

    // The length counts itself and the category, hence 3 more: a command and one parameter without
    // MAC address or name make a body of 2 and a length of 5.
    const int length = body.size() + 3;
    QByteArray datagram;
    datagram.reserve(length);
    datagram.append(char((length >> 8) & 0xFF));
    datagram.append(char(length & 0xFF));
    datagram.append(char(m_category));
    datagram.append(body);
    return datagram;
}

int wnipTelegram::parseReply(const QByteArray& rData, quint8 iCategory)
{
    // Nothing is read before the length is known to be present and whole.
    const int length = peekLength(rData);
    if (length < 0)
        return -1;
    if (rData.size() < length)
        return -2;
    if (length < 4)
        return -3;
    const int status = wnipTelegram::parse(rData);
    if (status != 0)
        return status;
    // m_category already holds the received value here, while command and parameters keep their
    // earlier ones.
    if (m_category != iCategory)
        return 0;
    m_command = quint8(rData.at(3));
    // A length of 48 leaves 44 parameters; data after the stated length is ignored.
    return parseParameters(rData, 4, length - 4);
}

QByteArray wnipTelegram::parameterBytes(int iFirst, int iCount) const
{
    QByteArray bytes;
    // parameterText() passes a negative count when iFirst lies past the end; the result is then
    // empty.
    bytes.reserve(qMax(iCount, 0));
    for (int i = 0; i < iCount; ++i)
        bytes.append(char(parameter(iFirst + i) & 0xFF));
    return bytes;
}

QString wnipTelegram::parameterText(int iFirst) const
{
    const QByteArray bytes = parameterBytes(iFirst, m_parameters.size() - iFirst);
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

QHostAddress wnipTelegram::parameterAddress(int iFirst) const
{
    quint32 value = 0;
    // The first byte ends up highest: 192, 168, 0, 10 become 0xC0A8000A.
    for (int i = 0; i < 4; ++i)
        value = value << 8 | quint32(parameter(iFirst + i) & 0xFF);
    return QHostAddress(value);
}

int wnipTelegram::parameterBigEndian16(int iFirst) const
{
    return (parameter(iFirst) & 0xFF) << 8 | (parameter(iFirst + 1) & 0xFF);
}

quint32 wnipTelegram::parameterLittleEndian32(int iFirst) const
{
    quint32 value = 0;
    // Runs from the last byte down, so that the first one ends up lowest.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint32(parameter(iFirst + i) & 0xFF);
    return value;
}

} // namespace Vek
