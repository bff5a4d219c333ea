/*
 * Creates the managers that other classes reach through klTrackerManagers::instance() and
 * registers each one there. The application object becomes their parent, so it must exist before
 * build() runs, and build() must run before the main window is made, whose constructors ask the
 * tracker for the style manager.
 */
#include "Link/Link-Common/widgets/mains/wlBuilderTrackerManagers.h"

#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klManagerSettings.h"
#include "Link/Link-Common/managers/klManagerStyle_Link.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/widgets/managers/klManagerMenu.h"
#include "Link/Link-Common/widgets/managers/klManagerTranslator.h"

#include <QCoreApplication>

namespace Vek {

void wlBuilderTrackerManagers::build()
{
    QCoreApplication* application = QCoreApplication::instance();
    klTrackerManagers* tracker = klTrackerManagers::instance();
    tracker->setManagerMenu(new klManagerMenu(application));
    tracker->setManagerNetwork(new klManagerNetwork(application));
    tracker->setManagerProcessControl(new klManagerProcessControl(application));
    tracker->setManagerSettings(new klManagerSettings(application));
    tracker->setManagerStyle(new klManagerStyle_Link(application));
    // klScreenMenu1::currentLocale() looks for the translator among the application's direct
    // children, so this parent matters.
    tracker->setManagerTranslator(new klManagerTranslator(application));
}

} // namespace Vek
