#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerMenu.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerSettings.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxStandardItemModel.h"
#include "Tarn-Common/widgets/controls/tr4cControlGenlock.h"
#include "Tarn-Common/widgets/controls/tr4cControlPositionSize.h"
#include "Tarn-Common/widgets/controls/tr4cControlSignal.h"
#include "Tarn-Common/widgets/controls/tr4cControlStatusBarContent.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"
#include "Tarn-Common/widgets/controls/tr4cSpeed3.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogAbout.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogFramePositions.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogPresetSave.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/mains/tr4cInterfaceGui_Application.h"
#include "Tarn-Common/widgets/controls/tr4cRefreshLater.h"
#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"
#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"
#include "Tarn-Common/widgets/pages/tr4cPageConnection.h"
#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"
#include "Tarn-Common/widgets/pages/tr4cPanelAreaComplex.h"
#include "Tarn-Common/widgets/pages/tr4cPanelMultiviewer.h"
#include "Tarn-Common/widgets/pages/tr4cPanelPresets.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "Tarn-Common/widgets/pages/tr4cScreenContent1.h"
#include "Tarn-Common/widgets/pages/tr4cSplash.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestWindowManagers.h"
#include "tests/common/support/tcTestEventProbe.h"
#include "tests/common/widgets/support/tcTestPixels.h"

#include "tests/vekTestWait.h"

#include <QAction>
#include <QHash>
#include <QSet>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace Vek;

namespace {

const QHostAddress s_device(QStringLiteral("127.0.0.2"));
constexpr int PresetCommand = 25;
constexpr int PresetLoad = 2;
constexpr int PresetSave = 1;
constexpr int SetTrackSelect = 45;
constexpr int SetMultiviewer = 36;
// Widgets of the main window that hold a style sheet of their own.
constexpr int SheetBound = 40;
constexpr tr4cViewPacing::Refresh Later = tr4cViewPacing::Refresh::Later;

QList<int> request(const simRequestLogEntry& rEntry)
{
    QList<int> result{rEntry.command};
    for (int parameter : rEntry.parameters)
        result.append(parameter);
    return result;
}

QList<int> commands(const QList<simRequestLogEntry>& rLog)
{
    QList<int> result;
    for (const simRequestLogEntry& entry : rLog)
        result.append(entry.command);
    return result;
}

// The warnings of the wiring, collected while it runs.
QStringList s_warnings;
void collectWarnings(QtMsgType eType, const QMessageLogContext&, const QString& rMessage)
{
    if (eType == QtWarningMsg)
        s_warnings.append(rMessage);
}

} // namespace

// The main window as the program builds and wires it, against the
// simulated device: tabs, channel choice, presets panel, presets manager,
// the wiring's receivers and call order, the menu's commands and the
// language change.

