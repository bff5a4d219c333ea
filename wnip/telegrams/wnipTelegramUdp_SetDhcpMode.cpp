/*
 * Builds a unicast request, command 2, whose one parameter is 1 for enabled, the default, or 0.
 */
#include "wnip/telegrams/wnipTelegramUdp_SetDhcpMode.h"

namespace Vek {

wnipTelegramUdp_SetDhcpMode::wnipTelegramUdp_SetDhcpMode()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(2);
    setCommandName(QByteArrayLiteral("SET_DHCPMODE"));
    // setParameter needs this slot to exist.
    setParameters({1});
}

wnipTelegramUdp_SetDhcpMode::~wnipTelegramUdp_SetDhcpMode() = default;

void wnipTelegramUdp_SetDhcpMode::setEnabled(bool bEnabled)
{
    setParameter(0, bEnabled ? 1 : 0);
}

} // namespace Vek
