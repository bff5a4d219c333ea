/*
 * Makes the command 4 status reply for both families.
 */
#include "wnip/telegrams/wnipResponse_Reset.h"

namespace Vek {

template <class Family>
wnipResponse_Reset<Family>::wnipResponse_Reset()
{
    this->setName(wnipResponseName<Family>("_Reset"));
    this->setCommand(4);
}

template <class Family>
wnipResponse_Reset<Family>::~wnipResponse_Reset() = default;

// These emit the code that the header's extern declarations promise to other files.
template class wnipResponse_Reset<wnipResponseBroadcasting>;
template class wnipResponse_Reset<wnipResponseUdp>;

} // namespace Vek
