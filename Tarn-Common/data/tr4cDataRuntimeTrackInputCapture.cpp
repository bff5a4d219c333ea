/*
 * Constructs the "TrackInputCapture" item from the source table defined in the track computer
 * header.
 */
#include "Tarn-Common/data/tr4cDataRuntimeTrackInputCapture.h"

namespace Vek {

tr4cDataRuntimeTrackInputCapture::tr4cDataRuntimeTrackInputCapture() : tcData(QStringLiteral("TrackInputCapture"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_TRACK_SOURCE_KEYS)
}

} // namespace Vek
