/*
 * Constructs the runtime "Multiviewer" item from its own table, not the backend signal table.
 */
#include "Tarn-Common/data/tr4cDataRuntimeMultiviewer.h"

namespace Vek {

tr4cDataRuntimeMultiviewer::tr4cDataRuntimeMultiviewer() : tcData(QStringLiteral("Multiviewer"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_RUNTIME_MULTIVIEWER_KEYS)
}

} // namespace Vek
