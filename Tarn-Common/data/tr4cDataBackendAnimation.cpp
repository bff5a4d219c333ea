/*
 * Names the node "Animation" and sets up its four rectangle keys.
 */
#include "Tarn-Common/data/tr4cDataBackendAnimation.h"

namespace Vek {

tr4cDataBackendAnimation::tr4cDataBackendAnimation() : tcData(QStringLiteral("Animation"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_ANIMATION_KEYS)
}

} // namespace Vek
