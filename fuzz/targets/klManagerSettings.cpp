// The device manager's settings file, read by its settings manager into the
// live settings model as at start-up: the live model stays the object the
// windows observe, and a file that loads is stored and loaded again with
// a locale of the same name. Every input starts from a model with the defaults.
#include "fuzz/vekFuzz.h"

#include "Link/Link-Common/mains/wlBuilderTrackerData.h"
#include "Link/Link-Common/mains/wlProjectConstants.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klManagerSettings.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/managers/klTrackerSettings.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Vek;

namespace {

struct Program
{
    Program()
    {
        QStandardPaths::setTestModeEnabled(true);
        klTrackerProject::instance()->setProjectConstants(&constants);
        klUtilsApplication::registerConverters();
        wlBuilderTrackerData().build();
        constants.builderSettings()->build();
    }
    wlProjectConstants constants;
    klManagerSettings manager;
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.settings"));
    const QString saved = folder.filePath(QStringLiteral("saved.settings"));
};

klModelSettings* liveModel()
{
    klLockerSettings locker;
    return klLockerSettings::model();
}

QLocale currentLocale()
{
    klLockerSettings locker;
    return klLockerSettings::model()->locale()->locale();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Program* const program = new Program();
    {
        // The defaults, as at start-up.
        klLockerSettings locker;
        klModelSettings* previous = klLockerSettings::model();
        program->constants.builderSettings()->build();
        delete previous;
    }
    {
        QFile file(program->input);
        VEK_FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(vekFuzzBytes(data, size)) == qint64(size));
    }
    klModelSettings* live = liveModel();
    const bool loaded = program->manager.loadFile(program->input, program->constants.settingsScope());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VEK_FUZZ_CHECK(liveModel() == live);
    if (!loaded)
        return 0;
    // Compared by name: what the program picks its translation by. An
    // unknown or empty locale reads as the default one, whose number
    // options make QLocale's own comparison differ after the round trip.
    const QString locale = currentLocale().name();
    VEK_FUZZ_CHECK(program->manager.storeFile(program->saved, program->constants.settingsScope()));
    VEK_FUZZ_CHECK(program->manager.loadFile(program->saved, program->constants.settingsScope()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VEK_FUZZ_CHECK(liveModel() == live && currentLocale().name() == locale);
    return 0;
}
