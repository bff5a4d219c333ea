/*
 * Runs the application's own wiring on a real main window and checks that menu actions and
 * selection changes arrive where they should. initTestCase() sets up the project constants, the
 * settings, the managers and the device plug-in once, and these stay for the whole run. A test
 * then calls wire() for a new window, and cleanup() destroys it, so state left in the shared
 * models and managers carries over while widgets do not. Tests change the runtime model through
 * select() or a locker and read the outcome from the texts the widgets show.
 */
#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeNetwork.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/mains/wlBuilderTrackerData.h"
#include "Link/Link-Common/mains/wlProjectConstants.h"
#include "Link/Link-Common/managers/klLockerNetwork.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/managers/klTrackerSettings.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "Link/Link-Common/models/klModelTableNetwork.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceInfo.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/controls/klControlDevicePresets.h"
#include "Link/Link-Common/widgets/controls/klControlStatusBarContent.h"
#include "Link/Link-Common/widgets/mains/wlBuilderTrackerManagers.h"
#include "Link/Link-Common/widgets/managers/klManagerTranslator.h"
#include "Link/Link-Common/widgets/pages/klScreen1.h"
#include "Link/Link-Common/widgets/panels/klPanelDevice.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "common/utils/tcMacAddress.h"

#include "tests/vekTestWait.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Vek;

namespace {

QStringList s_warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
}

// Gathers texts at any depth below the widget. Labels count even when hidden, while buttons are
// left out if they were hidden explicitly; isHidden() stays false for a button that is merely
// inside a hidden parent.
QStringList texts(const QWidget* widget)
{
    QStringList result;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        result.append(label->text());
    for (const QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        if (!button->isHidden())
            result.append(button->text());
    }
    return result;
}

// Changes both indexes on a copy and hands it back in one call, so receivers never see the new
// network paired with the old device. An index of -1 stands for no device, and the locker lives
// until the function returns.
void select(int iNetwork, int iDevice)
{
    klLockerRuntime locker;
    klModelRuntime* model = klLockerRuntime::model();
    klDataRuntimeSelection selection(*model->selection());
    selection.setNetwork(iNetwork);
    selection.setDevice(iDevice);
    model->setSelection(selection);
}

// Builds a device whose values can be told apart by iLast: 2 gives a host address and a MAC ending
// in 2 and presets from "Stage 2" to "Hall 2". The MAC pattern puts a fixed 0 before the number,
// so iLast must be a single digit.
klDataRuntimeDevice device(int iLast, const QString& rName)
{
    klDataRuntimeDevice device;
    device.setHostAddress(QHostAddress(QStringLiteral("127.0.0.%1").arg(iLast)));
    device.setGateway(QHostAddress(QStringLiteral("127.0.0.1")));
    device.setMac(tcMacAddress(QStringLiteral("02:54:34:30:00:0%1").arg(iLast)));
    // The same type that initTestCase() requires a plug-in for.
    device.setDeviceType(QStringLiteral("efbe:55aa"));
    device.setModelName(rName);
    device.setPresetsSupported(true);
    // Has to agree with the number of names in the list below.
    device.setPresetsCount(4);
    QStringList names;
    for (const char* preset : {"Stage", "Close", "Split", "Hall"})
        names.append(QStringLiteral("%1 %2").arg(QLatin1String(preset)).arg(iLast));
    device.setPresetName(names);
    return device;
}

} // namespace

// The wiring of the menu, the runtime model and the managers to the real
// main window, with the real device plug-in.
class tst_klUtilsApplicationWiring : public QObject
{
    Q_OBJECT

    wlProjectConstants m_constants;
    // Empty between tests; wire() fills it and cleanup() resets it.
    std::unique_ptr<klScreen1> m_window;

    // A fresh window, wired; the warnings of the wiring are kept.
    void wire(bool bWithoutAbout = false)
    {
        m_window = std::make_unique<klScreen1>(nullptr, Qt::WindowFlags());
        // The wiring looks actions up by object name, so clearing the name is enough to make this
        // one impossible to find. The action itself stays in the menu.
        if (bWithoutAbout)
            m_window->findChild<QAction*>(QStringLiteral("MainMenuActionAbout"))->setObjectName(QString());
        m_window->resize(1200, 800);
        m_window->show();
        // Drops what an earlier test collected. The handler is installed only around the wiring
        // call, so messages from building and showing the window are not recorded.
        s_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        klUtilsApplication::connectApplication();
        qInstallMessageHandler(previous);
    }

