#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Status reply to the request that sets the initial configuration.
class wnipResponseUdp_SetInitialConfiguration : public wnipResponseUdp_Status
{
    Q_GADGET
public:
    wnipResponseUdp_SetInitialConfiguration();
    ~wnipResponseUdp_SetInitialConfiguration() override;
};

} // namespace Vek
