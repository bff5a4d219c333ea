/*
 * Constructs the configuration "Track" item from an empty table, which adds no keys.
 */
#include "Tarn-Common/data/tr4cDataConfigurationTrack.h"

namespace Vek {

tr4cDataConfigurationTrack::tr4cDataConfigurationTrack() : tcData(QStringLiteral("Track"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_CONFIGURATION_TRACK_KEYS)
}

} // namespace Vek
