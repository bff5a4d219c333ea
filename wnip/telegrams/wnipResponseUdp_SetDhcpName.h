#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Status reply to the request that sets the DHCP name.
class wnipResponseUdp_SetDhcpName : public wnipResponseUdp_Status
{
    Q_GADGET
public:
    wnipResponseUdp_SetDhcpName();
    ~wnipResponseUdp_SetDhcpName() override;
};

} // namespace Vek
