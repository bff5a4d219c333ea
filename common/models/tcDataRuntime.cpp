/*
 * Names the node "Runtime" and declares no values for it.
 */
#include "common/models/tcDataRuntime.h"

namespace Vek {

tcDataRuntime::tcDataRuntime() : tcData(QStringLiteral("Runtime")) {}

} // namespace Vek
