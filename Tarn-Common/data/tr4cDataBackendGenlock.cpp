/*
 * Constructs the "Genlock" item from a table whose rows are all undeclared.
 */
#include "Tarn-Common/data/tr4cDataBackendGenlock.h"

namespace Vek {

tr4cDataBackendGenlock::tr4cDataBackendGenlock() : tcData(QStringLiteral("Genlock"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_GENLOCK_KEYS)
}

} // namespace Vek
