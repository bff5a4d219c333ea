/*
 * Names the tree's root "Backend" and expands its empty key list.
 */
#include "Tarn-Common/data/tr4cDataBackend.h"

namespace Vek {

tr4cDataBackend::tr4cDataBackend() : tcData(QStringLiteral("Backend"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_KEYS)
}

} // namespace Vek
