// Renders the device manager's window offscreen into PNG files, with two
// simulated devices discovered on a loopback network:
//
//   wnlink-gallery <folder>
//
// Besides, the window on 1366x728 and 1280x680 screens and its about dialog
// in every language, once with the simulators' own texts and once with the longest
// the protocol carries: screen/<real|longest>/<locale>/wnlink_*.png.
//
// It sends discovery datagrams: run it only where loopback is the only
// network (ctest does; by hand inside `unshare -n`). Its host networks are
// always the loopback list below, never the host's own.

#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klManagerStyle_Link.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/utils/klTypes.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/dialogs/klDialogAbout.h"
#include "Link/Link-Common/widgets/managers/klManagerTranslator.h"
#include "Link/Link-Common/widgets/pages/klScreen1.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/panels/klPanelNetworkSet.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/managers/tcTrackerConverter.h"
#include "tests/Link/support/klTestWiring.h"
#include "tools/simulator/simDevice.h"

#include "common/utils/tcUtilsApplication.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QDeadlineTimer>
#include <QLocale>
#include <QDir>
#include <QTextStream>
#include <QToolButton>

#include <functional>

using namespace Vek;

namespace {

// Two host networks; the devices answer on the first.
const char* const Networks = "Lab network,ethernet,127.0.0.1,127.255.255.255;Studio Wi-Fi,wlan,127.0.0.1,127.0.0.30";

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& rCondition, int iMilliseconds = 5000)
{
    QDeadlineTimer deadline(iMilliseconds);
    while (!rCondition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

const klDataRuntimeDevice* device(int iDevice)
{
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    return model ? model->device(0, iDevice) : nullptr;
}

// Both devices known with what the pictures show, and listed with their types.
bool devicesListed()
{
    for (int i = 0; i < 2; ++i) {
        const klDataRuntimeDevice* entry = device(i);
        if (!entry || entry->modelName().isEmpty() || (i == 0 && entry->presetName().size() < 4))
            return false;
    }
    const QList<QWidget*> items = klUtilsApplication::findObject<klPanelDeviceSet>()->deviceList()->items();
    if (items.size() < 2)
        return false;
    for (const QWidget* item : items) {
        if (!item->isVisible())
            return false;
        for (const QLabel* label : item->findChildren<QLabel*>()) {
            if (label->text() == QLatin1String("???"))
                return false;
        }
    }
    return true;
}

// Handles what is pending, the updates and layouts it asks for included.
void settle()
{
    for (int pass = 0; pass < 50; ++pass) {
        if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            break;
    }
}

bool save(QWidget* pWidget, const QDir& rFolder, const QString& rFile)
{
    const QString path = rFolder.filePath(rFile);
    if (!pWidget->grab().save(path)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << "\n";
    return true;
}

// The device texts a screen picture shows.
struct Texts
{
    const char* folder;
    QByteArray modelName;  // the second device's; the first keeps its own
    QByteArray presetName; // each preset's, with its number after it
};

bool setTexts(simDevice& rFirst, simDevice& rSecond, const Texts& rTexts)
{
    const bool longest = rTexts.presetName.size() >= 32;
    bool set = rSecond.setValue(QStringLiteral("ModelName"), rTexts.modelName);
    if (longest)
        set = rFirst.setValue(QStringLiteral("ModelName"), rTexts.modelName) && set;
    else
        set = rFirst.setValue(QStringLiteral("ModelName"), QByteArray("Tarn-40")) && set;
    for (int slot = 1; slot <= 4; ++slot) {
        QByteArray name = rTexts.presetName;
        if (!longest)
            name += ' ' + QByteArray::number(slot);
        set = rFirst.setValue(QStringLiteral("Preset%1/Name").arg(slot), name) && set;
    }
    return set;
}

// Rediscovers, as the user's Refresh does, until the list holds the new
// model names and preset names.
bool rediscover(const Texts& rTexts)
{
    klUtilsApplication::findObject<klPanelDeviceSet>()->findChild<QToolButton*>()->click();
    return waitFor([&rTexts] {
        const klDataRuntimeDevice* first = device(0);
        const klDataRuntimeDevice* second = device(1);
        if (!first || !second || !second->modelName().startsWith(QString::fromLatin1(rTexts.modelName)))
            return false;
        const QStringList names = first->presetName();
        return names.size() >= 4 && names.first().startsWith(QString::fromLatin1(rTexts.presetName));
    }, 10000) && [] {
        // The list shows the devices again, as after the start-up's refresh.
        klUtilsApplication::findObject<klPanelDeviceSet>()->slotRefresh();
        return waitFor([] { return !klUtilsApplication::findObject<klPanelDeviceSet>()->deviceList()->items().isEmpty(); });
    }();
}

int screenPictures(klScreen1* pWindow, simDevice& rFirst, simDevice& rSecond, const QDir& rFolder)
{
    const Texts texts[] = {{"real", "Tarn-40 Stage", "Preset"},
                           {"longest", QByteArray(16, 'W'), QByteArray(32, 'W')}};
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Chinese, QLocale::China),
                               QLocale(QLocale::Chinese, QLocale::Taiwan), QLocale(QLocale::Polish, QLocale::Poland),
                               QLocale(QLocale::Japanese, QLocale::Japan)};
    klManagerTranslator translator(nullptr);
    translator.setFilePrefixes({QStringLiteral("WnLink")});
    klDialogAbout* about = pWindow->findChild<klDialogAbout*>();
    int failures = 0;
    for (const Texts& entry : texts) {
        if (!setTexts(rFirst, rSecond, entry) || !rediscover(entry)) {
            QTextStream(stderr) << "the devices did not report their " << entry.folder << " texts\n";
            ++failures;
            continue;
        }
        for (const QLocale& locale : locales) {
            translator.setLanguage(locale.language(), locale.country());
            const QDir folder(rFolder.filePath(QStringLiteral("screen/%1/%2").arg(QLatin1String(entry.folder), locale.name())));
            QDir().mkpath(folder.path());
            // A 1366x768 laptop's and a 1280x720 screen's room below a 40 pixel panel.
            const struct
            {
                QSize size;
                const char* file;
            } screens[] = {{QSize(1366, 728), "wnlink_main.png"}, {QSize(1280, 680), "wnlink_main_1280x680.png"}};
            for (const auto& screen : screens) {
                pWindow->resize(screen.size);
                // Both devices in the list, as the window shows them after a refresh.
                klUtilsApplication::findObject<klPanelDeviceSet>()->slotRefresh();
                waitFor(devicesListed);
                settle();
                failures += !save(pWindow, folder, QLatin1String(screen.file));
            }
            about->loadLicense(locale);
            about->show();
            settle();
            failures += !save(about, folder, QStringLiteral("wnlink_about.png"));
            about->hide();
        }
    }
    translator.setLanguage(QLocale::English, QLocale::UnitedStates);
    return failures;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the programs start.
    Vek::tcUtilsApplication::readTimeZoneOnce();
    qputenv("VEK_NETWORKS", Networks);
    QApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: wnlink-gallery <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.absolutePath())) {
        QTextStream(stderr) << "cannot create " << folder.absolutePath() << "\n";
        return 1;
    }
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.13932"));

    // What start-up sets up before the window exists.
    klTypes::registerMetaTypes();
    tcTrackerConverter::instance()->registerConverter(new tcConverter_QHostAddress);
    tcTrackerConverter::instance()->registerConverter(new tcConverter_tcMacAddress);
    klUtilsApplication::initializeLook();
    auto* network = new klManagerNetwork(&application);
    auto* control = new klManagerProcessControl(&application);
    klTrackerManagers::instance()->setManagerStyle(new klManagerStyle_Link(&application));
    klTrackerManagers::instance()->setManagerNetwork(network);
    klTrackerManagers::instance()->setManagerProcessControl(control);
    loadDevicePlugins(QStringLiteral(PLUGIN_FOLDER));

    simDevice first;
    simDevice second;
    if (!first.start(QHostAddress(QStringLiteral("127.0.0.2"))) || !second.start(QHostAddress(QStringLiteral("127.0.0.3")))) {
        QTextStream(stderr) << "the simulated devices do not start: " << first.errorString() << second.errorString()
                            << "\n";
        return 1;
    }
    second.setValue(QStringLiteral("ModelName"), QByteArray("Tarn-40 Stage"));
    second.setValue(QStringLiteral("OccupiedCount"), 1);

    auto* window = new klScreen1;
    klTestWiring::wire(window, klLockerRuntime::model(), control, network);
    // Shown at its natural size first, as a window that is not maximised.
    window->show();
    {
        klLockerRuntime locker;
        klDataRuntimeSelection selection(*klLockerRuntime::model()->selection());
        selection.setNetwork(0);
        selection.setDevice(0);
        klLockerRuntime::model()->setSelection(selection);
    }
    klUtilsApplication::findObject<klPanelNetworkSet>()->slotRefresh();
    klUtilsApplication::findObject<klPanelDeviceSet>()->slotRefresh();

    const bool discovered = waitFor([] {
        for (int i = 0; i < 2; ++i) {
            const klDataRuntimeDevice* entry = device(i);
            if (!entry || entry->modelName().isEmpty() || (i == 0 && entry->presetName().size() < 4))
                return false;
        }
        return true;
    });
    if (!discovered) {
        QTextStream(stderr) << "the simulated devices were not discovered\n";
        return 1;
    }
    // The plug-in's own connection to the first device: presets usable.
    const QList<QWidget*> items = window->findChild<klPanelDeviceSet*>()->deviceList()->items();
    if (auto* item = items.isEmpty() ? nullptr : qobject_cast<klControlDeviceItem*>(items.first()))
        item->findChild<QToolButton*>()->click();
    waitFor([] { return device(0) && device(0)->status() == klTypes::Connected && devicesListed(); });
    settle();
    int failures = 0;
    failures += !save(window, folder, QStringLiteral("wnlink_main_natural.png"));
    window->resize(1440, 860);
    settle();
    failures += !save(window, folder, QStringLiteral("wnlink_main.png"));
    klDialogAbout* about = window->findChild<klDialogAbout*>();
    about->loadLicense(QLocale(QLocale::English, QLocale::UnitedStates));
    about->show();
    settle();
    failures += !save(about, folder, QStringLiteral("wnlink_about.png"));
    about->hide();
    failures += screenPictures(window, first, second, folder);

    delete window;
    klTrackerManagers::instance()->setManagerProcessControl(nullptr);
    klTrackerManagers::instance()->setManagerNetwork(nullptr);
    return failures ? 1 : 0;
}
