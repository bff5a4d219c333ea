/*
 * Constructs the backend "Track" item, whose only key defaults to page 0.
 */
#include "Tarn-Common/data/tr4cDataBackendTrack.h"

namespace Vek {

tr4cDataBackendTrack::tr4cDataBackendTrack() : tcData(QStringLiteral("Track"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_TRACK_KEYS)
}

} // namespace Vek
