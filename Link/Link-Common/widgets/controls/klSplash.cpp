/*
 * Gives the progress bar found in the base splash screen the style manager's orange palette; the
 * managers must exist by then, and without a bar nothing happens.
 */
#include "Link/Link-Common/widgets/controls/klSplash.h"

#include "Link/Link-Common/managers/klManagerStyle.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "common/utils/tcUtilsApplication.h"

#include <QProgressBar>

namespace Vek {

klSplash::klSplash(QWidget* pParent) : tcSplash(pParent)
{
    if (auto* progress = findChild<QProgressBar*>())
        tcUtilsApplication::applyWidgetPalette<QProgressBar>(
                progress, klTrackerManagers::instance()->managerStyle()->paletteProgressOrange());
}

klSplash::~klSplash() = default;

} // namespace Vek
