/*
 * Builds a unicast request, command 3, with eight parameters: the host in 0-3 and the gateway in
 * 4-7.
 */
#include "wnip/telegrams/wnipTelegramUdp_SetIpAddress.h"

namespace Vek {

wnipTelegramUdp_SetIpAddress::wnipTelegramUdp_SetIpAddress()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(3);
    setCommandName(QByteArrayLiteral("SET_IPADR"));
    // All eight slots must exist before setAddress writes; an address never set stays 0.0.0.0.
    setParameters(QVector<int>(8, 0));
}

wnipTelegramUdp_SetIpAddress::~wnipTelegramUdp_SetIpAddress() = default;

void wnipTelegramUdp_SetIpAddress::setHost(const QHostAddress& rHost)
{
    setAddress(0, rHost);
}

void wnipTelegramUdp_SetIpAddress::setGateway(const QHostAddress& rGateway)
{
    setAddress(4, rGateway);
}

void wnipTelegramUdp_SetIpAddress::setAddress(int iFirst, const QHostAddress& rAddress)
{
    const quint32 value = rAddress.toIPv4Address();
    setParameter(iFirst, int(value >> 24));
    setParameter(iFirst + 1, int((value >> 16) & 0xFF));
    setParameter(iFirst + 2, int((value >> 8) & 0xFF));
    setParameter(iFirst + 3, int(value & 0xFF));
}

} // namespace Vek
