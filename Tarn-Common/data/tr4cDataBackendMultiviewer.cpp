/*
 * Constructs the "Multiviewer" item from the same signal table as the input item.
 */
#include "Tarn-Common/data/tr4cDataBackendMultiviewer.h"

namespace Vek {

tr4cDataBackendMultiviewer::tr4cDataBackendMultiviewer() : tcData(QStringLiteral("Multiviewer"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_SIGNAL_KEYS)
}

} // namespace Vek
