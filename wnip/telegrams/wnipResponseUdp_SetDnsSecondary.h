#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Status reply to the request that sets the second DNS server.
class wnipResponseUdp_SetDnsSecondary : public wnipResponseUdp_Status
{
    Q_GADGET
public:
    wnipResponseUdp_SetDnsSecondary();
    ~wnipResponseUdp_SetDnsSecondary() override;
};

} // namespace Vek
