#include "Link/Link-Common/mains/wlBuilderTrackerData.h"

#include "Link/Link-Common/data/klDataSettingsLocale.h"
#include "Link/Link-Common/mains/klProjectConstants.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "common/managers/tcTrackerData.h"
#include "common/models/tcDataSettings.h"

namespace Vek {

void wlBuilderTrackerData::build()
{
    const QString settings = klTrackerProject::instance()->projectConstants()->settingsScope();
    // The registry keeps the prototypes for the life of the process.
    tcTrackerData* tracker = tcTrackerData::instance();
    tracker->registerData(new tcDataSettings(), settings);
    tracker->registerData(new klDataSettingsLocale(), settings);
}

} // namespace Vek
