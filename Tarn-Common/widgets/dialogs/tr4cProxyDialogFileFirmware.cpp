/*
 * Leaves the decision on each row to acceptsFile(), passing false as last argument.
 */
#include "Tarn-Common/widgets/dialogs/tr4cProxyDialogFileFirmware.h"

namespace Vek {

bool tr4cProxyDialogFileFirmware::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return acceptsFile(sourceRow, sourceParent, false);
}

} // namespace Vek
