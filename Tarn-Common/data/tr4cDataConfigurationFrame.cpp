/*
 * Constructs the configuration "Frame" item, with default limits of 256x144 and 3840x2160.
 */
#include "Tarn-Common/data/tr4cDataConfigurationFrame.h"

namespace Vek {

tr4cDataConfigurationFrame::tr4cDataConfigurationFrame() : tcData(QStringLiteral("Frame"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_CONFIGURATION_FRAME_KEYS)
}

} // namespace Vek
