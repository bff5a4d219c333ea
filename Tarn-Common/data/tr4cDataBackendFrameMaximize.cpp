/*
 * Constructs the "FrameMaximize" item from its table of two sizes and two positions.
 */
#include "Tarn-Common/data/tr4cDataBackendFrameMaximize.h"

namespace Vek {

tr4cDataBackendFrameMaximize::tr4cDataBackendFrameMaximize() : tcData(QStringLiteral("FrameMaximize"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_FRAME_MAXIMIZE_KEYS)
}

} // namespace Vek
