/*
 * Leaves the decision on each row to acceptsFile(), passing false as last argument.
 */
#include "Tarn-Common/widgets/dialogs/tr4cProxyDialogFileSession.h"

namespace Vek {

bool tr4cProxyDialogFileSession::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return acceptsFile(sourceRow, sourceParent, false);
}

} // namespace Vek
