/*
 * Constructs the "Triggers" item, naming the tcData base before its key table expands.
 */
#include "Tarn-Common/data/tr4cDataRuntimeTriggers.h"

namespace Vek {

tr4cDataRuntimeTriggers::tr4cDataRuntimeTriggers() : tcData(QStringLiteral("Triggers"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_TRIGGERS_KEYS)
}

} // namespace Vek
