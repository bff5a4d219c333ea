#pragma once

#include "wnip/telegrams/wnipResponseBroadcasting.h"

namespace Vek {

// Reply to the broadcasting firmware version request; its two bytes are
// not interpreted.
class wnipResponseBroadcasting_FirmwareVersionRequest : public wnipResponseBroadcasting
{
    Q_GADGET
public:
    wnipResponseBroadcasting_FirmwareVersionRequest();
    ~wnipResponseBroadcasting_FirmwareVersionRequest() override;
};

} // namespace Vek
