#pragma once

#include "wnip/telegrams/wnipResponseBroadcasting.h"

namespace Vek {

// Reply to "GET_MODEL": vendor and product identifiers.
class wnipResponseBroadcasting_GetModel : public wnipResponseBroadcasting
{
    Q_GADGET
public:
    wnipResponseBroadcasting_GetModel();
    ~wnipResponseBroadcasting_GetModel() override;

    // Most significant byte first.
    int vendorId() const;
    int productId() const;
};

} // namespace Vek
