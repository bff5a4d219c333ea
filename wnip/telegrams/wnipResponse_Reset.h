/*
 * Declares one reset reply for both families and keeps a class name for each as an alias.
 */
#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Status reply to a reset request.
template <class Family>
class wnipResponse_Reset : public wnipResponse_Status<Family>
{
public:
    wnipResponse_Reset();
    ~wnipResponse_Reset() override;
};

// Stops including files from instantiating the template themselves; they link to the matching
// instantiation in the source file.
extern template class wnipResponse_Reset<wnipResponseBroadcasting>;
extern template class wnipResponse_Reset<wnipResponseUdp>;
using wnipResponseBroadcasting_Reset = wnipResponse_Reset<wnipResponseBroadcasting>;
using wnipResponseUdp_Reset = wnipResponse_Reset<wnipResponseUdp>;

} // namespace Vek
