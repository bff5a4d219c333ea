/*
 * Constructs the "TrackSelect" item from its table of three integers, each defaulting to 0.
 */
#include "Tarn-Common/data/tr4cDataBackendTrackSelect.h"

namespace Vek {

tr4cDataBackendTrackSelect::tr4cDataBackendTrackSelect() : tcData(QStringLiteral("TrackSelect"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_TRACK_SELECT_KEYS)
}

} // namespace Vek
