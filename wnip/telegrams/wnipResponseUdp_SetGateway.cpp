/*
 * Makes a unicast status reply for command 12; payload and status() come from the base class.
 */
#include "wnip/telegrams/wnipResponseUdp_SetGateway.h"

namespace Vek {

wnipResponseUdp_SetGateway::wnipResponseUdp_SetGateway()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(12);
}

wnipResponseUdp_SetGateway::~wnipResponseUdp_SetGateway() = default;

} // namespace Vek
