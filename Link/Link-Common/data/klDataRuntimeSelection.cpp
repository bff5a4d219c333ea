/*
 * Builds the selection item from the header's keys, both defaulting to -1.
 */
#include "Link/Link-Common/data/klDataRuntimeSelection.h"

namespace Vek {

klDataRuntimeSelection::klDataRuntimeSelection() : tcData(QStringLiteral("Selection"))
{
    TC_DATA_CONSTRUCT(KL_DATA_RUNTIME_SELECTION_KEYS)
}

} // namespace Vek
