#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Status reply to the request that sets the MAC address.
class wnipResponseUdp_SetMacAddress : public wnipResponseUdp_Status
{
    Q_GADGET
public:
    wnipResponseUdp_SetMacAddress();
    ~wnipResponseUdp_SetMacAddress() override;
};

} // namespace Vek
