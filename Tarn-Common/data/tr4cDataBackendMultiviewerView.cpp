/*
 * Constructs the "MultiviewerView" item by passing that name to tcData, then expanding its key
 * table.
 */
#include "Tarn-Common/data/tr4cDataBackendMultiviewerView.h"

namespace Vek {

tr4cDataBackendMultiviewerView::tr4cDataBackendMultiviewerView() : tcData(QStringLiteral("MultiviewerView"))
{
    TR4C_DATA_CONSTRUCT(TR4C_DATA_BACKEND_MULTIVIEWER_VIEW_KEYS)
}

} // namespace Vek
