/*
 * Constructs the "SignalGenlock" item, with both mode and termination off by default.
 */
#include "Tarn-Common/data/tr4cDataRuntimeSignalGenlock.h"

namespace Vek {

tr4cDataRuntimeSignalGenlock::tr4cDataRuntimeSignalGenlock() : tcData(QStringLiteral("SignalGenlock"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_SIGNAL_GENLOCK_KEYS)
}

} // namespace Vek
