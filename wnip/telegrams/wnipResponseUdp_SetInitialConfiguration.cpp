/*
 * Makes a unicast status reply for command 15; parsing and status() are inherited, so only name
 * and command are set.
 */
#include "wnip/telegrams/wnipResponseUdp_SetInitialConfiguration.h"

namespace Vek {

wnipResponseUdp_SetInitialConfiguration::wnipResponseUdp_SetInitialConfiguration()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(15);
}

wnipResponseUdp_SetInitialConfiguration::~wnipResponseUdp_SetInitialConfiguration() = default;

} // namespace Vek
