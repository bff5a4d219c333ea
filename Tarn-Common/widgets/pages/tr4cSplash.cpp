#include "Tarn-Common/widgets/pages/tr4cSplash.h"

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "common/utils/tcUtilsApplication.h"

#include <QProgressBar>

namespace Vek {

tr4cSplash::tr4cSplash(QWidget* parent) : tcSplash(parent)
{
    QProgressBar* progress = findChild<QProgressBar*>();
    if (!progress)
        return;
    // A thin bar in the accent colour along the picture's lower edge.
    progress->setTextVisible(false);
    progress->setFixedHeight(6);
    tcUtilsApplication::applyWidgetPalette(progress,
                                           tr4cTrackerManagers::instance()->managerStyle()->paletteProgressBar());
}

} // namespace Vek
