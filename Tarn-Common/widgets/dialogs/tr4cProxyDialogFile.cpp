/*
 * Leaves the decision on each row to acceptsFile(), passing false as last argument.
 */
#include "Tarn-Common/widgets/dialogs/tr4cProxyDialogFile.h"

namespace Vek {

bool tr4cProxyDialogFile::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return acceptsFile(sourceRow, sourceParent, false);
}

} // namespace Vek
