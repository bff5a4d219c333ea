/*
 * Makes a unicast status reply for command 13, with its one-byte payload set by the base class.
 */
#include "wnip/telegrams/wnipResponseUdp_SetDnsPrimary.h"

namespace Vek {

wnipResponseUdp_SetDnsPrimary::wnipResponseUdp_SetDnsPrimary()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(13);
}

wnipResponseUdp_SetDnsPrimary::~wnipResponseUdp_SetDnsPrimary() = default;

} // namespace Vek
