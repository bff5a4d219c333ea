/*
 * Constructs the "TrackOverlay" item, which differs from its three siblings in name, not keys.
 */
#include "Tarn-Common/data/tr4cDataRuntimeTrackOverlay.h"

namespace Vek {

tr4cDataRuntimeTrackOverlay::tr4cDataRuntimeTrackOverlay() : tcData(QStringLiteral("TrackOverlay"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
}

} // namespace Vek
