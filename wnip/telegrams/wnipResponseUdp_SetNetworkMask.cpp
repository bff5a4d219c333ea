/*
 * Makes a unicast status reply for command 11; the base class holds and decodes the status byte.
 */
#include "wnip/telegrams/wnipResponseUdp_SetNetworkMask.h"

namespace Vek {

wnipResponseUdp_SetNetworkMask::wnipResponseUdp_SetNetworkMask()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(11);
}

wnipResponseUdp_SetNetworkMask::~wnipResponseUdp_SetNetworkMask() = default;

} // namespace Vek
