/*
 * Constructs the "SignalOutputs" item, whose one format key defaults to 1080p50.
 */
#include "Tarn-Common/data/tr4cDataRuntimeSignalOutputs.h"

namespace Vek {

tr4cDataRuntimeSignalOutputs::tr4cDataRuntimeSignalOutputs() : tcData(QStringLiteral("SignalOutputs"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_SIGNAL_OUTPUTS_KEYS)
}

} // namespace Vek
