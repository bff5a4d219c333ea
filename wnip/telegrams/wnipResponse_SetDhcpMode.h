/*
 * Declares one DHCP mode reply for both families and keeps a class name for each as an alias.
 */
#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Status reply to "SET_DHCPMODE" (and of "SET_IPADR").
template <class Family>
class wnipResponse_SetDhcpMode : public wnipResponse_Status<Family>
{
public:
    wnipResponse_SetDhcpMode();
    ~wnipResponse_SetDhcpMode() override;
};

// The constructor is defined only in the source file, so a Family not listed here and instantiated
// there would fail to link.
extern template class wnipResponse_SetDhcpMode<wnipResponseBroadcasting>;
extern template class wnipResponse_SetDhcpMode<wnipResponseUdp>;
using wnipResponseBroadcasting_SetDhcpMode = wnipResponse_SetDhcpMode<wnipResponseBroadcasting>;
using wnipResponseUdp_SetDhcpMode = wnipResponse_SetDhcpMode<wnipResponseUdp>;

} // namespace Vek
