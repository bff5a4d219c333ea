#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Status reply to the request that sets the first DNS server.
class wnipResponseUdp_SetDnsPrimary : public wnipResponseUdp_Status
{
    Q_GADGET
public:
    wnipResponseUdp_SetDnsPrimary();
    ~wnipResponseUdp_SetDnsPrimary() override;
};

} // namespace Vek
