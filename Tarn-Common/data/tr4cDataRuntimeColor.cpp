/*
 * Constructs the "Color" item, whose three colours default to opaque white.
 */
#include "Tarn-Common/data/tr4cDataRuntimeColor.h"

namespace Vek {

tr4cDataRuntimeColor::tr4cDataRuntimeColor() : tcData(QStringLiteral("Color"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_COLOR_KEYS)
}

} // namespace Vek
