/*
 * Makes a unicast status reply for command 10; the base class holds and decodes the status byte.
 */
#include "wnip/telegrams/wnipResponseUdp_SetMacAddress.h"

namespace Vek {

wnipResponseUdp_SetMacAddress::wnipResponseUdp_SetMacAddress()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(10);
}

wnipResponseUdp_SetMacAddress::~wnipResponseUdp_SetMacAddress() = default;

} // namespace Vek