class tst_tr4cScreen1 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    tr4cTestRegistration m_registration;
    tr4cManagerStyle_Tarn* m_style = nullptr;
    tr40ManagerTranslator* m_translator = nullptr;
    QScopedPointer<tr4cModelSettings> m_settings;
    QScopedPointer<tr4cScreen1> m_window;
    tr4cInterfaceGui_Application m_gui;

    // Per test: the device, the managers and the wiring.
    QScopedPointer<tr4cSimulatorFixture> m_fixture;
    QScopedPointer<tr4cManagerMenu> m_menu;
    QScopedPointer<tr4cManagerPresets> m_presets;
    QScopedPointer<tr4cManagerFirmware> m_firmware;
    QScopedPointer<tr4cManagerFirmwareProtocolTcp> m_firmwareTcp;
    QList<int> m_readBack;
    QStringList m_wiringWarnings;

    tr4cModelBackend* backend() const { return m_fixture->backend(); }
    tr4cModelRuntime* runtime() const { return m_fixture->runtime(); }
    simDevice& simulator() { return m_fixture->device(); }
    tr4cScreenContent1* content() const { return m_window->content(); }
    QTabWidget* tabs() const { return content()->tabs(); }

    bool waitIdle()
    {
        return waitInEventLoop([&]() {
            return m_fixture->client()->queueLength() == 0 && !m_fixture->client()->isPending(tr40Telegram::Command_Preset)
                && !m_fixture->client()->isPending(tr40Telegram::Command_GetTrackSelect);
        }, 10000);
    }

    // The connection's requests since the log was cleared, polls left out.
    QList<simRequestLogEntry> requests() const { return m_fixture->requests(); }

    QAction* action(const QString& rName) const { return m_window->findChild<QAction*>(rName); }

    enum class Wired { No, AtOnce, Later };

    // How the signal reaches the receiver's slot: directly, through a
    // refresh for later, or not. (A disconnect tells whether a connection
    // was there; it is made again.)
    static Wired wiring(QObject* pSender, const QString& rSignal, QObject* pReceiver, const QString& rSlot)
    {
        const QByteArray signalText = "2" + rSignal.toLatin1();
        const QByteArray slotText = "1" + rSlot.toLatin1();
        if (QObject::disconnect(pSender, signalText.constData(), pReceiver, slotText.constData())) {
            QObject::connect(pSender, signalText.constData(), pReceiver, slotText.constData());
            return Wired::AtOnce;
        }
        for (tr4cRefreshLater* later : pSender->findChildren<tr4cRefreshLater*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (later->receiver() == pReceiver && later->slot().methodSignature() == rSlot.toLatin1()
                && QObject::disconnect(pSender, signalText.constData(), later, SLOT(slotSchedule()))) {
                QObject::connect(pSender, signalText.constData(), later, SLOT(slotSchedule()));
                return Wired::Later;
            }
        }
        return Wired::No;
    }

    // Shows each channel's tab once, as a user would, and goes back to the
    // tab that was shown. The tab widget's signals are blocked: the device
    // is not told of the channels chosen.
    static void showChannelTabs(QTabWidget* pTabs)
    {
        const QSignalBlocker blocker(pTabs);
        const int current = pTabs->currentIndex();
        for (int tab = 1; tab < pTabs->count(); ++tab)
            pTabs->setCurrentIndex(tab);
        pTabs->setCurrentIndex(current);
    }

    void clickTab(int iIndex)
    {
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(iIndex).center());
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
        tr4cUtilsApplication::registerMetaTypes();
        tr4cUtilsApplication::registerConverters();
        m_settings.reset(new tr4cModelSettings);
        const tr4cTestWindowManagers managers = tr4cTestWindowManagers::install(this, m_registration, m_settings.data());
        m_style = managers.style;
        m_translator = managers.translator;
        // The program's font: the window's sizes are the program's.
        QFont font = QApplication::font();
        font.setPixelSize(11);
        QApplication::setFont(font);
        m_window.reset(new tr4cScreen1);
        m_window->resize(1600, 1000);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_registration.clear();
    }

    void init()
    {
        m_fixture.reset(new tr4cSimulatorFixture(s_device, m_window.data()));
        // The tests know the device idle from the next status poll.
        m_fixture->setRefresh(50);
        // The application's own user interface: it knows the main window.
        tr4cInterfaceGui::setInstance(&m_gui);
        tr4cTrackerDialogMisc::instance();
        QVERIFY2(m_fixture->startDevice(), qPrintable(simulator().errorString()));
        m_menu.reset(new tr4cManagerMenu(nullptr));
        m_presets.reset(new tr4cManagerPresets(nullptr));
        m_firmware.reset(new tr4cManagerFirmware(nullptr));
        m_firmwareTcp.reset(new tr4cManagerFirmwareProtocolTcp(nullptr));
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerMenu(m_menu.data());
        managers->setManagerPresets(m_presets.data());
        managers->setManagerFirmware(m_firmware.data());
        managers->setManagerFirmwareProtocolTcp(m_firmwareTcp.data());
        QVERIFY(m_fixture->connect());
        // The fixture wires the communicator alone; the start-up wiring
        // makes those rows itself, after the widgets'.
        runtime()->disconnect(m_fixture->communicator());
        backend()->disconnect(m_fixture->communicator());
        s_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        tr4cUtilsApplicationGui::wireGui();
        qInstallMessageHandler(previous);
        m_wiringWarnings = s_warnings;

        QVERIFY(m_fixture->waitForReadBack());
        QVERIFY(waitIdle());
        // The connection came up before the wiring (the program wires
        // first): what follows it is told once by hand.
        content()->slotUpdateBackendCommunicator();
        m_window->panelPresets()->slotUpdateBackendCommunicator();
        m_readBack = commands(requests()).mid(0, 53);
        simulator().clearRequestLog();
    }

    void cleanup()
    {
        // The window outlives the test; the next wiring connects it anew.
        for (QAction* entry : m_window->findChildren<QAction*>()) {
            disconnect(entry, &QAction::triggered, m_window.data(), nullptr);
            disconnect(entry, &QAction::triggered, qApp, nullptr);
        }
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerMenu(nullptr);
        managers->setManagerPresets(nullptr);
        managers->setManagerFirmware(nullptr);
        managers->setManagerFirmwareProtocolTcp(nullptr);
        m_fixture.reset();
        m_menu.reset();
        m_presets.reset();
        m_firmware.reset();
        m_firmwareTcp.reset();
        m_translator->setLanguage(QLocale::English, QLocale::UnitedStates);
    }

    // A burst of changes, as the answers of a read-back bring, is painted
    // once a frame, not once a change; the last change is painted within a
    // frame of the burst.
    void burstOfChangesPaintsOncePerFrame()
    {
        QCOMPARE(tr4cViewPacing::frameInterval(), 16);
        struct Restore
        {
            ~Restore() { tr4cViewPacing::setFrameInterval(16); }
        } restore;
        // Long enough that the whole burst falls within one frame.
        tr4cViewPacing::setFrameInterval(400);

        QStatusBar* bar = m_window->statusBar();
        QStringList messages;
        tcTestEventProbe painted(QEvent::Paint, [&] { messages.append(bar->currentMessage()); });
        bar->clearMessage();
        QCoreApplication::processEvents();
        bar->installEventFilter(&painted);
        for (int i = 1; i <= 30; ++i) {
            bar->showMessage(QString::number(i));
            QCoreApplication::processEvents();
        }
        QVERIFY2(messages.size() <= 1, qPrintable(messages.join(QLatin1Char(' '))));
        VEK_TRY_COMPARE(messages.value(messages.size() - 1), QStringLiteral("30"));
        QVERIFY2(messages.size() <= 2, qPrintable(messages.join(QLatin1Char(' '))));
        bar->removeEventFilter(&painted);
        bar->clearMessage();
    }

    // While telegrams pile up for a slow device, the window paints at the
    // slower pace until none waits, then at its frame pace again.
    void backlogSlowsThePaints()
    {
        tr40ManagerProtocolTcp* client = m_fixture->client();
        struct Restore
        {
            simDevice& device;
            ~Restore() { device.setLatency(0); }
        } restore{simulator()};
        simulator().setLatency(100);
        for (int i = 0; i < 3 * tr4cViewPacing::BacklogTelegrams; ++i)
            client->requestGetGenlockStatus();
        // Once an earlier test's input is long enough ago.
        VEK_TRY_COMPARE(tr4cViewPacing::currentFrameInterval(), tr4cViewPacing::BacklogFrameInterval);

        // A paint of the window starts with the window itself; its children
        // follow, a whole window's paint later.
        QStatusBar* bar = m_window->statusBar();
        QElapsedTimer clock;
        QList<qint64> paints;
        tcTestEventProbe painted(QEvent::Paint, [&] { paints.append(clock.elapsed()); });
        m_window->installEventFilter(&painted);
        clock.start();
        // Until the device's pace is known, a paint may wait the longest hold.
        for (int i = 1; clock.elapsed() < tr4cViewPacing::BacklogLongestHold + 2 * tr4cViewPacing::BacklogFrameInterval;
             ++i) {
            bar->showMessage(QString::number(i));
            QTest::qWait(5);
        }
        m_window->removeEventFilter(&painted);
        // Each answer takes the device 100 ms: the backlog lasted throughout.
        QVERIFY(client->queueLength() > tr4cViewPacing::BacklogTelegrams);
        QVERIFY(paints.size() >= 2);
        QStringList gaps;
        for (int i = 1; i < paints.size(); ++i)
            gaps.append(QString::number(paints.at(i) - paints.at(i - 1)));
        for (int i = 1; i < paints.size(); ++i)
            QVERIFY2(paints.at(i) - paints.at(i - 1) >= tr4cViewPacing::BacklogFrameInterval * 4 / 5,
                     qPrintable(gaps.join(QLatin1Char(' '))));

        // What the user does is shown at the frame pace, for a while.
        QTest::keyClick(m_window.data(), Qt::Key_Shift);
        QCOMPARE(tr4cViewPacing::currentFrameInterval(), tr4cViewPacing::frameInterval());
        VEK_TRY_COMPARE(tr4cViewPacing::currentFrameInterval(), tr4cViewPacing::BacklogFrameInterval);

        // Down to a few, the backlog still lasts; it ends with the last.
        VEK_TRY_VERIFY(client->queueLength() <= tr4cViewPacing::BacklogTelegrams);
        QVERIFY(client->queueLength() > 0);
        QCOMPARE(tr4cViewPacing::currentFrameInterval(), tr4cViewPacing::BacklogFrameInterval);
        simulator().setLatency(0);
        QVERIFY(waitIdle());
        QCOMPARE(tr4cViewPacing::currentFrameInterval(), tr4cViewPacing::frameInterval());
        bar->clearMessage();
    }

    // Against a device that answers 400 ms late, a frame dropped after a
    // drag stays where the user left it: a read of the frame that the
    // device answers before the last step reaches it never pulls the frame
    // back. The shown position is sampled every 50 ms until the device
    // holds the dropped frame.
    void slowDeviceKeepsTheDroppedFrame()
    {
        tr40ManagerProtocolTcp* client = m_fixture->client();
        struct Restore
        {
            simDevice& device;
            ~Restore() { device.setLatency(0); }
        } restore{simulator()};
        tabs()->setCurrentIndex(1);
        tr4cControlTrackViewAnimation* view = content()->pageTrack(0)->trackView();
        VEK_TRY_VERIFY(view->isVisible());
        const int frame = view->frame();
        // Start and end apart, so that the mouse takes the start.
        tr4cDataRuntimeFrame start(*runtime()->frame(0, frame));
        start.setX(-0.6);
        start.setY(-0.6);
        start.setWidth(1920.0);
        start.setHeight(1080.0);
        runtime()->commitTrack(0, frame, start);
        tr4cDataRuntimeAnimation end(*runtime()->animation(0, frame));
        end.setX(0.8);
        end.setY(0.8);
        end.setWidth(1920.0);
        end.setHeight(1080.0);
        runtime()->commitTrack(0, frame, end);
        const auto deviceStart = [&]() {
            auto number = [&](const char* pKey) {
                return int(simulator().state().number(simDeviceState::frameKey(1, frame + 1, pKey)));
            };
            return QRect(QPoint(number("StartLeft"), number("StartTop")),
                         QPoint(number("StartRight"), number("StartBottom")));
        };
        QVERIFY(waitInEventLoop([&]() {
            return deviceStart() == tr4cManagerCommunicator::deviceRectangle(-0.6, -0.6, 1920.0, 1080.0)
                && qAbs(view->framePosition(0).x() + 0.6) < 0.001;
        }));

        QWindow* window = m_window->windowHandle();
        const auto at = [&](const QPoint& rPoint) { return view->mapTo(m_window.data(), rPoint); };
        const QPoint from = view->framePixelRect(0).center().toPoint();
        // A click makes the start the rectangle that the mouse moves.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at(from));
        QCOMPARE(view->activeFrame(), 0);
        // Until a poll finds nothing changed: no answer left to refresh
        // the view under the mouse.
        QVERIFY(waitInEventLoop([&]() {
            const QList<simRequestLogEntry> log = simulator().requestLog(m_fixture->connection(1));
            return client->queueLength() == 0 && !log.isEmpty()
                && log.last().command == tr40Telegram::Command_GetDeviceStatus
                && !client->isPending(tr40Telegram::Command_GetDeviceStatus);
        }, 20000));

        // The first step reaches the device, whose change flag then has the
        // frame read. That read is at the device, its answer 400 ms away,
        // when the next steps go out: the answer is older than them.
        simulator().setLatency(400);
        const QVector<int> inputAndFrame{1, frame + 1};
        bool stepArrived = false;
        bool readArrived = false;
        QObject listener;
        connect(&simulator(), &simDevice::signalRequest, &listener, [&](const simRequestLogEntry& rEntry) {
            if (rEntry.parameters.mid(0, 2) != inputAndFrame)
                return;
            if (rEntry.command == tr40Telegram::Command_SetTrackRectangle)
                stepArrived = true;
            else if (rEntry.command == tr40Telegram::Command_GetTrackRectangle && stepArrived)
                readArrived = true;
        });
        // Moves to where the mouse already is are not delivered.
        QTest::mouseMove(window, at(from - QPoint(1, 1)));
        QTest::mouseMove(window, at(from));
        QCOMPARE(view->hoverZone(), int(tr4cControlTrackView::Zone_Move));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(from));
        QList<double> steps;
        QTest::mouseMove(window, at(from + QPoint(8, 0)));
        steps.append(view->framePosition(0).x());
        QVERIFY(steps.last() > -0.6);
        QVERIFY(waitInEventLoop([&]() { return readArrived; }, 20000));
        for (int step = 2; step <= 4; ++step) {
            QTest::mouseMove(window, at(from + QPoint(8 * step, 0)));
            steps.append(view->framePosition(0).x());
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(from + QPoint(32, 0)));
        const tr4cDataRuntimeFrame dropped(*runtime()->frame(0, frame));
        QCOMPARE(dropped.x(), steps.last());
        const QRect target =
                tr4cManagerCommunicator::deviceRectangle(dropped.x(), dropped.y(), dropped.width(), dropped.height());

        // Half a step: the device's pixels round the position far less.
        const double tolerance = (steps.at(3) - steps.at(2)) / 2;
        QVERIFY(tolerance > 0.0);
        QStringList shown;
        bool earlier = false;
        QTimer sampler;
        sampler.setInterval(50);
        connect(&sampler, &QTimer::timeout, this, [&]() {
            const double x = view->framePosition(0).x();
            shown.append(QString::number(x, 'f', 4));
            earlier = earlier || x < steps.last() - tolerance;
        });
        sampler.start();
        QVERIFY(waitInEventLoop([&]() { return deviceStart() == target; }, 20000));
        sampler.stop();
        QVERIFY2(!earlier, qPrintable(QStringLiteral("steps %1 %2 %3 %4, shown ")
                                              .arg(steps.at(0)).arg(steps.at(1)).arg(steps.at(2)).arg(steps.at(3))
                                      + shown.join(QLatin1Char(' '))));

        // What the device reads back afterwards is the dropped frame.
        simulator().setLatency(0);
        QVERIFY(waitInEventLoop([&]() {
            return client->queueLength() == 0 && !client->isPending(tr40Telegram::Command_GetTrackRectangle);
        }));
        QVERIFY(qAbs(view->framePosition(0).x() - steps.last()) < tolerance);
        QCOMPARE(tr4cManagerCommunicator::deviceRectangle(runtime()->frame(0, frame)->x(), runtime()->frame(0, frame)->y(),
                                                          runtime()->frame(0, frame)->width(),
                                                          runtime()->frame(0, frame)->height()),
                 target);
    }

    // Where a page scrolls, its scroll bar is drawn in the window's dark
    // colours, not the platform's light ones.
    void scrollBarIsDark()
    {
        const QSize before = m_window->size();
        m_window->resize(1366, 480);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
        auto* area = qobject_cast<QScrollArea*>(tabs()->currentWidget());
        QVERIFY(area);
        QScrollBar* bar = area->verticalScrollBar();
        VEK_TRY_VERIFY(bar->isVisible());
        const int mean = meanGray(bar->grab().toImage());
        m_window->resize(before);
        QVERIFY2(mean < 64, qPrintable(QString::number(mean)));
    }

    // Qt parses and caches a style sheet once per widget that holds one, so
    // the repeated buttons, boxes and fields of the panels and dialogs take
    // theirs from a holder rather than each holding its own.
    void sheetsSharedByPanels_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("part");
        QTest::newRow("area panels") << "Vek::tr4cPanelAreaComplex" << "Vek::tr4cPanelArea";
        QTest::newRow("area panel buttons") << "Vek::tr4cPanelArea" << "QToolButton";
        QTest::newRow("area panel editors") << "Vek::tr4cPanelArea" << "Vek::tr4cControlPositionSize";
        QTest::newRow("area panel speed") << "Vek::tr4cPanelArea" << "Vek::tr4cSpeed3";
        QTest::newRow("area panel titles") << "Vek::tr4cPanelArea" << "QLabel";
        QTest::newRow("area panel combo boxes") << "Vek::tr4cPanelArea" << "QComboBox";
        QTest::newRow("connection boxes") << "Vek::tr4cPageConnection" << "QGroupBox";
        QTest::newRow("connection combo boxes") << "Vek::tr4cPageConnection" << "QComboBox";
        QTest::newRow("connection check boxes") << "Vek::tr4cPageConnection" << "QCheckBox";
        QTest::newRow("connection pop-up lists") << "Vek::tr4cPageConnection" << "QListView";
        QTest::newRow("area panel pop-up lists") << "Vek::tr4cPanelArea" << "QListView";
        QTest::newRow("speed buttons") << "Vek::tr4cSpeed3" << "QToolButton";
        QTest::newRow("speed box") << "Vek::tr4cSpeed3" << "QSpinBox";
        QTest::newRow("position boxes") << "Vek::tr4cControlPositionSize" << "QDoubleSpinBox";
        QTest::newRow("multiviewer buttons") << "Vek::tr4cPanelMultiviewer" << "QToolButton";
        QTest::newRow("preset buttons") << "Vek::tr4cPanelPresets" << "QPushButton";
        QTest::newRow("trigger buttons") << "Vek::tr4cDialogTriggers" << "QToolButton";
        QTest::newRow("address fields") << "Vek::tr4cDialogNetwork" << "QLineEdit";
    }

    void sheetsSharedByPanels()
    {
        QFETCH(QString, panel);
        QFETCH(QString, part);
        int panels = 0;
        int parts = 0;
        for (QWidget* widget : m_window->findChildren<QWidget*>()) {
            if (!widget->inherits(qPrintable(panel)))
                continue;
            ++panels;
            for (QWidget* child : widget->findChildren<QWidget*>()) {
                if (!child->inherits(qPrintable(part)))
                    continue;
                ++parts;
                QVERIFY2(child->styleSheet().isEmpty(), child->metaObject()->className());
            }
        }
        QVERIFY(panels > 0);
        QVERIFY(parts > 0);
    }

    // A channel's page sits in its tab, styled, from the start: its first
    // showing restyles none of its widgets (a restyle of a whole page made
    // the first switch to a channel take a tenth of a second).
    void channelPagesStyledBeforeFirstShown()
    {
        tr4cScreenContent1 screen;
        screen.resize(1200, 800);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const auto widgetsOf = [](tr4cPageTrack* pPage) {
            QList<QWidget*> widgets = pPage->findChildren<QWidget*>();
            widgets.prepend(pPage);
            return widgets;
        };
        for (int track = 0; track < tr4cTypes::TrackCount; ++track) {
            tr4cPageTrack* page = screen.pageTrack(track);
            QVERIFY(!page->isVisible());
            QCOMPARE(qobject_cast<QScrollArea*>(screen.tabs()->widget(track + 1))->widget(), page);
            QVERIFY(page->panelMultiviewer()->styleSheet().contains(m_style->styleSheetQGroupBox()));
            for (QWidget* widget : widgetsOf(page))
                QVERIFY2(widget->style()->inherits("QStyleSheetStyle"), widget->metaObject()->className());
        }

        // Counts the style changes of the pages' widgets.
        struct StyleChanges : QObject
        {
            QSet<QObject*> watched;
            int count = 0;
            bool eventFilter(QObject* pWatched, QEvent* pEvent) override
            {
                if (pEvent->type() == QEvent::StyleChange && watched.contains(pWatched))
                    ++count;
                return false;
            }
        } changes;
        for (int track = 0; track < tr4cTypes::TrackCount; ++track) {
            for (QWidget* widget : widgetsOf(screen.pageTrack(track)))
                changes.watched.insert(widget);
        }
        qApp->installEventFilter(&changes);
        for (int tab : {1, 2}) {
            {
                const QSignalBlocker blocker(screen.tabs());
                screen.tabs()->setCurrentIndex(tab);
            }
            QVERIFY(screen.pageTrack(tab - 1)->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            QCoreApplication::sendPostedEvents();
            screen.repaint();
        }
        qApp->removeEventFilter(&changes);
        QCOMPARE(changes.count, 0);
    }

    // A pop-up list that takes its rules from its page or panel group is
    // drawn as it was with a copy of its own.
    void popUpListsAsWithTheirOwnSheet()
    {
        showChannelTabs(tabs());
        int lists = 0;
        for (QWidget* widget : m_window->findChildren<QWidget*>()) {
            if (!widget->inherits("Vek::tr4cPageConnection") && !widget->inherits("Vek::tr4cPanelArea"))
                continue;
            for (QComboBox* combo : widget->findChildren<QComboBox*>()) {
                auto* view = qobject_cast<QListView*>(combo->view());
                if (!view || !view->styleSheet().isEmpty() || combo->count() < 2)
                    continue;
                ++lists;
                // Drawn at a size of its own; its pop-up is not open.
                const QSize minimum = view->minimumSize();
                const QSize maximum = view->maximumSize();
                view->setFixedSize(160, 24 * combo->count());
                view->setCurrentIndex(view->model()->index(1, 0));
                const QImage shared = view->grab().toImage();
                view->setStyleSheet(m_style->styleSheetComboList());
                const QImage own = view->grab().toImage();
                view->setStyleSheet(QString());
                view->setMinimumSize(minimum);
                view->setMaximumSize(maximum);
                QVERIFY(!shared.isNull());
                QCOMPARE(shared, own);
            }
        }
        QVERIFY(lists >= 4);
    }

    // The same, over the whole window (its dialogs included).
    void fewWidgetsHoldSheets()
    {
        int sheets = 0;
        for (QWidget* widget : m_window->findChildren<QWidget*>())
            sheets += widget->styleSheet().isEmpty() ? 0 : 1;
        QVERIFY2(sheets <= SheetBound, qPrintable(QString::number(sheets)));
    }

    // After a live change of language the readouts' words and every
    // spin box's numbers are those a fresh start in that language shows.
    void languageChangeFormatsValuesAnew_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QChar>("decimalPoint");
        QTest::newRow("to Polish") << "MainMenuActionPolish" << QChar(',');
        QTest::newRow("back to English") << "MainMenuActionEnglish" << QChar('.');
    }
    void languageChangeFormatsValuesAnew()
    {
        QFETCH(QString, action);
        QFETCH(QChar, decimalPoint);
        if (action == QLatin1String("MainMenuActionEnglish"))
            this->action(QStringLiteral("MainMenuActionPolish"))->trigger();
        const int outputMode = backend()->output()->mode();
        const bool locked = backend()->genlock()->locked();
        this->action(action)->trigger();

        tr4cPageConnection* page = content()->pageConnection();
        const QString mode = translatedValueText(videoModeToString(tr40Telegram::VideoMode(outputMode)));
        QCOMPARE(page->outputBox()->readout().value(tr4cControlReadout::Mode)->text(), mode);
        const QString lock = QCoreApplication::translate("Vek::tr4cPageConnection", locked ? "Locked" : "Not Locked");
        QVERIFY2(page->genlockBox()->readout().value(tr4cControlReadout::Fps)->text().endsWith(lock),
                 qPrintable(page->genlockBox()->readout().value(tr4cControlReadout::Fps)->text()));
        if (decimalPoint == QLatin1Char(',')) {
            // The words really changed language.
            QVERIFY(mode != videoModeToString(tr40Telegram::VideoMode(outputMode)));
        }

        // The readouts' frame rates take the spin boxes' decimal point.
        const QString rate = page->outputBox()->readout().value(tr4cControlReadout::Fps)->text();
        QVERIFY2(rate.contains(decimalPoint) && !rate.contains(decimalPoint == QLatin1Char(',') ? '.' : ','),
                 qPrintable(rate));
        const auto spinBoxes = m_window->findChildren<QDoubleSpinBox*>();
        QVERIFY(!spinBoxes.isEmpty());
        for (QDoubleSpinBox* spinBox : spinBoxes) {
            QVERIFY2(spinBox->text().contains(decimalPoint), qPrintable(spinBox->objectName() + spinBox->text()));
            QCOMPARE(spinBox->locale().decimalPoint(), decimalPoint);
        }
    }

    // Every row finds its sender and receiver: the window, its pages and
    // panels, the dialogs and the managers are all there.
    void wiringFindsEveryReceiver()
    {
        for (const QString& warning : m_wiringWarnings) {
            QVERIFY2(!warning.startsWith(QLatin1String("no receiver")) && !warning.startsWith(QLatin1String("no sender")),
                     qPrintable(warning));
        }
        // The two multiviewer panels by name, the first one below the
        // first channel page.
        QCOMPARE(tr4cUtilsApplicationGui::findTopLevelWidget("Vek::tr4cPanelMultiviewer", QStringLiteral("multiviewer1"))
                         ->parent(),
                 content()->pageTrack(1));
        QCOMPARE(tr4cUtilsApplicationGui::findAllWidgets("Vek::tr4cPageTrack").size(), 2);
    }

    // The rows that pick their receivers by track or by name: an area
    // panel or track view hears its own track's signals only, each named
    // multiviewer panel its own multiviewer, every one the communicator
    // state. (A disconnect tells whether the connection was there.)
    void wiringByTrackAndName_data()
    {
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<int>("track");
        QTest::addColumn<bool>("backend");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("connected");
        QTest::newRow("area 1, frames 1") << "Vek::tr4cPanelArea" << 1 << false
                << "signalNotifyFrame1()" << "slotUpdateFrame()" << true;
        QTest::newRow("area 1, frames 0") << "Vek::tr4cPanelArea" << 1 << false
                << "signalNotifyFrame0()" << "slotUpdateFrame()" << false;
        QTest::newRow("area 0, animations 0") << "Vek::tr4cPanelArea" << 0 << false
                << "signalNotifyAnimation0()" << "slotUpdateAnimation()" << true;
        QTest::newRow("area 0, animations 1") << "Vek::tr4cPanelArea" << 0 << false
                << "signalNotifyAnimation1()" << "slotUpdateAnimation()" << false;
        QTest::newRow("view 1, frames 1") << "Vek::tr4cControlTrackViewAnimation" << 1 << false
                << "signalNotifyFrame1()" << "slotUpdateFrame()" << true;
        QTest::newRow("view 1, animations 1") << "Vek::tr4cControlTrackViewAnimation" << 1 << false
                << "signalNotifyAnimation1()" << "slotUpdateAnimation()" << true;
        QTest::newRow("view 0, frames 1") << "Vek::tr4cControlTrackViewAnimation" << 0 << false
                << "signalNotifyFrame1()" << "slotUpdateFrame()" << false;
        QTest::newRow("multiviewer0, its own") << "multiviewer0" << 0 << false
                << "signalNotifyMultiviewer0()" << "slotUpdateRuntimeMultiviewer()" << true;
        QTest::newRow("multiviewer0, the other") << "multiviewer0" << 0 << false
                << "signalNotifyMultiviewer1()" << "slotUpdateRuntimeMultiviewer()" << false;
        QTest::newRow("multiviewer1, its own") << "multiviewer1" << 1 << false
                << "signalNotifyMultiviewer1()" << "slotUpdateRuntimeMultiviewer()" << true;
        QTest::newRow("multiviewer1, communicator state") << "multiviewer1" << 1 << true
                << "signalNotifyCommunicator()" << "slotUpdateBackendCommunicator()" << true;
    }
    void wiringByTrackAndName()
    {
        QFETCH(QString, receiver);
        QFETCH(int, track);
        QFETCH(bool, backend);
        QFETCH(QString, signal);
        QFETCH(QString, slot);
        QFETCH(bool, connected);
        QObject* target = nullptr;
        if (receiver.startsWith(QLatin1String("multiviewer"))) {
            target = tr4cUtilsApplicationGui::findTopLevelWidget("Vek::tr4cPanelMultiviewer", receiver);
        } else {
            QObject* page = content()->pageTrack(track);
            for (QObject* candidate : tr4cUtilsApplicationGui::findAllWidgets(receiver.toLatin1().constData())) {
                for (QObject* up = candidate; up && !target; up = up->parent()) {
                    if (up == page)
                        target = candidate;
                }
            }
        }
        QVERIFY(target);
        QObject* sender = backend ? static_cast<QObject*>(this->backend()) : static_cast<QObject*>(runtime());
        QCOMPARE(wiring(sender, signal, target, slot) != Wired::No, connected);
    }

    // A refresh connected for later runs once the event loop is back, once
    // for a burst of signals, and not at all for a receiver gone by then.
    void refreshLaterCoalescesABurst()
    {
        QAction action;
        QSignalSpy triggered(&action, &QAction::triggered);
        QVERIFY(tr4cViewPacing::connect(backend(), SIGNAL(signalNotifyInput()), &action, SLOT(trigger()), Later));
        QVERIFY(!tr4cViewPacing::connect(backend(), SIGNAL(signalNoSuch()), &action, SLOT(trigger()), Later));
        QVERIFY(!tr4cViewPacing::connect(backend(), SIGNAL(signalNotifyInput()), &action, SLOT(noSuch()), Later));
        for (int i = 0; i < 5; ++i)
            emit backend()->signalNotifyInput();
        QCOMPARE(triggered.count(), 0);
        VEK_TRY_COMPARE(triggered.count(), 1);
        emit backend()->signalNotifyInput();
        VEK_TRY_COMPARE(triggered.count(), 2);

        auto* gone = new QAction;
        QSignalSpy goneTriggered(gone, &QAction::triggered);
        QVERIFY(tr4cViewPacing::connect(backend(), SIGNAL(signalNotifyInput()), gone, SLOT(trigger()), Later));
        emit backend()->signalNotifyInput();
        delete gone;
        VEK_TRY_COMPARE(triggered.count(), 3);
    }

    // A user's input reaches the widgets only after the refreshes still
    // waiting, so no edit starts from a value a widget has not shown yet;
    // the waiting refresh then does not come again.
    void inputDeliversWaitingRefreshesFirst_data()
    {
        QTest::addColumn<int>("input");
        QTest::newRow("mouse press") << int(QEvent::MouseButtonPress);
        QTest::newRow("key press") << int(QEvent::KeyPress);
        QTest::newRow("wheel") << int(QEvent::Wheel);
    }
    void inputDeliversWaitingRefreshesFirst()
    {
        QFETCH(int, input);
        QAction action;
        QSignalSpy triggered(&action, &QAction::triggered);
        QVERIFY(tr4cViewPacing::connect(backend(), SIGNAL(signalNotifyInput()), &action, SLOT(trigger()), Later));
        QWidget target;
        int refreshesAtInput = -1;
        tcTestEventProbe probe(QEvent::Type(input), [&] { refreshesAtInput = triggered.count(); });
        target.installEventFilter(&probe);

        emit backend()->signalNotifyInput();
        emit backend()->signalNotifyInput();
        QCOMPARE(triggered.count(), 0);
        QVERIFY(tr4cViewPacing::waitingCount() > 0);
        if (input == QEvent::MouseButtonPress) {
            QTest::mousePress(&target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        } else if (input == QEvent::KeyPress) {
            QTest::keyPress(&target, Qt::Key_A);
        } else {
            QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&target, &wheel);
        }
        QCOMPARE(refreshesAtInput, 1);
        QCOMPARE(tr4cViewPacing::waitingCount(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), 1);
    }

    // The start asks the device once the window is painted: the function
    // comes right after the first paint, once; where nothing paints the
    // window, after the wait.
    void callWhenPaintedFollowsThePaint()
    {
        int paints = 0;
        tcTestEventProbe probe(QEvent::Paint, [&] { ++paints; });
        m_window->installEventFilter(&probe);
        QList<int> calls;
        m_window->callWhenPainted(60000, [&] { calls.append(paints); });
        QCOMPARE(calls, QList<int>());
        m_window->update();
        VEK_TRY_COMPARE(calls.size(), 1);
        QVERIFY(calls.first() >= 1);
        m_window->update();
        VEK_TRY_VERIFY(paints > calls.first());
        QCoreApplication::processEvents();
        QCOMPARE(calls.size(), 1);

        m_window->hide();
        QElapsedTimer waited;
        waited.start();
        m_window->callWhenPainted(100, [&] { calls.append(paints); });
        VEK_TRY_COMPARE(calls.size(), 2);
        QVERIFY(waited.elapsed() >= 90);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    }

    // The widgets that show the models' values refresh after the answer
    // that changed them, not within it. At once: what the communicator's
    // reaction depends on (a track commit, the device's track choice) and
    // the connection state that decides what may be edited.
    void deviceValuesRefreshAfterTheAnswer_data()
    {
        QTest::addColumn<bool>("fromBackend");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("later");
        const auto row = [](const char* pName, bool bBackend, const char* pSignal, const char* pReceiver,
                            const char* pSlot, bool bLater) {
            QTest::newRow(pName) << bBackend << pSignal << pReceiver << pSlot << bLater;
        };
        row("area panels, input", true, "signalNotifyInput()", "Vek::tr4cPanelArea", "slotUpdateBackendInput()", true);
        row("track views, input", true, "signalNotifyInput()", "Vek::tr4cControlTrackViewAnimation",
            "slotUpdateBackendInput()", true);
        row("connection page, genlock", true, "signalNotifyGenlock()", "Vek::tr4cPageConnection",
            "slotUpdateBackendGenlock()", true);
        row("connection page, connectors", true, "signalNotifyHardwareInputs1()", "Vek::tr4cPageConnection",
            "slotUpdateBackendHardwareInputs()", true);
        row("connection page, output", true, "signalNotifyOutput()", "Vek::tr4cPageConnection",
            "slotUpdateBackendOutput()", true);
        row("connection page, capabilities", true, "signalNotifyDeviceCapabilities()", "Vek::tr4cPageConnection",
            "slotUpdateBackendDeviceCapabilities()", true);
        row("tabs, input", true, "signalNotifyInput()", "Vek::tr4cScreenContent1", "slotUpdateBackendInput()", true);
        row("device details", true, "signalNotifyDevice()", "Vek::tr4cWidgetDeviceDetails",
            "slotUpdateBackendDevice()", true);
        row("connection page, runtime input", false, "signalNotifySignalInput1()", "Vek::tr4cPageConnection",
            "slotUpdateInput()", true);
        row("multiviewer control", false, "signalNotifyMultiviewer0()", "Vek::tr4cControlMultiviewer",
            "slotUpdateMultiviewer()", true);
        row("triggers panel", false, "signalNotifyTriggers1()", "Vek::tr4cPanelConfigurationTriggers",
            "slotUpdateRuntimeTriggers()", true);
        row("track page, track commit", false, "signalNotifyTrack()", "Vek::tr4cPageTrack", "slotUpdateTrack()", false);
        row("tabs, track choice", true, "signalNotifyTrackSelect()", "Vek::tr4cScreenContent1",
            "slotUpdateBackendTrackSelect()", false);
        row("editing, communicator", true, "signalNotifyCommunicator()", "Vek::tr4cScreenContent1",
            "slotUpdateBackendCommunicator()", false);
        row("status bar, communicator", true, "signalNotifyCommunicator()", "Vek::tr4cControlStatusBarContent",
            "slotUpdateBackendCommunicator()", false);
        row("configuration dialog, communicator", true, "signalNotifyCommunicator()", "Vek::tr4cDialogConfiguration",
            "slotUpdateBackendCommunicator()", false);
    }
    void deviceValuesRefreshAfterTheAnswer()
    {
        QFETCH(bool, fromBackend);
        QFETCH(QString, signal);
        QFETCH(QString, receiver);
        QFETCH(QString, slot);
        QFETCH(bool, later);
        const QList<QObject*> receivers = tr4cUtilsApplicationGui::findAllWidgets(receiver.toLatin1().constData());
        QVERIFY(!receivers.isEmpty());
        QObject* sender = fromBackend ? static_cast<QObject*>(backend()) : static_cast<QObject*>(runtime());
        QCOMPARE(wiring(sender, signal, receivers.first(), slot), later ? Wired::Later : Wired::AtOnce);
    }

    // Every widget a model row reaches is wired as the row's refresh column
    // says: within the signal, or through a refresh for later. (One test
    // over the table: each data row would cost a connection and read-back.)
    void wiringFollowsTheRefreshColumn()
    {
        bool seen[3] = {};
        for (const tr4cUtilsApplicationGui::ModelRow& row : tr4cUtilsApplicationGui::modelRows()) {
            QObject* sender = row.backend ? static_cast<QObject*>(backend()) : static_cast<QObject*>(runtime());
            const QString signal = QString::fromLatin1(row.signal + 1);
            const QString slot = QString::fromLatin1(row.slot + 1);
            const Wired expected = row.refresh == Later ? Wired::Later : Wired::AtOnce;
            const QByteArray name = QByteArray("row ") + QByteArray::number(row.number) + ' ' + row.receiverClass;
            // A row of the first receiver wires one of them; a row of each, all.
            int wired = 0;
            const QList<QObject*> receivers =
                    tr4cUtilsApplicationGui::findAllWidgets(row.receiverClass, QString::fromLatin1(row.receiverName));
            for (QObject* receiver : receivers) {
                const Wired found = wiring(sender, signal, receiver, slot);
                if (found == Wired::No)
                    continue;
                QVERIFY2(found == expected, name.constData());
                ++wired;
            }
            // The dialogs of the application object are not the window's.
            if (receivers.isEmpty())
                continue;
            QVERIFY2(wired > 0, name.constData());
            seen[int(expected)] = true;
        }
        // Both modes were seen through the window's own widgets.
        QVERIFY(seen[int(Wired::AtOnce)] && seen[int(Wired::Later)]);
    }

    // Both channel pages refresh from a runtime Track commit before the
    // communicator reacts: it marks the page shown in the backend and then
    // sends the multiviewer setting.
    void trackCommitRefreshesPagesBeforeTheTelegram()
    {
        QStringList seen;
        connect(backend(), &tr4cModelBackend::signalNotifyTrack, this, [&]() {
            seen.append(content()->pageTrack(0)->shownBackgroundPath() + QLatin1Char('|')
                        + content()->pageTrack(1)->shownBackgroundPath());
        });
        for (int track : {1, 0}) {
            tr4cDataRuntimeTrack item(*runtime()->track(track));
            // Another page than the device shows, so the communicator acts.
            item.setCurrentPage((backend()->track(track)->currentPage() + 1) % 4);
            item.setBackgroundPath(m_data.filePath(QStringLiteral("picture%1.jpg").arg(track)));
            runtime()->commitAt(track, item);
        }
        const QString path0 = m_data.filePath(QStringLiteral("picture0.jpg"));
        const QString path1 = m_data.filePath(QStringLiteral("picture1.jpg"));
        QCOMPARE(seen, (QStringList{QLatin1Char('|') + path1, path0 + QLatin1Char('|') + path1}));
        QVERIFY(waitInEventLoop([&]() { return commands(requests()).count(SetMultiviewer) >= 2; }));
        backend()->disconnect(this);
    }

    // The hidden Refresh asks the device for its status at once, not at
    // the next poll.
    void refreshActionAsksForTheStatus()
    {
        tr40ManagerProtocolTcp* client = m_fixture->client();
        QVERIFY(waitInEventLoop([&]() { return !client->isPending(tr40Telegram::Command_GetDeviceStatus); }));
        action(QStringLiteral("MainMenuActionRefresh"))->trigger();
        QVERIFY(client->isPending(tr40Telegram::Command_GetDeviceStatus));
    }

    // Channel tab t + 1 is usable exactly while track t has an input
    // picture; a track on the second input takes the other's.
    void tabEnabling_data()
    {
        QTest::addColumn<int>("width0");
        QTest::addColumn<int>("width1");
        QTest::addColumn<int>("type1");
        QTest::addColumn<int>("type2");
        QTest::addColumn<int>("currentBefore");
        QTest::addColumn<bool>("enabled1");
        QTest::addColumn<bool>("enabled2");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("both inputs") << 1920 << 3840 << 0 << 0 << 0 << true << true << 0;
        QTest::newRow("width 1 is enough") << 1 << 1 << 0 << 0 << 2 << true << true << 2;
        QTest::newRow("no picture on A while A shows") << 0 << 1920 << 0 << 0 << 1 << false << true << 0;
        QTest::newRow("unknown on A while B shows") << -1 << 1920 << 0 << 0 << 2 << false << true << 2;
        QTest::newRow("no picture on B while B shows") << 1920 << 0 << 0 << 0 << 2 << true << false << 0;
        QTest::newRow("B on the second input") << 1920 << 0 << 0 << 4 << 2 << true << true << 2;
        QTest::newRow("A on the second input, none there") << 1920 << 0 << 4 << 0 << 1 << false << false << 0;
    }
    void tabEnabling()
    {
        QFETCH(int, width0);
        QFETCH(int, width1);
        QFETCH(int, type1);
        QFETCH(int, type2);
        QFETCH(int, currentBefore);
        QFETCH(bool, enabled1);
        QFETCH(bool, enabled2);
        QFETCH(int, currentAfter);

        // Models of this test's own: the rule alone, nothing sent.
        tr4cModelBackend models;
        tr4cModelRuntime editable;
        tr4cTestRegistration registration;
        registration.setModel<tr4cTrackerBackend>(&models);
        registration.setModel<tr4cTrackerRuntime>(&editable);
        for (int tab = 0; tab < 3; ++tab)
            tabs()->setTabEnabled(tab, true);
        tabs()->setCurrentIndex(currentBefore);
        const int widths[] = {width0, width1};
        for (int i = 0; i < 2; ++i) {
            tr4cDataBackendInput input(*models.input(i));
            input.setResolution(QSize(widths[i], widths[i] < 0 ? -1 : 1080));
            models.commitAt(i, input);
        }
        tr4cDataRuntimeSignalInput1 input1(*editable.signalInput1());
        input1.setType(tr4cTypes::InputType(type1));
        editable.commit(input1);
        tr4cDataRuntimeSignalInput2 input2(*editable.signalInput2());
        input2.setType(tr4cTypes::InputType(type2));
        editable.commit(input2);

        content()->slotUpdateBackendInput();
        QCOMPARE(tabs()->isTabEnabled(0), true);
        QCOMPARE(tabs()->isTabEnabled(1), enabled1);
        QCOMPARE(tabs()->isTabEnabled(2), enabled2);
        QCOMPARE(tabs()->currentIndex(), currentAfter);
    }

    // Without a device no edit could reach it: while disconnected the pages
    // and the presets are disabled, the tabs and the connection indicator
    // are not; connecting again enables them.
    void editingNeedsTheDevice()
    {
        const QList<QWidget*> editors{content()->pageConnection(), content()->pageTrack(0), content()->pageTrack(1),
                                      m_window->panelPresets()};
        for (QWidget* editor : editors)
            QVERIFY(editor->isEnabled());

        tr4cModalAnswerer answerer{QMessageBox::No};
        simulator().closeConnections();
        VEK_TRY_COMPARE(answerer.count(), 1);
        for (QWidget* editor : editors)
            QVERIFY2(!editor->isEnabled(), editor->metaObject()->className());
        QVERIFY(tabs()->tabBar()->isEnabled());
        QVERIFY(tabs()->isTabEnabled(1));
        QVERIFY(m_window->statusContent()->isEnabled());
        // A click on a disabled control edits nothing.
        const bool termination = runtime()->signalGenlock()->termination();
        QTest::mouseClick(content()->pageConnection()->genlockBox()->checkBoxTermination(), Qt::LeftButton);
        QCOMPARE(runtime()->signalGenlock()->termination(), termination);

        m_window->statusContent()->actionConnect()->trigger();
        QVERIFY(m_fixture->waitForReadBack(2));
        for (QWidget* editor : editors)
            VEK_TRY_VERIFY(editor->isEnabled());
    }

    // Until the connection's read-back has ended the window says that it
    // reads the device, with the count, and nothing can be edited over
    // values that are not read yet, not even for a moment as the new
    // connection comes up; after the last answer it says "Connected" and
    // the pages and presets are usable.
    void readingKeepsEditingOff()
    {
        const QList<QWidget*> editors{content()->pageConnection(), content()->pageTrack(0), content()->pageTrack(1),
                                      m_window->panelPresets()};
        tr4cControlStatusBarContent* status = m_window->statusContent();
        simulator().setLatency(10);
        QList<QWidget*> enabledWhileReading;
        QStringList statusWhileReading;
        QList<int> countsShown;
        // The answers counted each time an editor becomes enabled.
        QHash<QWidget*, QList<int>> enablings;
        std::vector<std::unique_ptr<tcTestEventProbe>> probes;
        for (QWidget* editor : editors) {
            probes.push_back(std::make_unique<tcTestEventProbe>(QEvent::EnabledChange, [&, editor] {
                if (editor->isEnabled())
                    enablings[editor].append(m_fixture->communicator()->readBackReceived());
            }));
            editor->installEventFilter(probes.back().get());
        }
        connect(m_fixture->communicator(), &tr4cManagerCommunicator::signalReadBackProgress, this,
                [&](int iReceived) {
                    if (iReceived == 0)
                        return;
                    for (QWidget* editor : editors) {
                        if (editor->isEnabled() && !enabledWhileReading.contains(editor))
                            enabledWhileReading.append(editor);
                    }
                    statusWhileReading.append(status->textLabel()->text());
                    countsShown.append(status->progressBar()->value());
                });
        tr4cModalAnswerer answerer{QMessageBox::Yes};
        simulator().closeConnections();
        QVERIFY(m_fixture->waitForReadBack(2));
        QCOMPARE(countsShown.size(), 53);
        QCOMPARE(countsShown.last(), 53);
        QCOMPARE(enabledWhileReading, QList<QWidget*>());
        QCOMPARE(statusWhileReading.count(QStringLiteral("Reading device")), 53);
        VEK_TRY_COMPARE(status->textLabel()->text(), QStringLiteral("Connected"));
        for (QWidget* editor : editors) {
            VEK_TRY_VERIFY(editor->isEnabled());
            // Once, with the last answer in.
            QCOMPARE(enablings.value(editor), QList<int>{53});
        }
        QCOMPARE(answerer.count(), 1);
    }

    // The click records the channel, with the frame last shown on it,
    // in one commit; the tab area sends nothing itself, and the one
    // telegram is the communicator's answer to the commit.
    void channelClickRecordsTheChoiceOnce()
    {
        tabs()->setCurrentIndex(0);
        tr4cDataBackendTrack track(*backend()->track(1));
        track.setCurrentPage(3);
        backend()->commitAt(1, track);
        QVERIFY(waitIdle());
        simulator().clearRequestLog();
        QSignalSpy commits(backend(), &tr4cModelBackend::signalNotifyTrackSelect);

        clickTab(2);
        QCOMPARE(tabs()->currentIndex(), 2);
        QCOMPARE(commits.count(), 1);
        QCOMPARE(backend()->trackSelect()->trackIndex(), 1);
        QCOMPARE(backend()->trackSelect()->frameIndex(), 3);
        QCOMPARE(backend()->trackSelect()->frameType(), 0);
        QVERIFY(waitInEventLoop([&]() { return commands(requests()).contains(SetTrackSelect); }));
        QVERIFY(waitIdle());
        QTest::qWait(50);
        // The device raises its change flag for the selection, so a read of
        // it may follow the setting.
        QList<int> sent = commands(requests());
        sent.removeAll(tr40Telegram::Command_GetTrackSelect);
        QCOMPARE(sent, QList<int>{SetTrackSelect});
        QCOMPARE(tabs()->currentIndex(), 2);
    }

    // The device's choice shows while a channel shows, without being
    // recorded again; the Connection tab stays; other tracks change nothing.
    void backendChoiceSelectsTheTab_data()
    {
        QTest::addColumn<int>("currentBefore");
        QTest::addColumn<int>("trackIndex");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("track 1 while Channel A shows") << 1 << 1 << 2;
        QTest::newRow("track 0 while Channel B shows") << 2 << 0 << 1;
        QTest::newRow("track 1 while Connection shows") << 0 << 1 << 0;
        QTest::newRow("track 2 changes nothing") << 1 << 2 << 1;
    }
    void backendChoiceSelectsTheTab()
    {
        QFETCH(int, currentBefore);
        QFETCH(int, trackIndex);
        QFETCH(int, currentAfter);
        for (int tab = 0; tab < 3; ++tab)
            tabs()->setTabEnabled(tab, true);
        tabs()->setCurrentIndex(currentBefore);
        QVERIFY(waitIdle());
        QSignalSpy commits(backend(), &tr4cModelBackend::signalNotifyTrackSelect);
        tr4cDataBackendTrackSelect select(*backend()->trackSelect());
        select.setTrackIndex(trackIndex);
        backend()->commit(select);
        // The tab area's own reaction is immediate; later commits are the
        // device's answers to the communicator.
        QCOMPARE(tabs()->currentIndex(), currentAfter);
        QCOMPARE(commits.count(), 1);
        QVERIFY(waitIdle());
        QCOMPARE(tabs()->currentIndex(), currentAfter);
    }

    // Names as the device reports them; 18 characters fit, longer ones
    // are cut to 15 and "...", and any to what its button shows; an empty
    // name is "Preset n", and one the device has not reported is "---",
    // not a default that would pass for read.
    void presetNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("shown");
        // Narrow letters: the button has room for all of them.
        QTest::newRow("18 characters whole") << QStringList{"iiiiiiiiiiiiiiiiil", "b", "c", "d"}
                                             << QStringList{"iiiiiiiiiiiiiiiiil", "b", "c", "d"};
        QTest::newRow("19 characters cut") << QStringList{"iiiiiiiiiiiiiilllll", "b", "c", "d"}
                                           << QStringList{"iiiiiiiiiiiiiil...", "b", "c", "d"};
        QTest::newRow("two names") << QStringList{"Show", "Rehearsal"}
                                   << QStringList{"Show", "Rehearsal", "---", "---"};
        QTest::newRow("empty name") << QStringList{"Show", "", "Third", "Fourth"}
                                    << QStringList{"Show", "Preset 2", "Third", "Fourth"};
        QTest::newRow("none read") << QStringList() << QStringList{"---", "---", "---", "---"};
        QTest::newRow("four empty") << QStringList{"", "", "", ""}
                                    << QStringList{"Preset 1", "Preset 2", "Preset 3", "Preset 4"};
    }
    void presetNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, shown);
        tr4cDataBackendDevice device(*backend()->device());
        device.setPresetName(names);
        backend()->commit(device);
        tr4cPanelPresets* panel = m_window->panelPresets();
        const auto texts = [panel] {
            QStringList buttons;
            for (int number = 1; number <= 4; ++number)
                buttons.append(panel->buttonPreset(number)->text());
            return buttons;
        };
        // The panel refreshes once the commit is handled.
        VEK_TRY_COMPARE(texts(), shown);
    }

    // "Preset 2": the device gets the load of slot 2 and then the whole
    // read-back; the eight maximise records are reset where they are.
    void presetButtonLoads()
    {
        QList<tr4cDataBackendFrameMaximize*> records;
        for (int track = 0; track < 2; ++track) {
            for (int frame = 0; frame < 4; ++frame) {
                tr4cDataBackendFrameMaximize* record = backend()->frameMaximize(track, frame);
                QVERIFY(record);
                record->setSourceSize(QSizeF(100, 50));
                record->setDestinationSize(QSizeF(7680, 4320));
                record->setSourcePosition(QPointF(0.5, -0.5));
                record->setDestinationPosition(QPointF(-1, 1));
                records.append(record);
            }
        }
        QTest::mouseClick(m_window->panelPresets()->buttonPreset(2), Qt::LeftButton);
        for (int i = 0; i < records.size(); ++i) {
            QCOMPARE(backend()->frameMaximize(i / 4, i % 4), records.at(i));
            QCOMPARE(records.at(i)->sourceSize(), QSizeF(-1, -1));
            QCOMPARE(records.at(i)->destinationSize(), QSizeF(-1, -1));
            QCOMPARE(records.at(i)->sourcePosition(), QPointF(0, 0));
            QCOMPARE(records.at(i)->destinationPosition(), QPointF(0, 0));
        }
        QVERIFY(waitInEventLoop([&]() { return requests().size() >= 54; }, 10000));
        QCOMPARE(request(requests().first()), (QList<int>{PresetCommand, PresetLoad, 2}));
        QCOMPARE(commands(requests()).mid(1, 53), m_readBack);
    }

    // The presets manager on its own: a load is followed by the read-back,
    // a save goes alone.
    void presetsManager()
    {
        m_presets->slotLoad3();
        QVERIFY(waitInEventLoop([&]() { return requests().size() >= 54; }, 10000));
        QVERIFY(waitIdle());
        QCOMPARE(request(requests().first()), (QList<int>{PresetCommand, PresetLoad, 3}));
        QCOMPARE(commands(requests()).mid(1), m_readBack);

        simulator().clearRequestLog();
        m_presets->slotSave3();
        QVERIFY(waitInEventLoop([&]() { return !requests().isEmpty(); }));
        QVERIFY(waitIdle());
        QTest::qWait(50);
        QCOMPARE(requests().size(), 1);
        QCOMPARE(request(requests().first()), (QList<int>{PresetCommand, PresetSave, 3}));
    }

    // The panel's two other buttons and the menu's About and Configuration
    // run their dialogs modally.
    void dialogsFromButtonsAndMenu_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("Save Preset") << "save" << "Vek::tr4cDialogPresetSave";
        QTest::newRow("Default Positions") << "positions" << "Vek::tr4cDialogFramePositions";
        QTest::newRow("About") << "MainMenuActionAbout" << "Vek::tr4cDialogAbout";
        QTest::newRow("Configuration") << "MainMenuActionConfiguration" << "Vek::tr4cDialogConfiguration";
    }
    void dialogsFromButtonsAndMenu()
    {
        QFETCH(QString, button);
        QFETCH(QString, dialogClass);
        tr4cPanelPresets* panel = m_window->panelPresets();
        QString shown;
        QTimer::singleShot(0, this, [&]() {
            VEK_TRY_VERIFY(QApplication::activeModalWidget());
            QWidget* dialog = QApplication::activeModalWidget();
            shown = QString::fromLatin1(dialog->metaObject()->className());
            qobject_cast<QDialog*>(dialog)->reject();
        });
        if (QAction* entry = action(button))
            entry->trigger();
        else
            QTest::mouseClick(button == QLatin1String("save") ? panel->buttonSave() : panel->buttonPositions(),
                              Qt::LeftButton);
        QCOMPARE(shown, dialogClass);
    }

    // A dialog opened from a menu entry that lies over a page tab leaves
    // the tab drawn as it was, not as under the pointer (which looks like
    // the selected tab), while it is open and after it has closed.
    void tabNotLitUnderADialog()
    {
        QTabBar* bar = tabs()->tabBar();
        const int index = bar->currentIndex() == 2 ? 1 : 2;
        const QRect tab = bar->tabRect(index);
        QTest::mouseMove(m_window.data(), QPoint(2, m_window->height() / 2));
        QApplication::processEvents();
        const QImage plain = bar->grab(tab).toImage();

        QMenu menu(m_window.data());
        QAction* entry = menu.addAction(QStringLiteral("Open"));
        QImage underDialog;
        QImage lit;
        connect(entry, &QAction::triggered, this, [&]() {
            // As the closed menu's window goes, a desktop's window system
            // tells the tab under it that the pointer entered.
            QHoverEvent enter(QEvent::HoverEnter, tab.center(), QPoint(-1, -1));
            QApplication::sendEvent(bar, &enter);
            lit = bar->grab(tab).toImage();
            QDialog dialog(m_window.data());
            dialog.resize(100, 60);
            QTimer::singleShot(0, &dialog, [&]() {
                QApplication::processEvents();
                underDialog = bar->grab(tab).toImage();
                dialog.reject();
            });
            dialog.exec();
            // Closed, the dialog hands the pointer back to the tab under
            // it, and the window system tells the tab so; the pointer then
            // goes elsewhere without the tab hearing it leave.
            QHoverEvent back(QEvent::HoverEnter, tab.center(), QPoint(-1, -1));
            QApplication::sendEvent(bar, &back);
        });
        const QPoint over = bar->mapToGlobal(tab.center());
        menu.popup(over - QPoint(10, menu.sizeHint().height() / 2));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QPoint inMenu = menu.mapFromGlobal(over);
        QCOMPARE(menu.actionAt(inMenu), entry);
        QTest::mouseMove(&menu, inMenu);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, inMenu);
        VEK_TRY_VERIFY(!underDialog.isNull());
        QVERIFY(lit != plain);
        QVERIFY(underDialog == plain);
        // Not lit for good after the dialog: a tab the pointer is on lights
        // again at its next move.
        VEK_TRY_VERIFY(bar->grab(tab).toImage() == plain);
    }

    // The menu manager's exit asks about an unsaved session first: Cancel
    // keeps everything, Discard closes the windows without saving.
    void exitAsksAboutTheSession_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("running");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << true;
        QTest::newRow("Discard") << int(QMessageBox::Discard) << false;
    }
    void exitAsksAboutTheSession()
    {
        QFETCH(int, answer);
        QFETCH(bool, running);
        runtime()->setModified(true);
        tr4cModalAnswerer answerer{QMessageBox::StandardButton(answer)};
        // Inside the application's loop, which the exit ends with 0; a
        // loop still running a while after the question ends with 7.
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        connect(&stillRunning, &QTimer::timeout, []() { QCoreApplication::exit(7); });
        QTimer::singleShot(0, m_menu.data(), [&]() {
            m_menu->slotExit();
            stillRunning.start(300);
        });
        const int code = QCoreApplication::exec();
        stillRunning.stop();
        QCOMPARE(code, running ? 7 : 0);
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(m_window->isVisible(), running);
        QVERIFY(runtime()->isModified());
        QCOMPARE(QDir(m_data.path()).entryList({QStringLiteral("*.tarn40session")}, QDir::Files), QStringList());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    }

    // The splash's progress bar wears the style manager's progress colours.
    void splashProgressBar()
    {
        tr4cSplash splash(nullptr);
        auto* bar = splash.findChild<QProgressBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->palette().color(QPalette::Active, QPalette::Highlight), QColor(255, 132, 0));
        QCOMPARE(bar->palette().color(QPalette::Active, QPalette::Base), QColor(0, 0, 0));
    }

    // A language from the menu: the window, its status bar and panels and
    // the dialogs speak it, and the settings keep it; the hidden Japanese
    // entry works as well.
    void languageFromTheMenu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("preset1");
        QTest::addColumn<QString>("exit");
        QTest::newRow("Polish") << "MainMenuActionPolish" << QLocale(QLocale::Polish, QLocale::Poland)
                                << "Połączenie" << "Ustawienie 1" << "Zakończ";
        QTest::newRow("Japanese, hidden") << "MainMenuActionJapan" << QLocale(QLocale::Japanese, QLocale::Japan)
                                          << "接続" << "プリセット 1" << "終了";
        QTest::newRow("English") << "MainMenuActionEnglish" << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << "Connection" << "Preset 1" << "Exit";
    }
    void languageFromTheMenu()
    {
        QFETCH(QString, action);
        QFETCH(QLocale, locale);
        QFETCH(QString, connection);
        QFETCH(QString, preset1);
        QFETCH(QString, exit);
        // Reported empty: the default names show, in the language.
        tr4cDataBackendDevice device(*backend()->device());
        device.setPresetName({QString(), QString(), QString(), QString()});
        backend()->commit(device);
        if (action == QLatin1String("MainMenuActionEnglish"))
            m_translator->setLanguage(QLocale::Polish, QLocale::Poland);
        QAction* entry = this->action(action);
        QVERIFY(entry);
        entry->trigger();
        QCOMPARE(m_translator->locale(), locale);
        QCOMPARE(m_settings->locale()->locale(), locale);
        QCOMPARE(tabs()->tabText(0), connection);
        QCOMPARE(m_window->panelPresets()->buttonPreset(1)->text(), preset1);
        QCOMPARE(this->action(QStringLiteral("MainMenuActionExit"))->text(), exit);
        QVERIFY(entry->isChecked());
        // A dialog the tracker holds, hidden, follows too.
        auto* positions = m_window->findChild<tr4cDialogFramePositions*>();
        QVERIFY(positions);
        QCOMPARE(positions->buttonCancel()->text(),
                 QCoreApplication::translate("Vek::tr4cDialogFramePositions", "Cancel"));
        QCOMPARE(m_window->statusContent()->findChild<QAction*>()->text(),
                 QCoreApplication::translate("Vek::tr4cControlStatusBarContent", "Connect"));
        // The firmware file dialog is retranslated when it exists, never made.
        QVERIFY(!tr4cUtilsApplicationGui::findTopLevelWidget("Vek::tr4cDialogFileFirmware"));
    }

    // On a 1366x768 laptop screen (1366x728 above its panel) the controls
    // of the frame shown, down to the speed and Play and Stop, are in view
    // without scrolling, on both channels.
    void frameControlsInViewOnALaptop()
    {
        const QSize before = m_window->size();
        m_window->resize(1366, 728);
        QApplication::processEvents();
        QStringList outside;
        for (int track = 0; track < 2; ++track) {
            {
                const QSignalBlocker blocker(tabs());
                tabs()->setCurrentIndex(track + 1);
            }
            auto* area = qobject_cast<QScrollArea*>(tabs()->currentWidget());
            QVERIFY(area);
            QTabWidget* frames = content()->pageTrack(track)->panelAreaComplex()->tabs();
            for (int frame = 0; frame < frames->count(); ++frame) {
                {
                    const QSignalBlocker blocker(frames);
                    frames->setCurrentIndex(frame);
                }
                QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QApplication::processEvents();
                tr4cPanelArea* panel = content()->pageTrack(track)->panelAreaComplex()->panel(frame);
                QList<QWidget*> controls;
                controls << panel->editorCurrent() << panel->editorDestination() << panel->comboMode()
                         << panel->speed() << panel->buttonPlay() << panel->buttonStop();
                for (QWidget* control : controls) {
                    const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
                    if (!area->viewport()->rect().contains(shown))
                        outside << QStringLiteral("track %1 frame %2 %3 at %4,%5 %6x%7 in %8x%9")
                                           .arg(track)
                                           .arg(frame)
                                           .arg(QLatin1String(control->metaObject()->className()))
                                           .arg(shown.x())
                                           .arg(shown.y())
                                           .arg(shown.width())
                                           .arg(shown.height())
                                           .arg(area->viewport()->width())
                                           .arg(area->viewport()->height());
                }
            }
            const QSignalBlocker blocker(frames);
            frames->setCurrentIndex(0);
        }
        {
            const QSignalBlocker blocker(tabs());
            tabs()->setCurrentIndex(0);
        }
        m_window->resize(before);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(tst_tr4cScreen1)
#include "tst_tr4cScreen1.moc"
