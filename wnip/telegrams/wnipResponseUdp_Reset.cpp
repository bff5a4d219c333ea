/*
 * Makes a unicast status reply for command 4; the base class supplies the one-byte payload.
 */
#include "wnip/telegrams/wnipResponseUdp_Reset.h"

namespace Vek {

wnipResponseUdp_Reset::wnipResponseUdp_Reset()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(4);
}

wnipResponseUdp_Reset::~wnipResponseUdp_Reset() = default;

} // namespace Vek
