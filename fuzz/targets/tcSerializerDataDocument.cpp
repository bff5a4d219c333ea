// A configuration, settings or session file from disk, loaded into a tree
// of each of the three document scopes; whatever loads must save and load
// again.
#include "fuzz/vekFuzz.h"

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
#include "common/managers/tcTrackerData.h"
#include "common/models/tcDataConfiguration.h"
#include "common/models/tcDataSettings.h"
#include "common/serializers/tcSerializerDataDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Vek;

namespace {

// Each scope name is used twice, to register prototypes and to construct the serializer, so both
// must take it from the same constant.
const QString ConfigurationScope = QStringLiteral("Tarn40Configuration");
const QString SettingsScope = QStringLiteral("Tarn40Settings");
const QString SessionScope = QStringLiteral("Tarn40Session");

// The prototypes of each scope's elements, kept for the whole run.
void registerPrototypes(const QString& scope, const QList<tcData*>& prototypes)
{
    // The prototypes come from plain new and are not deleted here. The function runs only from the
    // constructor of a static object, so each prototype is registered once per process.
    for (tcData* prototype : prototypes)
        tcTrackerData::instance()->registerData(prototype, scope);
}

// Keep folder declared ahead of input and saved: members are initialized in declaration order, and
// both paths are built by calling folder.filePath.
struct Files
{
    Files()
    {
        vekFuzzCommonConverters();
        vekFuzzApplicationConverters();
        registerPrototypes(ConfigurationScope, {
                new tr4cDataConfigurationCommunication,
                new tr4cDataConfigurationFrame,
                new tr4cDataConfigurationPaths,
                new tr4cDataConfigurationTrack,
        });
        registerPrototypes(SessionScope, {
                new tr4cDataRuntimeAnimation,
                new tr4cDataRuntimeColor,
                new tr4cDataRuntimeFrame,
                new tr4cDataRuntimeGpoOutputs,
                new tr4cDataRuntimeMultiviewer,
                new tr4cDataRuntimeSession,
                new tr4cDataRuntimeSignalGenlock,
                new tr4cDataRuntimeSignalInput1,
                new tr4cDataRuntimeSignalInput2,
                new tr4cDataRuntimeSignalOutputs,
                new tr4cDataRuntimeTrack,
                new tr4cDataRuntimeTrackComputer,
                new tr4cDataRuntimeTrackInputCapture,
                new tr4cDataRuntimeTrackOutputStream,
                new tr4cDataRuntimeTrackOverlay,
                new tr4cDataRuntimeTriggers,
        });
        registerPrototypes(SettingsScope, {
                new tr4cDataSettingsLocale,
        });
    }
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.xml"));
    const QString saved = folder.filePath(QStringLiteral("saved.xml"));
};

// A file the scope refuses ends the round without a failure. Once load has succeeded, the save and
// the second load must succeed too; only their success is checked, the two trees are not compared.
void loadSaveLoad(const Files& files, const QString& scope, tcData& root)
{
    tcSerializerDataDocument input(scope, files.input);
    if (!input.load(&root))
        return;
    tcSerializerDataDocument saved(scope, files.saved);
    VEK_FUZZ_CHECK(saved.save(&root));
    // The second load goes into a clone, owned here, so root stays as the first load and the save
    // left it.
    const std::unique_ptr<tcData> again(root.clone());
    VEK_FUZZ_CHECK(saved.load(again.get()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Files files;
    {
        // The inner block destroys the QFile, which flushes and closes it, before a serializer
        // opens the same path. WriteOnly truncates, so a 10-byte input after a 500-byte one leaves
        // no old tail. An empty input writes 0 bytes, passes the check and leaves an empty file to
        // load.
        QFile file(files.input);
        VEK_FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(vekFuzzBytes(data, size)) == qint64(size));
    }
    // The same input file is tried under all three scopes, whether or not an earlier one took it.
    // Each scope gets its own root, so whatever a refused load left behind cannot reach the next
    // round.
    tcDataConfiguration configuration;
    loadSaveLoad(files, ConfigurationScope, configuration);
    tcDataSettings settings;
    loadSaveLoad(files, SettingsScope, settings);
    tr4cDataRuntimeSession session;
    loadSaveLoad(files, SessionScope, session);
    return 0;
}
