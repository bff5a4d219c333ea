/*
 * Constructs the "Session" item, expanding the rows for modified, version and path.
 */
#include "Tarn-Common/data/tr4cDataRuntimeSession.h"

namespace Vek {

tr4cDataRuntimeSession::tr4cDataRuntimeSession() : tcData(QStringLiteral("Session"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_SESSION_KEYS)
}

} // namespace Vek
