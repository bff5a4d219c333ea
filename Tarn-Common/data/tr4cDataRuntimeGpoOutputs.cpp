/*
 * Constructs the "GpoOutputs" item, whose single key has the same name.
 */
#include "Tarn-Common/data/tr4cDataRuntimeGpoOutputs.h"

namespace Vek {

tr4cDataRuntimeGpoOutputs::tr4cDataRuntimeGpoOutputs() : tcData(QStringLiteral("GpoOutputs"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_GPO_OUTPUTS_KEYS)
}

} // namespace Vek
