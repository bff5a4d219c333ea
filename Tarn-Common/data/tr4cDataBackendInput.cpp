/*
 * Constructs the "Input" item from the signal table defined in its header.
 */
#include "Tarn-Common/data/tr4cDataBackendInput.h"

namespace Vek {

tr4cDataBackendInput::tr4cDataBackendInput() : tcData(QStringLiteral("Input"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_SIGNAL_KEYS)
}

} // namespace Vek
