/*
 * Constructs the runtime "Frame" item, with a default rectangle of 1920 by 1080.
 */
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"

namespace Vek {

tr4cDataRuntimeFrame::tr4cDataRuntimeFrame() : tcData(QStringLiteral("Frame"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_FRAME_KEYS)
}

} // namespace Vek
