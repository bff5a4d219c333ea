/*
 * Makes a status reply for command 2; the payload size and status() come from the base class.
 */
#include "wnip/telegrams/wnipResponseBroadcasting_SetDhcpMode.h"

namespace Vek {

wnipResponseBroadcasting_SetDhcpMode::wnipResponseBroadcasting_SetDhcpMode()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
    setCommand(2);
}

wnipResponseBroadcasting_SetDhcpMode::~wnipResponseBroadcasting_SetDhcpMode() = default;

} // namespace Vek
