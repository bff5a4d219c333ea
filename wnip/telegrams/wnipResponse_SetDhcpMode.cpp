/*
 * Makes the command 2 status reply for both families.
 */
#include "wnip/telegrams/wnipResponse_SetDhcpMode.h"

namespace Vek {

template <class Family>
wnipResponse_SetDhcpMode<Family>::wnipResponse_SetDhcpMode()
{
    // For wnipResponseUdp the name becomes "Vek::wnipResponseUdp_SetDhcpMode", the same as the
    // alias in the header.
    this->setName(wnipResponseName<Family>("_SetDhcpMode"));
    this->setCommand(2);
}

template <class Family>
wnipResponse_SetDhcpMode<Family>::~wnipResponse_SetDhcpMode() = default;

template class wnipResponse_SetDhcpMode<wnipResponseBroadcasting>;
template class wnipResponse_SetDhcpMode<wnipResponseUdp>;

} // namespace Vek
