/*
 * Gives unicast status replies a one-byte payload, zero until set or parsed.
 */
#include "wnip/telegrams/wnipResponseUdp_Status.h"

namespace Vek {

wnipResponseUdp_Status::wnipResponseUdp_Status()
{
    setParameters(QVector<int>(1, 0));
}

wnipResponseUdp_Status::~wnipResponseUdp_Status() = default;

int wnipResponseUdp_Status::status() const
{
    // The mask limits the result to 0 to 255.
    return parameter(0) & 0xFF;
}

} // namespace Vek
