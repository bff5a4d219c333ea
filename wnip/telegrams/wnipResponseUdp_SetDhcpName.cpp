/*
 * Makes a unicast status reply for command 9; the base constructor sizes the payload first.
 */
#include "wnip/telegrams/wnipResponseUdp_SetDhcpName.h"

namespace Vek {

wnipResponseUdp_SetDhcpName::wnipResponseUdp_SetDhcpName()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(9);
}

wnipResponseUdp_SetDhcpName::~wnipResponseUdp_SetDhcpName() = default;

} // namespace Vek
