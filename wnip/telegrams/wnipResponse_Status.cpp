/*
 * Holds the one-byte payload and its decoding for status replies of both families.
 */
#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

template <class Family>
wnipResponse_Status<Family>::wnipResponse_Status()
{
    // Runs before the constructors of derived replies, which therefore need to set only name and
    // command.
    this->setParameters(QVector<int>(1, 0));
}

template <class Family>
wnipResponse_Status<Family>::~wnipResponse_Status() = default;

template <class Family>
int wnipResponse_Status<Family>::status() const
{
    return this->parameter(0) & 0xFF;
}

template class wnipResponse_Status<wnipResponseBroadcasting>;
template class wnipResponse_Status<wnipResponseUdp>;

} // namespace Vek
