#pragma once

#include "wnip/telegrams/wnipResponseBroadcasting_Status.h"

namespace Vek {

// Status reply to "SET_DHCPMODE" (and of "SET_IPADR").
class wnipResponseBroadcasting_SetDhcpMode : public wnipResponseBroadcasting_Status
{
    Q_GADGET
public:
    wnipResponseBroadcasting_SetDhcpMode();
    ~wnipResponseBroadcasting_SetDhcpMode() override;
};

} // namespace Vek
