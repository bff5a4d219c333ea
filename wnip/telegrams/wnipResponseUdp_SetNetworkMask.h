#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Status reply to "SET_NETMASK".
class wnipResponseUdp_SetNetworkMask : public wnipResponseUdp_Status
{
    Q_GADGET
public:
    wnipResponseUdp_SetNetworkMask();
    ~wnipResponseUdp_SetNetworkMask() override;
};

} // namespace Vek
