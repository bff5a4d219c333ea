/*
 * Builds a unicast request, command 11, whose four parameters are the mask bytes, zero until
 * setMask.
 */
#include "wnip/telegrams/wnipTelegramUdp_SetNetworkMask.h"

namespace Vek {

wnipTelegramUdp_SetNetworkMask::wnipTelegramUdp_SetNetworkMask()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(11);
    setCommandName(QByteArrayLiteral("SET_NETMASK"));
    setParameters(QVector<int>(4, 0));
}

wnipTelegramUdp_SetNetworkMask::~wnipTelegramUdp_SetNetworkMask() = default;

void wnipTelegramUdp_SetNetworkMask::setMask(const QHostAddress& rMask)
{
    const quint32 value = rMask.toIPv4Address();
    setParameters({int(value >> 24), int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)});
}

} // namespace Vek
