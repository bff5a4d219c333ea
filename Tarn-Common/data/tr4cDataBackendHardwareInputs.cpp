/*
 * Constructs the "HardwareInputs" item from its table of six connectors, each defaulting to 255.
 */
#include "Tarn-Common/data/tr4cDataBackendHardwareInputs.h"

namespace Vek {

tr4cDataBackendHardwareInputs::tr4cDataBackendHardwareInputs() : tcData(QStringLiteral("HardwareInputs"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_HARDWARE_INPUTS_KEYS)
}

} // namespace Vek
