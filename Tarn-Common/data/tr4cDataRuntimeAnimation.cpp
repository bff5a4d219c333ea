/*
 * Constructs the "Animation" item from the table that also shapes its accessors.
 */
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"

namespace Vek {

tr4cDataRuntimeAnimation::tr4cDataRuntimeAnimation() : tcData(QStringLiteral("Animation"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_ANIMATION_KEYS)
}

} // namespace Vek
