/*
 * Constructs the "SignalInput2" item from the table defined in the input 1 header.
 */
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput2.h"

namespace Vek {

tr4cDataRuntimeSignalInput2::tr4cDataRuntimeSignalInput2() : tcData(QStringLiteral("SignalInput2"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_SIGNAL_INPUT_KEYS)
}

} // namespace Vek
