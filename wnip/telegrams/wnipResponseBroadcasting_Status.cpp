/*
 * Gives status replies a one-byte payload, zero at first, and reads it back.
 */
#include "wnip/telegrams/wnipResponseBroadcasting_Status.h"

namespace Vek {

wnipResponseBroadcasting_Status::wnipResponseBroadcasting_Status()
{
    setParameters(QVector<int>(1, 0));
}

wnipResponseBroadcasting_Status::~wnipResponseBroadcasting_Status() = default;

int wnipResponseBroadcasting_Status::status() const
{
    // An empty payload also gives 0.
    return parameter(0) & 0xFF;
}

} // namespace Vek
