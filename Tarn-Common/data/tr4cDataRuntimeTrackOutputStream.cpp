/*
 * Constructs the "TrackOutputStream" item from the shared source table, so its source defaults to
 * frame A.
 */
#include "Tarn-Common/data/tr4cDataRuntimeTrackOutputStream.h"

namespace Vek {

tr4cDataRuntimeTrackOutputStream::tr4cDataRuntimeTrackOutputStream() : tcData(QStringLiteral("TrackOutputStream"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
}

} // namespace Vek
