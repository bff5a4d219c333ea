#pragma once

#include "wnip/telegrams/wnipResponseUdp_Status.h"

namespace Vek {

// Status reply to "SET_DHCPMODE" (and of "SET_IPADR").
class wnipResponseUdp_SetDhcpMode : public wnipResponseUdp_Status
{
    Q_GADGET
public:
    wnipResponseUdp_SetDhcpMode();
    ~wnipResponseUdp_SetDhcpMode() override;
};

} // namespace Vek
