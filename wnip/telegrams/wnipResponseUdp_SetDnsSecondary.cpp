/*
 * Makes a unicast status reply for command 14, with its one-byte payload set by the base class.
 */
#include "wnip/telegrams/wnipResponseUdp_SetDnsSecondary.h"

namespace Vek {

wnipResponseUdp_SetDnsSecondary::wnipResponseUdp_SetDnsSecondary()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(14);
}

wnipResponseUdp_SetDnsSecondary::~wnipResponseUdp_SetDnsSecondary() = default;

} // namespace Vek
