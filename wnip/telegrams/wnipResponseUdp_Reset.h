#pragma once

#include "wnip/telegrams/wnipResponseUdp_Status.h"

namespace Vek {

// Status reply to a reset request.
class wnipResponseUdp_Reset : public wnipResponseUdp_Status
{
    Q_GADGET
public:
    wnipResponseUdp_Reset();
    ~wnipResponseUdp_Reset() override;
};

} // namespace Vek
