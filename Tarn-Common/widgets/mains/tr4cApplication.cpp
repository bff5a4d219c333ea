/*
 * Brings the application up in one fixed sequence: picture format, names, meta types, the builders
 * for data, models and managers, then the look, the interface objects, the stored settings and the
 * language. Later steps fetch what earlier ones made, above all the managers. When the last window
 * closes, the settings are stored through the settings manager, once per run.
 */
#include "Tarn-Common/widgets/mains/tr4cApplication.h"

#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerBackend.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerConfiguration.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerManagers.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerSettings.h"
#include "Tarn-Common/mains/tr4cProjectConstants.h"
#include "Tarn-Common/managers/tr4cLockerSettings.h"
#include "Tarn-Common/managers/tr4cManagerSettings.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/dialogs/tr4cInterfaceFirmwareUpdate_Widgets.h"
#include "Tarn-Common/widgets/dialogs/tr4cUtilsMessageBoxDecorator.h"
#include "Tarn-Common/widgets/mains/tr4cInterfaceGui_Application.h"
#include "common/widgets/utils/tcPictureFormatPng.h"
#include "common/managers/tcManagerTranslator.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/widgets/utils/tcIconEngineFile.h"
#include "common/widgets/utils/tcProxyStyle.h"
#include "common/widgets/utils/tcUtilsMessageBoxFile.h"

#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>

namespace Vek {

const int tr4cApplication::BuildNumber = 13932;

// argc is a reference because QApplication keeps using the caller's variable, which must therefore
// outlive this object.
tr4cApplication::tr4cApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    initialize();
}

void tr4cApplication::initialize()
{
    tcPictureFormatPng::install();
    tr4cTrackerProject* project = tr4cTrackerProject::instance();
    tr4cProjectConstants* constants = project->projectConstants();
    // The constants supply both names and the settings builder below, so they are checked before
    // the first use.
    tcPointerChecker::checkPointer(this, constants);

    setApplicationName(constants->applicationName());
    // Translated before any translator is installed: the product name.
    setApplicationDisplayName(constants->applicationDisplayName());

    tr4cUtilsApplication::registerMetaTypes();
    tr4cUtilsApplication::registerConverters();

    // Each builder taken from the project is checked just before its build(), so a missing one
    // shows at its own step. The managers' builder runs last of them, and the settings and
    // language steps further down need it done.
    tcPointerChecker::checkPointer(this, project->builderData());
    project->builderData()->build();
    tcPointerChecker::checkPointer(this, project->builderBackend());
    project->builderBackend()->build();
    tcPointerChecker::checkPointer(this, project->builderConfiguration());
    project->builderConfiguration()->build();
    constants->builderSettings()->build();
    tcPointerChecker::checkPointer(this, project->builderRuntime());
    project->builderRuntime()->build();
    tcPointerChecker::checkPointer(this, project->builderManagers());
    project->builderManagers()->build();

    initializeLook();
    // The protocol code reaches the windows (freeze, reconnect question,
    // retrieving-data dialog) only through this.
    static tr4cInterfaceGui_Application gui;
    // The object is static because just its address is registered, and that must stay valid after
    // this function returns.
    tr4cInterfaceGui::setInstance(&gui);
    // The firmware update's windows and its closing notice.
    tr4cInterfaceFirmwareUpdate::setInstance(new tr4cInterfaceFirmwareUpdate_Widgets(this));
    // Loading comes before initializeLanguage(), which takes the user's locale from the settings
    // model.
    tr4cTrackerManagers::instance()->managerSettings()->load();
    initializeLanguage();

    // Asked for only when a window is made: read then, not held.
    setWindowIcon(tcIconEngineFile::icon(QStringLiteral(":/pixmaps/icons/app_icon.png")));
    // Build number 13932 gives the version "1.0.13932".
    setApplicationVersion(QStringLiteral("1.0.%1").arg(BuildNumber));

    connect(this, &QGuiApplication::lastWindowClosed, this, &tr4cApplication::slotLastWindowClosed);
}

void tr4cApplication::initializeLook()
{
    // Fusion's drawing with the application's own standard icons.
    setStyle(new tcProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    // The size is set in pixels, so unlike a point size it doesn't follow the screen's DPI. The
    // family and the other properties stay those of the current font.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    setFont(font);
    // Every message box of the process takes the application's look.
    static tr4cUtilsMessageBoxDecorator decorator;
    tcUtilsMessageBoxDecorator::setInstance(&decorator);
    QPalette palette = QApplication::palette();
    // The Light role alone changes, in all colour groups; the other roles keep the brushes of the
    // current palette.
    palette.setBrush(QPalette::All, QPalette::Light, QBrush(Qt::transparent, Qt::SolidPattern));
    setPalette(palette);
}

void tr4cApplication::initializeLanguage()
{
    tcManagerTranslator* translator = tr4cTrackerManagers::instance()->managerTranslatorBase();
    translator->setFilePrefixes({QStringLiteral("Tarn40")});
    const QLocale system;
    // The system's language and country are the fallback, and a locale in the settings model
    // replaces them. On a Polish system with en_US in the settings, English for the United States
    // is set.
    QLocale candidate(system.language(), system.country());
    {
        // The inner block releases the settings locker before setLanguage() runs.
        tr4cLockerSettings locker;
        if (tr4cModelSettings* model = tr4cLockerSettings::model()) {
            if (tr4cDataSettingsLocale* item = model->locale())
                candidate = item->locale();
        }
    }
    translator->setLanguage(candidate.language(), candidate.country());
}

void tr4cApplication::slotLastWindowClosed()
{
    // Closing the box closes a window again: the settings are stored, and a
    // failure told, once.
    if (m_settingsStored)
        return;
    // The flag is set before store() and the message box, because closing that box emits
    // lastWindowClosed again while this call is still running. Set afterwards, it would let the
    // nested call store and warn a second time.
    m_settingsStored = true;
    tr4cManagerSettings* settings = tr4cTrackerManagers::instance()->managerSettings();
    if (!settings->store())
        tcUtilsMessageBoxFile::settingsNotStored(settings->lastError());
    TC_DEBUG("general") << "Bye, bye ...";
}

} // namespace Vek
