/*
 * Constructs the runtime "Track" item, with page 0 and no background path.
 */
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"

namespace Vek {

tr4cDataRuntimeTrack::tr4cDataRuntimeTrack() : tcData(QStringLiteral("Track"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_TRACK_KEYS)
}

} // namespace Vek
