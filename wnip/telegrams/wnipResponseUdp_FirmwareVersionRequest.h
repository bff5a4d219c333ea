#pragma once

#include "wnip/telegrams/wnipResponseUdp.h"

namespace Vek {

// Reply to the unicast firmware version request; its two bytes are not
// interpreted.
class wnipResponseUdp_FirmwareVersionRequest : public wnipResponseUdp
{
    Q_GADGET
public:
    wnipResponseUdp_FirmwareVersionRequest();
    ~wnipResponseUdp_FirmwareVersionRequest() override;
};

} // namespace Vek
