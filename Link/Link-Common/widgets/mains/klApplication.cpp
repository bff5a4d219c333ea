/*
 * Carries out the program's start-up inside the application's constructor and stores the settings
 * when the last window closes. initialize() sets the names, turns away a second copy, runs the
 * data, settings and manager builders, then loads the settings and picks the language. The order
 * matters, as later steps use what earlier ones made.
 */
#include "Link/Link-Common/widgets/mains/klApplication.h"

#include "Link/Link-Common/data/klDataSettingsLocale.h"
#include "Link/Link-Common/mains/klBuilderTrackerData.h"
#include "Link/Link-Common/mains/klBuilderTrackerManagers.h"
#include "Link/Link-Common/mains/klBuilderTrackerSettings.h"
#include "Link/Link-Common/mains/klProjectConstants.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klManagerSettings.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "Link/Link-Common/widgets/managers/klManagerTranslator.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "Link/Link-Common/widgets/utils/klUtilsMessageBoxDecoratorStartUp.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcUtilsMessageBox.h"
#include "common/widgets/utils/tcUtilsMessageBoxFile.h"

#include <QIcon>

#include <cstdlib>

namespace Vek {

// The last part of the version set in initialize(), which reads 1.0.13932 with this value.
const int klApplication::BuildNumber = 13932;

klApplication::klApplication(int& argc, char** argv) : klSingleApplication(argc, argv)
{
    initialize();
}

klApplication::~klApplication() = default;

void klApplication::initialize()
{
    klTrackerProject* project = klTrackerProject::instance();
    klProjectConstants* constants = project->projectConstants();

    setApplicationName(constants->applicationName());
    // No translator is installed yet: the product's own name.
    setApplicationDisplayName(constants->displayName());

    if (isRunning())
        refuseSecondCopy();

    // From here on this is the only copy running, as the call above does not return. The check
    // comes before anything is built or loaded.
    klUtilsApplication::registerMetaTypes();
    klUtilsApplication::registerConverters();

    tcPointerChecker::checkPointer(this, project->builderData());
    project->builderData()->build();
    constants->builderSettings()->build();
    project->builderManagers()->build();

    klUtilsApplication::initializeLook();
    // Has to come before the language is chosen, because initializeLanguage() reads the stored
    // locale from the settings model.
    klTrackerManagers::instance()->managerSettings()->load();
    initializeLanguage();

    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/icons/app_icon.png")));
    // Must be set before an about dialog is constructed, since that copies the version into its
    // label once.
    setApplicationVersion(QStringLiteral("1.0.%1").arg(BuildNumber));

    connect(this, &QGuiApplication::lastWindowClosed, this, &klApplication::slotLastWindowClosed);
}

void klApplication::refuseSecondCopy()
{
    // Untranslated: no translator is installed yet.
    klUtilsMessageBoxDecoratorStartUp decorator;
    // The decorator is a local object, so the pointer to it is cleared again as soon as the box
    // has closed.
    tcUtilsMessageBoxDecorator::setInstance(&decorator);
    tcUtilsMessageBox::information(tr("Another instance is running."), QString(), QMessageBox::Ok,
                                   QMessageBox::Ok, nullptr);
    tcUtilsMessageBoxDecorator::setInstance(nullptr);
    // Nothing else of the start-up runs and nothing is written.
    delete this;
    std::exit(0);
}

void klApplication::initializeLanguage()
{
    klManagerTranslator* translator = klTrackerManagers::instance()->managerTranslator();
    translator->setFilePrefixes({klTrackerProject::instance()->projectConstants()->applicationName()});
    const QLocale system;
    // The default locale is the fallback: it stays when there is no settings model or the model
    // has no locale item.
    QLocale candidate(system.language(), system.country());
    {
        // The lock covers only the copying of the locale and is released before the translator
        // switches language.
        klLockerSettings locker;
        if (klModelSettings* model = klLockerSettings::model()) {
            if (klDataSettingsLocale* item = model->locale())
                candidate = item->locale();
        }
    }
    translator->setLanguage(candidate.language(), candidate.country());
}

void klApplication::slotLastWindowClosed()
{
    // Closing the box closes a window again: the settings are stored, and a
    // failure told, once.
    if (m_settingsStored)
        return;
    // Set before storing, as the message box below runs its own event loop, and this slot can be
    // entered again from there.
    m_settingsStored = true;
    klManagerSettings* settings = klTrackerManagers::instance()->managerSettings();
    // Only a failure is told to the user, with the manager's last error.
    if (!settings->store())
        tcUtilsMessageBoxFile::settingsNotStored(settings->lastError());
    TC_DEBUG_ALWAYS() << "Bye, bye ...";
}

} // namespace Vek
