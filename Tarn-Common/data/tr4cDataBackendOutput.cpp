/*
 * Constructs the "Output" item from the signal table shared with the input.
 */
#include "Tarn-Common/data/tr4cDataBackendOutput.h"

namespace Vek {

tr4cDataBackendOutput::tr4cDataBackendOutput() : tcData(QStringLiteral("Output"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_SIGNAL_KEYS)
}

} // namespace Vek