    // Strips the mnemonic marker, so "&File" is returned as "File". text() returns a copy, and the
    // action keeps its marker.
    QStringList menuTitles() const
    {
        QStringList titles;
        for (QAction* action : m_window->menuBar()->actions())
            titles.append(action->text().remove(QLatin1Char('&')));
        return titles;
    }

    static QString networkHeader()
    {
        // Held while the header is read; the result is a string of its own and stays valid after
        // the locker is gone.
        klLockerNetwork locker;
        return klLockerNetwork::model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString();
    }

private slots:
    void initTestCase()
    {
        // Has to precede the building of the settings: test mode moves the standard paths away
        // from the user's real ones, and a later test saves a locale.
        QStandardPaths::setTestModeEnabled(true);
        klTrackerProject* project = klTrackerProject::instance();
        // The project receives a pointer to a member of this object, which cleanupTestCase() takes
        // back before the object is destroyed.
        project->setProjectConstants(&m_constants);
        klUtilsApplication::registerMetaTypes();
        klUtilsApplication::registerConverters();
        wlBuilderTrackerData().build();
        m_constants.builderSettings()->build();
        wlBuilderTrackerManagers().build();
        klTrackerManagers::instance()->managerTranslator()->setFilePrefixes({QStringLiteral("WnLink")});
        loadDevicePlugins(QStringLiteral(PLUGIN_FOLDER));
        // If this fails, QtTest runs none of the test functions, so they can rely on the plug-in
        // being there.
        QVERIFY(klTrackerDevice::instance()->device(QStringLiteral("efbe:55aa")));
    }
    void cleanup()
    {
        // Destroying the window also takes it off the list of top-level widgets, so the next
        // wiring cannot pick up objects of an old one.
        m_window.reset();
    }
    void cleanupTestCase()
    {
        {
            // The model is deleted while the locker is held, and the tracker's pointer is cleared
            // in the same block, so it is not left pointing at a deleted model.
            klLockerSettings locker;
            delete klLockerSettings::model();
            klTrackerSettings::instance()->setModel(nullptr);
        }
        klTrackerProject::instance()->setProjectConstants(nullptr);
    }

    void everyRowConnects()
    {
        wire();
        // A missing end of a connection raises a warning, so an empty list means that the lookups
        // succeeded.
        QCOMPARE(s_warnings, QStringList());
    }

    // One warning naming the window; the other rows are still made.
    void missingAboutAction()
    {
        wire(true);
        QCOMPARE(s_warnings.size(), 1);
        QVERIFY(s_warnings.first().contains(QStringLiteral("no sender for receiver:")));
        QVERIFY(s_warnings.first().contains(QStringLiteral("Vek::klScreen1")));
        // A language entry: the locale is saved, and the window and the host
        // network table set their texts again.
        m_window->findChild<QAction*>(QStringLiteral("MainMenuActionPolish"))->trigger();
        QCOMPARE(QLocale().name(), QStringLiteral("pl_PL"));
        {
            // The extra block ends the locker as soon as the saved locale has been read, before
            // the window and table are examined.
            klLockerSettings locker;
            QCOMPARE(klLockerSettings::model()->locale()->locale().name(), QStringLiteral("pl_PL"));
        }
        QCOMPARE(menuTitles(), QStringList({"Plik", "Opcje", "Pomoc"}));
        QCOMPARE(networkHeader(), QCoreApplication::translate("Vek::tcModelTableNetwork", "Type"));
        // translate() returns the source text if no translation is loaded, and the comparison
        // above would then pass with plain "Type" on both sides. This line excludes that case.
        QVERIFY(networkHeader() != QStringLiteral("Type"));
        // Switching back proves that the texts follow a second change too, and it leaves the
        // process-wide locale at English for the tests that come after.
        m_window->findChild<QAction*>(QStringLiteral("MainMenuActionEnglish"))->trigger();
        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
        QCOMPARE(menuTitles(), QStringList({"File", "Options", "Help"}));
        QCOMPARE(networkHeader(), QStringLiteral("Type"));
    }

