/*
 * Makes a unicast status reply for command 2, with status() inherited from the base class.
 */
#include "wnip/telegrams/wnipResponseUdp_SetDhcpMode.h"

namespace Vek {

wnipResponseUdp_SetDhcpMode::wnipResponseUdp_SetDhcpMode()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(2);
}

wnipResponseUdp_SetDhcpMode::~wnipResponseUdp_SetDhcpMode() = default;

} // namespace Vek
