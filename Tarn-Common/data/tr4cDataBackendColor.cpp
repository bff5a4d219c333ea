/*
 * Names the node "Color" and sets up its three flag words.
 */
#include "Tarn-Common/data/tr4cDataBackendColor.h"

namespace Vek {

tr4cDataBackendColor::tr4cDataBackendColor() : tcData(QStringLiteral("Color"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_COLOR_KEYS)
}

} // namespace Vek
