#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Status reply to the request that sets the gateway.
class wnipResponseUdp_SetGateway : public wnipResponseUdp_Status
{
    Q_GADGET
public:
    wnipResponseUdp_SetGateway();
    ~wnipResponseUdp_SetGateway() override;
};

} // namespace Vek
