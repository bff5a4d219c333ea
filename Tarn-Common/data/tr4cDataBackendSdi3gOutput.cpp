/*
 * Constructs the "Sdi3gOutput" item from a table whose single key defaults to type A.
 */
#include "Tarn-Common/data/tr4cDataBackendSdi3gOutput.h"

namespace Vek {

tr4cDataBackendSdi3gOutput::tr4cDataBackendSdi3gOutput() : tcData(QStringLiteral("Sdi3gOutput"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_SDI3G_OUTPUT_KEYS)
}

} // namespace Vek