    // A selection commit reaches the six receivers at once, before any
    // event is processed.
    void selectionReachesSixReceivers()
    {
        wire();
        auto* status = m_window->findChild<klControlStatusBarContent*>();
        auto* deviceSet = m_window->findChild<klPanelDeviceSet*>();
        auto* info = m_window->findChild<klControlDeviceInfo*>();
        auto* presets = m_window->findChild<klControlDevicePresets*>();
        auto* description = m_window->findChild<klControlDeviceDescription*>();
        auto* panel = m_window->findChild<klPanelDevice*>();
        // Stops the test here if a widget is missing, before one of these pointers is used.
        QVERIFY(status && deviceSet && info && presets && description && panel);

        klDataRuntimeNetwork network;
        network.setInterfaceName(QStringLiteral("test network"));
        network.setAddress(QHostAddress(QStringLiteral("127.0.0.1")));
        network.setBroadcast(QHostAddress(QStringLiteral("127.255.255.255")));
        {
            klLockerRuntime locker;
            klLockerRuntime::model()->insertNetwork(0, network);
        }
        // Inserting the network must not show its name yet; otherwise the check after the
        // selection would prove nothing.
        QVERIFY(!texts(status).contains(QStringLiteral("test network")));
        // The network chosen: the status bar names it. A network that is
        // not listed starts no discovery, so only the selection tells the
        // status bar.
        select(0, -1);
        QVERIFY(texts(status).contains(QStringLiteral("test network")));
        select(9, -1);
        QVERIFY(!texts(status).contains(QStringLiteral("test network")));
        // Returning to index 0 must bring the name back, so the status bar has to follow repeated
        // changes and not just the first.
        select(0, -1);
        QVERIFY(texts(status).contains(QStringLiteral("test network")));

        {
            klLockerRuntime locker;
            // Both devices go under network 0, at positions 0 and 1, which are the device indexes
            // passed to select() below.
            klLockerRuntime::model()->insertDevice(0, 0, device(2, QStringLiteral("Left")));
            klLockerRuntime::model()->insertDevice(0, 1, device(3, QStringLiteral("Right")));
        }
        select(0, 0);
        // The list makes its items in passes, a few at a time.
        VEK_TRY_COMPARE(deviceSet->deviceList()->items().size(), 2);
        auto* second = qobject_cast<klControlDeviceItem*>(deviceSet->deviceList()->items().at(1));
        QVERIFY(second && !second->isSelected());
        // Taken while the first device is selected, to be compared once the selection has moved.
        // grab() renders the widget directly, so no paint event has to be awaited.
        const QImage unselected = second->grab().toImage();
        QToolButton* run = description->findChild<QToolButton*>();
        QVERIFY(run && run->isEnabled());
        QVERIFY(texts(info).contains(QStringLiteral("127.0.0.2")));
        QVERIFY(texts(presets).contains(QStringLiteral("Stage 2")));
        QVERIFY(texts(panel).contains(QStringLiteral("Left")));

        // The second device runs its program already: its run button is off.
        klTrackerManagers::instance()->managerProcessControl()->setActive(QHostAddress(QStringLiteral("127.0.0.3")));
        select(0, 1);
        // A changed picture shows that the item has taken on its selected look by the time
        // select() returns.
        QVERIFY(second->grab().toImage() != unselected);
        QVERIFY(texts(info).contains(QStringLiteral("127.0.0.3")));
        QVERIFY(texts(info).contains(QStringLiteral("02:54:34:30:00:03")));
        // The names must now end in 3, the number of the second device, where "Stage 2" was shown
        // before. On failure the message lists every text found.
        const QStringList names = texts(presets);
        for (const char* name : {"Stage 3", "Close 3", "Split 3", "Hall 3"})
            QVERIFY2(names.contains(QLatin1String(name)), qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY(!run->isEnabled());
        QVERIFY(texts(panel).contains(QStringLiteral("Right")));
        // The manager outlives this window, so the active mark is removed again and does not reach
        // whatever runs next.
        klTrackerManagers::instance()->managerProcessControl()->clearActive(QHostAddress(QStringLiteral("127.0.0.3")));
    }
};

QTEST_MAIN(tst_klUtilsApplicationWiring)
#include "tst_klUtilsApplicationWiring.moc"
