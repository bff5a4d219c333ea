#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Reply to the firmware version request, broadcast or unicast; its two
// bytes are not interpreted.
template <class Family>
class wnipResponse_FirmwareVersionRequest : public Family
{
public:
    wnipResponse_FirmwareVersionRequest();
    ~wnipResponse_FirmwareVersionRequest() override;
};

extern template class wnipResponse_FirmwareVersionRequest<wnipResponseBroadcasting>;
extern template class wnipResponse_FirmwareVersionRequest<wnipResponseUdp>;
using wnipResponseBroadcasting_FirmwareVersionRequest = wnipResponse_FirmwareVersionRequest<wnipResponseBroadcasting>;
using wnipResponseUdp_FirmwareVersionRequest = wnipResponse_FirmwareVersionRequest<wnipResponseUdp>;

} // namespace Vek
