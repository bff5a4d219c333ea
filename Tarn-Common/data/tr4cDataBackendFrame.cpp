/*
 * Constructs the "Frame" item from the backend table, with a zero rectangle.
 */
#include "Tarn-Common/data/tr4cDataBackendFrame.h"

namespace Vek {

tr4cDataBackendFrame::tr4cDataBackendFrame() : tcData(QStringLiteral("Frame"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_FRAME_KEYS)
}

} // namespace Vek
