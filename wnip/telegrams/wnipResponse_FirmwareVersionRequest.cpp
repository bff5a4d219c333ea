/*
 * Sets up the command 1 reply for both families, with two zero bytes as payload.
 */
#include "wnip/telegrams/wnipResponse_FirmwareVersionRequest.h"

namespace Vek {

template <class Family>
wnipResponse_FirmwareVersionRequest<Family>::wnipResponse_FirmwareVersionRequest()
{
    // The class has no meta object of its own, so the name is the family's class name plus this
    // suffix.
    this->setName(wnipResponseName<Family>("_FirmwareVersionRequest"));
    this->setCommand(1);
    this->setParameters(QVector<int>(2, 0));
}

template <class Family>
wnipResponse_FirmwareVersionRequest<Family>::~wnipResponse_FirmwareVersionRequest() = default;

template class wnipResponse_FirmwareVersionRequest<wnipResponseBroadcasting>;
template class wnipResponse_FirmwareVersionRequest<wnipResponseUdp>;

} // namespace Vek
