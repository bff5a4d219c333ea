/*
 * Constructs the "SignalInput1" item from the input table defined in its own header.
 */
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput1.h"

namespace Vek {

tr4cDataRuntimeSignalInput1::tr4cDataRuntimeSignalInput1() : tcData(QStringLiteral("SignalInput1"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_SIGNAL_INPUT_KEYS)
}

} // namespace Vek
