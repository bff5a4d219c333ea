/*
 * Fills the process-wide data registry with one default-constructed prototype per item type, each
 * paired with the scope string of the document that stores it. Two scope strings are fixed in
 * build(), while the settings scope is asked from the project constants, so those must be
 * installed before build() runs. A new item class that is to be stored in one of these documents
 * needs its own registration here.
 */
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"

#include "Tarn-Common/data/tr4cDataConfigurationCommunication.h"
#include "Tarn-Common/data/tr4cDataConfigurationFrame.h"
#include "Tarn-Common/data/tr4cDataConfigurationPaths.h"
#include "Tarn-Common/data/tr4cDataConfigurationTrack.h"
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeColor.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeGpoOutputs.h"
#include "Tarn-Common/data/tr4cDataRuntimeMultiviewer.h"
#include "Tarn-Common/data/tr4cDataRuntimeSession.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalGenlock.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput1.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput2.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalOutputs.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackComputer.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackInputCapture.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackOutputStream.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackOverlay.h"
#include "Tarn-Common/data/tr4cDataRuntimeTriggers.h"
#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "Tarn-Common/mains/tr4cProjectConstants.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "common/managers/tcTrackerData.h"
#include "common/models/tcDataConfiguration.h"
#include "common/models/tcDataRuntime.h"
#include "common/models/tcDataSettings.h"

namespace Vek {

tr4cBuilderTrackerData::~tr4cBuilderTrackerData() = default;

void tr4cBuilderTrackerData::build()
{
    // Each registration must name the document its item lives in: tr4cDataConfigurationFrame goes
    // under Tarn40Configuration, but tr4cDataRuntimeFrame under Tarn40Session.
    const QString configuration = QStringLiteral("Tarn40Configuration");
    const QString session = QStringLiteral("Tarn40Session");
    // Supplied by the device layer, unlike the two literals above. Both calls in the chain are
    // dereferenced at once, so neither may return null here.
    const QString settings = tr4cTrackerProject::instance()->projectConstants()->settingsScope();

    // The registry keeps the prototypes for the life of the process.
    tcTrackerData* tracker = tcTrackerData::instance();
    // The new objects are handed over and no pointer to them is kept here. Calling build() a
    // second time would allocate and register a second full set.
    tracker->registerData(new tcDataConfiguration(), configuration);
    tracker->registerData(new tcDataRuntime(), session);
    tracker->registerData(new tr4cDataConfigurationCommunication(), configuration);
    tracker->registerData(new tr4cDataConfigurationFrame(), configuration);
    tracker->registerData(new tr4cDataConfigurationPaths(), configuration);
    tracker->registerData(new tr4cDataConfigurationTrack(), configuration);
    tracker->registerData(new tr4cDataRuntimeAnimation(), session);
    // A session file stores colours, GPO outputs and triggers too; without
    // their prototypes loading a session would drop them.
    tracker->registerData(new tr4cDataRuntimeColor(), session);
    // Registered once per type, not per instance: the runtime model looks frames up by track and
    // frame, yet one prototype stands for them all.
    tracker->registerData(new tr4cDataRuntimeFrame(), session);
    tracker->registerData(new tr4cDataRuntimeGpoOutputs(), session);
    tracker->registerData(new tr4cDataRuntimeMultiviewer(), session);
    tracker->registerData(new tr4cDataRuntimeSession(), session);
    tracker->registerData(new tr4cDataRuntimeSignalGenlock(), session);
    // The two inputs are separate classes, so each needs its own prototype.
    tracker->registerData(new tr4cDataRuntimeSignalInput1(), session);
    tracker->registerData(new tr4cDataRuntimeSignalInput2(), session);
    tracker->registerData(new tr4cDataRuntimeSignalOutputs(), session);
    tracker->registerData(new tr4cDataRuntimeTrack(), session);
    tracker->registerData(new tr4cDataRuntimeTrackComputer(), session);
    tracker->registerData(new tr4cDataRuntimeTrackInputCapture(), session);
    tracker->registerData(new tr4cDataRuntimeTrackOutputStream(), session);
    tracker->registerData(new tr4cDataRuntimeTrackOverlay(), session);
    tracker->registerData(new tr4cDataRuntimeTriggers(), session);
    // From here on the scope is the device's settings document; the session scope would file the
    // interface language with the session.
    tracker->registerData(new tcDataSettings(), settings);
    tracker->registerData(new tr4cDataSettingsLocale(), settings);
}

} // namespace Vek
