#include "wnip/telegrams/wnipTelegram.h"

namespace Vek {

wnipTelegram::wnipTelegram() = default;

wnipTelegram::~wnipTelegram() = default;

QByteArray wnipTelegram::serialize() const
{
    return serializeDatagram(true);
}

int wnipTelegram::parse(const QByteArray& rData)
{
    const int length = peekLength(rData);
    if (length < 0)
        return -1;
    if (rData.size() < length)
        return -2;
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

    const int length = body.size() + 3;
    QByteArray datagram;
    datagram.reserve(length);
    datagram.append(char((length >> 8) & 0xFF));
    datagram.append(char(length & 0xFF));
    datagram.append(char(m_category));
    datagram.append(body);
    return datagram;
}

} // namespace Vek
