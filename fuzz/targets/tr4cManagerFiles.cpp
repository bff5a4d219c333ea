// The application's settings file (first byte even) or its configuration
// file (odd), loaded by its manager's loadFile as at start-up: read into a
// fresh model, and copied into the live one only when it loads. A refused
// file leaves the live model as it was; one that loads is stored by the
// manager and loads again. The live model stays the object the windows
// observe.
#include "fuzz/vekFuzzModel.h"

#include "Tarn-40/mains/tr40BuilderTrackerConfiguration.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerSettings.h"
#include "Tarn-Common/mains/tr4cProjectConstants.h"
#include "Tarn-Common/managers/tr4cLockerConfiguration.h"
#include "Tarn-Common/managers/tr4cLockerSettings.h"
#include "Tarn-Common/managers/tr4cManagerConfiguration.h"
#include "Tarn-Common/managers/tr4cManagerSettings.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "common/serializers/tcModelDataSerializer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace Vek;

namespace {

struct Program
{
    Program()
    {
        vekFuzzProgramSetUp();
        tr4cTrackerProject* project = tr4cTrackerProject::instance();
        project->setBuilderConfiguration(&configurationBuilder);
        configurationBuilder.build();
        project->projectConstants()->builderSettings()->build();
    }
    tr40BuilderTrackerConfiguration configurationBuilder;
    tr4cManagerSettings settings{nullptr};
    tr4cManagerConfiguration configuration{nullptr};
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.xml"));
    const QString saved = folder.filePath(QStringLiteral("saved.xml"));
    const QString reference = folder.filePath(QStringLiteral("reference.xml"));
};

QByteArray fileBytes(const QString& rPath)
{
    QFile file(rPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The live model as a document, to tell whether a load changed it.
template <class Locker>
QByteArray liveDocument(const QString& rScope, const QString& rPath)
{
    Locker locker;
    VEK_FUZZ_CHECK(tcModelDataSerializer(rScope, rPath, Locker::model()).save() == 0);
    return fileBytes(rPath);
}

template <class Manager, class Locker>
void loadThroughManager(Manager& rManager, const QString& rScope, const Program& rProgram)
{
    const auto live = [] {
        Locker locker;
        return Locker::model();
    }();
    VEK_FUZZ_CHECK(live);
    const QByteArray before = liveDocument<Locker>(rScope, rProgram.reference);
    const bool loaded = rManager.loadFile(rProgram.input, rScope);
    // The scratch model goes at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        Locker locker;
        VEK_FUZZ_CHECK(Locker::model() == live);
    }
    if (!loaded) {
        VEK_FUZZ_CHECK(liveDocument<Locker>(rScope, rProgram.reference) == before);
        return;
    }
    VEK_FUZZ_CHECK(rManager.storeFile(rProgram.saved, rScope));
    VEK_FUZZ_CHECK(rManager.loadFile(rProgram.saved, rScope));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Program* const program = new Program();
    if (size == 0)
        return 0;
    {
        QFile file(program->input);
        VEK_FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(vekFuzzBytes(data + 1, size - 1)) == qint64(size - 1));
    }
    const tr4cProjectConstants* constants = tr4cTrackerProject::instance()->projectConstants();
    if (data[0] % 2 == 0)
        loadThroughManager<tr4cManagerSettings, tr4cLockerSettings>(program->settings, constants->settingsScope(), *program);
    else
        loadThroughManager<tr4cManagerConfiguration, tr4cLockerConfiguration>(program->configuration,
                                                                                constants->configurationScope(), *program);
    return 0;
}
