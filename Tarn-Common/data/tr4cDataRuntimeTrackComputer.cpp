/*
 * Constructs the "TrackComputer" item from the shared source table, which defaults to frame A.
 */
#include "Tarn-Common/data/tr4cDataRuntimeTrackComputer.h"

namespace Vek {

tr4cDataRuntimeTrackComputer::tr4cDataRuntimeTrackComputer() : tcData(QStringLiteral("TrackComputer"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
}

} // namespace Vek
