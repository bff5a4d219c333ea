#pragma once

#include "wnip/telegrams/wnipResponseBroadcasting_Status.h"

namespace Vek {

// Status reply to a reset request.
class wnipResponseBroadcasting_Reset : public wnipResponseBroadcasting_Status
{
    Q_GADGET
public:
    wnipResponseBroadcasting_Reset();
    ~wnipResponseBroadcasting_Reset() override;
};

} // namespace Vek
