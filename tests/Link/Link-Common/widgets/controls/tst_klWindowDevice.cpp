// The device list's items and the selected device's controls against a
// simulated device and the fake plug-in.

#include "Link/Link-Common/utils/klUtilsPictures.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceInfo.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/controls/klControlDevicePresets.h"
#include "Link/Link-Common/widgets/controls/klControlElidedLabel.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "Link/Link-Common/widgets/controls/klControlStatusBarContent.h"
#include "Link/Link-Common/widgets/controls/tcWidgetTitle.h"
#include "Link/Link-Common/widgets/panels/klPanelDevice.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "tests/Link/support/klTestWindowFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"

#include "tests/vekSlowFunction.h"

#include "tests/vekTestWait.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>

using namespace Vek;

namespace {

const QHostAddress s_host(QStringLiteral("127.0.0.1"));
const QHostAddress s_first(QStringLiteral("127.0.0.2"));
const QHostAddress s_second(QStringLiteral("127.0.0.3"));


QStringList labelTexts(const QWidget* pWidget)
{
    QStringList texts;
    const QList<QLabel*> labels = pWidget->findChildren<QLabel*>();
    for (const QLabel* label : labels)
        texts.append(label->text());
    return texts;
}

} // namespace

class tst_klWindowDevice : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_fixture = std::make_unique<klTestWindowFixture>();
        m_window = new QWidget;
        auto* layout = new QHBoxLayout(m_window);
        m_deviceSet = new klPanelDeviceSet(m_window);
        m_panel = new klPanelDevice(m_window);
        m_status = new klControlStatusBarContent(m_window);
        layout->addWidget(m_deviceSet);
        layout->addWidget(m_panel);
        layout->addWidget(m_status);
        m_description = m_panel->findChild<klControlDeviceDescription*>();
        m_presets = m_panel->findChild<klControlDevicePresets*>();
        m_info = m_panel->findChild<klControlDeviceInfo*>();
        m_fixture->wire(m_window);
        // Long enough for a loaded machine to answer in time, short for the tests
        // that wait it out.
        m_description->setCheckInterval(1000);
        m_window->resize(1200, 700);
        m_window->show();
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
    }

    // Toggling asks the plug-in for its connection; the check mark comes
    // only from the connection event, and a drop re-checks the occupancy
    // without a message.
    void connectButton()
    {
        simDevice* device = discover();
        QToolButton* button = connectButtonOf(0);
        button->click();
        QCOMPARE(plugin()->calls(QStringLiteral("createConnection")),
                 QStringList{QStringLiteral("createConnection efbe:55aa 127.0.0.2")});
        QCOMPARE(plugin()->calls(QStringLiteral("connectDevice")),
                 QStringList{QStringLiteral("connectDevice efbe:55aa 127.0.0.2 5002")});
        QVERIFY(!connectButtonOf(0)->isChecked());

        plugin()->connectionUp(s_first);
        QCOMPARE(m_fixture->device(0, 0).status(), klTypes::Connected);
        QVERIFY(connectButtonOf(0)->isChecked());
        QVERIFY(connectButtonOf(0)->isEnabled());

        // Someone else took the device while our connection dropped.
        tr4cModalAnswerer answerer(QMessageBox::Ok);
        device->setValue(QStringLiteral("OccupiedCount"), 1);
        device->clearRequestLog();
        plugin()->connectionDown(s_first);
        QCOMPARE(m_fixture->device(0, 0).status(), klTypes::Disconnected);
        QCOMPARE(m_fixture->device(0, 0).occupiedCount(), 0);
        VEK_TRY_COMPARE(m_fixture->device(0, 0).occupiedCount(), 1);
        QCOMPARE(klTestWindowFixture::requestCount(*device, "ETH_REQ"), 1);
        QVERIFY(!connectButtonOf(0)->isChecked());
        VEK_TRY_VERIFY(!connectButtonOf(0)->isEnabled());
        QTest::qWait(100);
        QCOMPARE(answerer.count(), 0);
        QVERIFY(plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());

        // Unchecking closes the connection and waits for the event again.
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) { rDevice.setOccupiedCount(0); });
        plugin()->connectionUp(s_first);
        plugin()->m_calls.clear();
        connectButtonOf(0)->click();
        QCOMPARE(plugin()->calls(), (QStringList{QStringLiteral("disconnectDevice efbe:55aa 127.0.0.2"),
                                                 QStringLiteral("releaseConnection efbe:55aa 127.0.0.2")}));
        QVERIFY(connectButtonOf(0)->isChecked());
    }

    // A refused connection leaves the button unchecked and connects nothing.
    void refusedConnection()
    {
        discover();
        plugin()->m_createResult = false;
        connectButtonOf(0)->click();
        QCOMPARE(plugin()->calls(QStringLiteral("createConnection")).size(), 1);
        QVERIFY(plugin()->calls(QStringLiteral("connectDevice")).isEmpty());
        QVERIFY(!connectButtonOf(0)->isChecked());
    }

    void connectButtonState_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("occupied");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("free") << int(klTypes::Disconnected) << 0 << false << false << true;
        QTest::newRow("held by two others") << int(klTypes::Disconnected) << 2 << false << false << false;
        QTest::newRow("our connection counts") << int(klTypes::Connected) << 1 << false << true << true;
        QTest::newRow("program starting") << int(klTypes::Disconnected) << 0 << true << false << false;
    }

    void connectButtonState()
    {
        QFETCH(int, status);
        QFETCH(int, occupied);
        QFETCH(bool, active);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        discover();
        if (active)
            m_fixture->control()->setActive(s_first);
        if (status == klTypes::Connected)
            plugin()->m_states.insert(s_first.toString(), 3);
        m_fixture->editDevice(0, 0, [&](klDataRuntimeDevice& rDevice) {
            rDevice.setStatus(klTypes::DeviceStatus(status));
            rDevice.setOccupiedCount(occupied);
        });
        VEK_TRY_COMPARE(connectButtonOf(0)->isChecked(), checked);
        VEK_TRY_COMPARE(connectButtonOf(0)->isEnabled(), enabled);
    }

    // A connection event for another device changes nothing.
    void otherDeviceEvent()
    {
        discover();
        QSignalSpy devices(m_fixture->model(), &klModelRuntime::signalNotifyDevice);
        emit plugin()->m_notifier.signalConnected(klTestFakePlugin::Type, s_second);
        emit plugin()->m_notifier.signalConnected(QStringLiteral("0000:0001"), s_first);
        QCOMPARE(devices.size(), 0);
        QCOMPARE(m_fixture->device(0, 0).status(), klTypes::Disconnected);
    }

    void pictures()
    {
        const QPixmap unknown = deviceTypePixmap(QStringLiteral("dead:beef"));
        QCOMPARE(unknown.size(), QSize(150, 90));
        const QImage expected = QPixmap(QStringLiteral(":/pixmaps/devices/unknown.png"))
                                    .scaled(150, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .toImage();
        QCOMPARE(unknown.toImage(), expected);
        const QPixmap served = deviceTypePixmap(klTestFakePlugin::Type, QSize(250, 150));
        QCOMPARE(served.size(), QSize(250, 150));
        QCOMPARE(served.toImage().pixelColor(125, 75), QColor(40, 120, 200));

        QVERIFY(networkTypeIcon(klTypes::Unknown).isNull());
        const QIcon wired = networkTypeIcon(klTypes::Ethernet);
        QVERIFY(!wired.isNull());
        QVERIFY(wired.pixmap(20, QIcon::Normal, QIcon::Off).toImage()
                != wired.pixmap(20, QIcon::Selected, QIcon::Off).toImage());
        QCOMPARE(wired.pixmap(20, QIcon::Active, QIcon::On).toImage(),
                 wired.pixmap(20, QIcon::Selected, QIcon::On).toImage());
    }

    // The run button's picture follows the selected device's type: the
    // changes of a discovery (names, versions, other devices) do not make
    // it again, and a type seen before gets back the picture it had (a new
    // one each time filled the application's pixmap cache with its copies).
    void runButtonPicture()
    {
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress());
        m_fixture->select(0, 0);
        m_fixture->addDevice(0, s_first, QStringLiteral("First"));
        m_fixture->addDevice(0, s_second, QStringLiteral("Second"));
        auto* button = m_description->findChild<QToolButton*>();
        QVERIFY(!button->icon().isNull());

        const struct
        {
            const char* step;
            int device;
            QString type;
            int pictures;
            bool shown;
        } steps[] = {
            {"same type, selected device", 0, klTestFakePlugin::Type, 0, true},
            {"same type, other device", 1, klTestFakePlugin::Type, 0, true},
            {"type without plug-in", 0, QStringLiteral("dead:beef"), 0, false},
            {"served type again", 0, klTestFakePlugin::Type, 0, true},
        };
        const qint64 served = button->icon().cacheKey();
        for (const auto& step : steps) {
            klTestFakePlugin::instance()->m_pixmapQueries = 0;
            for (int i = 0; i < 10; ++i) {
                m_fixture->editDevice(0, step.device, [&step, i](klDataRuntimeDevice& rDevice) {
                    rDevice.setModelName(QStringLiteral("Name %1").arg(i));
                    rDevice.setVersionA(i);
                    rDevice.setDeviceType(step.type);
                });
            }
            QVERIFY2(klTestFakePlugin::instance()->m_pixmapQueries == step.pictures, step.step);
            QVERIFY2(button->icon().isNull() != step.shown, step.step);
            if (step.shown)
                QVERIFY2(button->icon().cacheKey() == served, step.step);
        }
    }

    // No reply: the address is given back after the check's time-out, the
    // button is usable again, and the user is told why nothing started.
    void noReply()
    {
        simDevice* device = discover();
        device->injectDiscoveryFault("ETH_REQ", simFault::noAnswer());
        // The check that goes unanswered is waited out: short.
        m_description->setCheckInterval(200);
        tr4cModalAnswerer answerer(QMessageBox::Ok);
        buttonRun()->click();
        QVERIFY(m_fixture->control()->isActive(s_first));
        QVERIFY(!buttonRun()->isEnabled());
        VEK_TRY_COMPARE(answerer.count(), 1);
        QVERIFY(!m_fixture->control()->isActive(s_first));
        QVERIFY(buttonRun()->isEnabled());
        QVERIFY(plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Device does not answer"));
        QCOMPARE(answerer.seen().first().icon, QMessageBox::Warning);
        QVERIFY2(answerer.seen().first().text.contains(QStringLiteral("127.0.0.2")),
                 qPrintable(answerer.seen().first().text));

        klControlDeviceDescription fresh(nullptr);
        QCOMPARE(fresh.checkInterval(), 3000);
    }

    // A re-check sent during the user's check lowers the start flag: its
    // reply starts nothing and gives the address back.
    void recheckDuringCheck()
    {
        simDevice* device = discover();
        device->injectDiscoveryFault("ETH_REQ", simFault::noAnswer(), 1);
        buttonRun()->click();
        QVERIFY(m_description->isChecking());
        QSignalSpy replies(m_fixture->network(), &klManagerNetwork::signalUdpEthernetRequestFinished);
        m_fixture->network()->ethernetRequest(0, 0, false);
        QVERIFY(replies.wait());
        QVERIFY(plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());
        QVERIFY(!m_description->isChecking());
        QVERIFY(!m_fixture->control()->isActive(s_first));
        QVERIFY(buttonRun()->isEnabled());
    }

    // Started through the occupancy check, the program holds the address:
    // both buttons are disabled while it runs, a refresh does not take it
    // for another user, and once it ends both buttons are usable again.
    void programRuns()
    {
        simDevice* device = discover();
        // No other reply left to refresh the list.
        VEK_TRY_COMPARE(m_fixture->device(0, 0).presetName().size(), 4);
        plugin()->m_programName = QStringLiteral("Tarn40");
        m_fixture->control()->setProgramFolder(QStringLiteral(STUB_FOLDER));
        buttonRun()->click();
        VEK_TRY_VERIFY(m_fixture->control()->hasProgram(s_first));
        QVERIFY(!buttonRun()->isEnabled());
        VEK_TRY_VERIFY(!connectButtonOf(0)->isEnabled());

        // The program's own control connection.
        device->setValue(QStringLiteral("OccupiedCount"), 1);
        m_deviceSet->refreshButton()->click();
        VEK_TRY_COMPARE(m_fixture->device(0, 0).hostAddress(), s_first);
        QCOMPARE(m_fixture->device(0, 0).occupiedCount(), 0);
        VEK_TRY_COMPARE(items().size(), 1);
        QVERIFY(!connectButtonOf(0)->isEnabled());
        QVERIFY(!buttonRun()->isEnabled());

        QLocalSocket program;
        const auto reach = [&program]() {
            program.abort();
            program.connectToServer(QStringLiteral("Tarn40_127.0.0.2"));
            return program.waitForConnected(100);
        };
        VEK_TRY_VERIFY_WITH_TIMEOUT(reach(), 5000);
        program.write("quit");
        VEK_TRY_VERIFY(!m_fixture->control()->hasProgram(s_first));
        QVERIFY(buttonRun()->isEnabled());
        QVERIFY(connectButtonOf(0)->isEnabled());
    }

    // A configuration program that cannot be started is reported with the
    // reason, and the buttons are usable again.
    void programNotStarted_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << false << "The program file does not exist.";
        QTest::newRow("not executable") << true << "The program file is not executable.";
    }

    void programNotStarted()
    {
        QFETCH(bool, fileExists);
        QFETCH(QString, reason);
        discover();
        plugin()->m_programName = QStringLiteral("Tarn40");
        const QString path = m_fixture->programFolder() + QStringLiteral("/Tarn40");
        if (fileExists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        tr4cModalAnswerer answerer(QMessageBox::Ok);
        buttonRun()->click();
        VEK_TRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Program not started"));
        QCOMPARE(answerer.seen().first().icon, QMessageBox::Warning);
        QVERIFY2(answerer.seen().first().text.contains(path), qPrintable(answerer.seen().first().text));
        QVERIFY2(answerer.seen().first().text.contains(reason), qPrintable(answerer.seen().first().text));
        QVERIFY(!m_fixture->control()->isActive(s_first));
        QVERIFY(buttonRun()->isEnabled());
        QVERIFY(connectButtonOf(0)->isEnabled());
    }

    // A second click within the check sends no second request.
    void doubleClick()
    {
        simDevice* device = discover();
        device->clearRequestLog();
        QTest::mouseDClick(buttonRun(), Qt::LeftButton);
        buttonRun()->click();
        VEK_TRY_COMPARE(plugin()->calls(QStringLiteral("controlProcessName")).size(), 1);
        QTest::qWait(100);
        QCOMPARE(klTestWindowFixture::requestCount(*device, "ETH_REQ"), 1);
    }

    // The run button after a program ended: usable again, unless another
    // user holds the device.
    void programEnded()
    {
        discover();
        m_fixture->control()->setActive(s_first);
        emit m_fixture->control()->signalProcessFinished();
        QVERIFY(!buttonRun()->isEnabled());
        QVERIFY(!connectButtonOf(0)->isEnabled());
        m_fixture->control()->clearActive(s_first);
        emit m_fixture->control()->signalProcessFinished();
        QVERIFY(buttonRun()->isEnabled());
        QVERIFY(connectButtonOf(0)->isEnabled());
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) { rDevice.setOccupiedCount(1); });
        QVERIFY(!buttonRun()->isEnabled());
        emit m_fixture->control()->signalProcessFinished();
        QVERIFY(!buttonRun()->isEnabled());
    }

    void information()
    {
        discover();
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) {
            rDevice.setVersionA(0x1234);
            rDevice.setVersionD(-1);
            rDevice.setDhcpEnabled(true);
        });
        const QStringList texts = labelTexts(m_info);
        QVERIFY2(texts.contains(QStringLiteral("00001234")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("FFFFFFFF")));
        QVERIFY(texts.contains(QStringLiteral("ARM:")));
        QVERIFY(texts.contains(QStringLiteral("127.0.0.2")));
        QVERIFY(texts.contains(QStringLiteral("On")));

        // Captions only where the plug-in gives one.
        plugin()->m_versionLabels = QStringList{QStringLiteral("ARM:")};
        m_info->slotUpdateRuntimeSelection();
        QCOMPARE(labelTexts(m_info).count(QStringLiteral("---")), 3);

        m_fixture->select(0, 5);
        QCOMPARE(labelTexts(m_info).count(QStringLiteral("---")), 8);
    }

    void presets()
    {
        discover();
        const QList<QToolButton*> buttons = m_presets->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), 4);
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) {
            rDevice.setPresetsCount(2);
            rDevice.setPresetName({QStringLiteral("A"), QString()});
        });
        QVERIFY(buttons.at(0)->isVisible() && buttons.at(1)->isVisible());
        QVERIFY(!buttons.at(2)->isVisible() && !buttons.at(3)->isVisible());
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("A"));
        QCOMPARE(buttons.at(1)->text(), QStringLiteral("Preset 2"));
        QVERIFY(!buttons.at(0)->isEnabled());

        // Disabled, the name still reads: at least 3 : 1 against the button.
        VEK_TRY_VERIFY(buttons.at(0)->width() > 100);
        QVERIFY2(textContrast(buttons.at(0)) >= 3.0, qPrintable(QString::number(textContrast(buttons.at(0)))));

        plugin()->connectionUp(s_first);
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) { rDevice.setPresetsCount(4); });
        QVERIFY(buttons.at(2)->isEnabled() && buttons.at(2)->isVisible());
        plugin()->m_calls.clear();
        buttons.at(2)->click();
        QCOMPARE(plugin()->calls(), QStringList{QStringLiteral("loadPreset efbe:55aa 127.0.0.2 3")});

        m_fixture->select(0, 7);
        for (QToolButton* button : buttons)
            QVERIFY(!button->isVisible());
    }

    // The panel's title names the selected device; a selection past the
    // devices shows none and asks the device for nothing.
    void devicePanel()
    {
        simDevice* device = discover();
        tcWidgetTitle* title = m_panel->findChild<tcWidgetTitle*>(QStringLiteral("title"));
        QLabel* text = title->findChild<QLabel*>(QStringLiteral("title"));
        QCOMPARE(text->text(), QStringLiteral("Tarn-40"));
        VEK_TRY_COMPARE(m_fixture->device(0, 0).presetName().size(), 4);

        device->clearRequestLog();
        m_fixture->select(0, 3);
        QCOMPARE(text->text(), QString());
        QTest::qWait(100);
        QVERIFY(device->requestLog(0).isEmpty());
    }

    // Names the devices report are never read as markup.
    void names_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("model name") << "Tarn-40" << klTestFakePlugin::Type << 0 << "Tarn-40" << "Tarn-40" << true;
        QTest::newRow("plug-in's name") << "" << klTestFakePlugin::Type << 0 << "Halvorn Tarn-40 #1" << "Tarn-40" << true;
        QTest::newRow("no plug-in") << "" << "dead:beef" << 0 << "no name #1" << "???" << false;
        QTest::newRow("second, no plug-in") << "" << "dead:beef" << 1 << "no name #2" << "???" << false;
        QTest::newRow("markup") << "<b>x</b>" << "dead:beef" << 0 << "<b>x</b>" << "???" << false;
    }

    void names()
    {
        QFETCH(QString, model);
        QFETCH(QString, type);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress());
        m_fixture->select(0, index);
        for (int i = 0; i <= index; ++i)
            m_fixture->addDevice(0, i == 0 ? s_first : s_second, model, type);
        VEK_TRY_COMPARE(items().size(), index + 1);
        klControlDeviceItem* item = items().at(index);
        QVERIFY(labelTexts(item).contains(name));
        QVERIFY(labelTexts(item).contains(caption));
        QCOMPARE(item->isEnabled(), enabled);
        for (const QLabel* label : item->findChildren<QLabel*>())
            QVERIFY(label->textFormat() == Qt::PlainText || label->text().isEmpty());

        QLabel* title = m_panel->findChild<tcWidgetTitle*>(QStringLiteral("title"))->findChild<QLabel*>(QStringLiteral("title"));
        QCOMPARE(title->text(), name);
        QCOMPARE(title->textFormat(), Qt::PlainText);
    }

    // Names as long as the devices may report them leave the window's
    // sizes alone: they are drawn elided, whole in their tool-tips.
    void longNames()
    {
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress());
        m_fixture->select(0, 0);
        m_fixture->addDevice(0, s_first, QStringLiteral("Tarn-40"));
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) {
            rDevice.setPresetsCount(4);
            rDevice.setPresetName({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
        });
        settleLayouts();
        const QSize minimum = m_window->minimumSizeHint();
        const QSize size = m_window->size();

        const QString name(klManagerProtocolUdp::MaxTextLength, QLatin1Char('W'));
        m_fixture->editDevice(0, 0, [&name](klDataRuntimeDevice& rDevice) {
            rDevice.setModelName(name);
            rDevice.setPresetName({name, name, QStringLiteral("Stage"), name});
        });
        settleLayouts();
        QCOMPARE(m_window->minimumSizeHint().width(), minimum.width());
        QCOMPARE(m_window->size(), size);

        const QString shown = name + QStringLiteral(" #1");
        QVERIFY(labelTexts(items().at(0)).contains(shown) || labelTexts(items().at(0)).contains(name));
        for (QWidget* owner : {static_cast<QWidget*>(items().at(0)), static_cast<QWidget*>(m_panel)}) {
            const QList<klControlElidedLabel*> labels = owner->findChildren<klControlElidedLabel*>();
            bool elided = false;
            for (klControlElidedLabel* label : labels) {
                if (label->text() != name)
                    continue;
                elided = label->isElided();
                QVERIFY(label->shownText().endsWith(QChar(0x2026)));
                QVERIFY(label->width() < label->fontMetrics().horizontalAdvance(name));
            }
            QVERIFY2(elided, owner->metaObject()->className());
        }
        const QList<QToolButton*> buttons = m_presets->findChildren<QToolButton*>();
        VEK_TRY_VERIFY(buttons.at(0)->text().endsWith(QChar(0x2026)));
        QCOMPARE(buttons.at(0)->toolTip(), name);
        QCOMPARE(buttons.at(2)->text(), QStringLiteral("Stage"));
        QCOMPARE(buttons.at(2)->toolTip(), QStringLiteral("Select preset"));
        QVERIFY(buttons.at(0)->width() <= m_presets->width());
    }

    // A click on an item selects its device; the network stays.
    void itemClickSelects()
    {
        discover();
        m_fixture->addDevice(0, s_second, QStringLiteral("Other"));
        VEK_TRY_COMPARE(items().size(), 2);
        QVERIFY(items().at(0)->isSelected());
        QTest::mouseClick(items().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        klLockerRuntime locker;
        QCOMPARE(m_fixture->model()->selection()->device(), 1);
        QCOMPARE(m_fixture->model()->selection()->network(), 0);
    }

    void statusBar_data()
    {
        QTest::addColumn<int>("network");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("nothing selected") << -1 << QStringList{"---", "---", "---", "0", "0"};
        QTest::newRow("three devices, one served") << 0 << QStringList{"lab", "127.0.0.1", "127.0.0.9", "3", "1"};
        QTest::newRow("index names no network") << 4 << QStringList{"---", "", "", "0", "0"};
    }

    void statusBar()
    {
        QFETCH(int, network);
        QFETCH(QStringList, values);
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress(QStringLiteral("127.0.0.9")));
        // Selected first: a newly selected network starts empty.
        m_fixture->select(network, 0);
        m_fixture->addDevice(0, s_first, QString(), QStringLiteral("dead:beef"));
        m_fixture->addDevice(0, s_second, QString());
        m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.0.4")), QString(), QString());
        // Device changes are counted once the event loop is back.
        VEK_TRY_COMPARE(statusValues(), values);
        QCOMPARE(m_status->findChildren<QLabel*>().at(7)->text(), QStringLiteral("Found:"));
    }

    // A burst of device changes in one turn of the event loop is counted
    // once, when the loop is back, and then counts every device.
    void statusBarCountsBurstOnce()
    {
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress(QStringLiteral("127.0.0.9")));
        m_fixture->select(0, 0);
        VEK_TRY_COMPARE(statusValues().value(3), QStringLiteral("0"));
        for (int i = 0; i < 50; ++i)
            m_fixture->addDevice(0, QHostAddress(QStringLiteral("127.0.1.%1").arg(i + 1)), QString(),
                                 i % 2 ? QString() : QStringLiteral("dead:beef"));
        // Not walked for each of the fifty.
        QCOMPARE(statusValues().value(3), QStringLiteral("0"));
        VEK_TRY_COMPARE(statusValues().value(3), QStringLiteral("50"));
    }

    // Devices that share their address: each item's picture carries the
    // mark and its tool tip says what to do, the status bar counts them;
    // the mark goes when the address is no longer shared.
    void sharedAddressMarked()
    {
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, QHostAddress(QStringLiteral("127.0.0.9")));
        m_fixture->select(0, 0);
        m_fixture->addDevice(0, s_first, QString());
        m_fixture->addDevice(0, s_first, QString(), QString());
        m_fixture->addDevice(0, s_second, QString());
        VEK_TRY_COMPARE(items().size(), 3);
        const QLabel* sharedCaption = m_status->findChildren<QLabel*>().at(11);
        const QLabel* sharedValue = m_status->findChildren<QLabel*>().at(12);
        QCOMPARE(sharedCaption->text(), QStringLiteral("Sharing an address:"));
        QVERIFY(!sharedCaption->isVisible() && !sharedValue->isVisible());
        const QImage plain = picture(0);
        QCOMPARE(items().at(0)->toolTip(), QStringLiteral("Available device"));

        for (int index = 0; index < 2; ++index)
            m_fixture->editDevice(0, index, [](klDataRuntimeDevice& rDevice) { rDevice.setAddressShared(true); });
        VEK_TRY_VERIFY(sharedValue->isVisible() && sharedValue->text() == QLatin1String("2"));
        QVERIFY(sharedCaption->isVisible());
        QCOMPARE(statusValues().value(3), QStringLiteral("3"));
        for (int index = 0; index < 2; ++index) {
            QVERIFY2(items().at(index)->toolTip().contains(QStringLiteral("same address")),
                     qPrintable(items().at(index)->toolTip()));
            QVERIFY(items().at(index)->isAddressShared());
        }
        QCOMPARE(picture(0).size(), plain.size());
        QVERIFY(picture(0) != plain);
        QCOMPARE(picture(0), sharedAddressPixmap(deviceTypePixmap(klTestFakePlugin::Type)).toImage());
        QCOMPARE(picture(2), plain);
        QCOMPARE(items().at(2)->toolTip(), QStringLiteral("Available device"));
        // The one that answers stays the one that can be run.
        QVERIFY(items().at(0)->isEnabled());
        QVERIFY(!items().at(1)->isEnabled());

        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) { rDevice.setAddressShared(false); });
        VEK_TRY_COMPARE(picture(0), plain);
        QCOMPARE(items().at(0)->toolTip(), QStringLiteral("Available device"));
        VEK_TRY_COMPARE(sharedValue->text(), QStringLiteral("1"));
    }

    // The run button, one path a row: what reaches the device, whether the
    // program is asked for and whether the lock message shows.
    void runButton_data()
    {
        QTest::addColumn<bool>("pluginConnected");
        QTest::addColumn<int>("occupied");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("invoked");
        QTest::addColumn<int>("boxes");
        QTest::newRow("plug-in connected: at once") << true << 0 << 0 << true << 0;
        QTest::newRow("device free") << false << 0 << 1 << true << 0;
        QTest::newRow("device held") << false << 1 << 1 << false << 1;
    }

    void runButton()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(bool, pluginConnected);
        QFETCH(int, occupied);
        QFETCH(int, requests);
        QFETCH(bool, invoked);
        QFETCH(int, boxes);
        simDevice* device = discover();
        if (pluginConnected)
            plugin()->connectionUp(s_first);
        device->setValue(QStringLiteral("OccupiedCount"), occupied);
        device->clearRequestLog();
        plugin()->m_calls.clear();
        tr4cModalAnswerer answerer(QMessageBox::Ok);

        buttonRun()->click();
        if (invoked) {
            VEK_TRY_VERIFY(!plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());
            QCOMPARE(plugin()->calls(), (QStringList{QStringLiteral("releaseConnection efbe:55aa 127.0.0.2"),
                                                     QStringLiteral("controlProcessName efbe:55aa")}));
        } else {
            VEK_TRY_COMPARE(answerer.count(), boxes);
        }
        QTest::qWait(100);
        QCOMPARE(klTestWindowFixture::requestCount(*device, "ETH_REQ"), requests);
        QCOMPARE(answerer.count(), boxes);
        if (boxes) {
            QCOMPARE(answerer.seen().first().title, QStringLiteral("Device is locked"));
            QCOMPARE(answerer.seen().first().text, QStringLiteral("The device is being used by another user."));
            QVERIFY(plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());
            // Held until the check's time-out gives the address back.
            QVERIFY(m_fixture->control()->isActive(s_first));
            VEK_TRY_VERIFY(!m_fixture->control()->isActive(s_first));
        }
    }

    // The time-out ends the request and gives back the address it checked,
    // even when another device is selected by then: no reply that comes
    // later starts the program, whatever sent its request.
    void timedOutCheck_data()
    {
        QTest::addColumn<bool>("selectOther");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("re-check") << false << "re-check";
        QTest::newRow("request with the start flag") << false << "start flag";
        QTest::newRow("preset connection dropped") << false << "drop";
        QTest::newRow("other device selected meanwhile") << true << "re-check";
    }

    void timedOutCheck()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(bool, selectOther);
        QFETCH(QString, trigger);
        simDevice* device = discover();
        m_fixture->addDevice(0, s_second, QStringLiteral("Other"));
        VEK_TRY_COMPARE(items().size(), 2);
        device->injectDiscoveryFault("ETH_REQ", simFault::noAnswer(), 1);
        // The check that goes unanswered is waited out: short.
        m_description->setCheckInterval(200);
        tr4cModalAnswerer answerer(QMessageBox::Ok);
        buttonRun()->click();
        QVERIFY(m_fixture->control()->isActive(s_first));
        if (selectOther)
            m_fixture->select(0, 1);
        VEK_TRY_VERIFY(!m_description->isChecking());
        m_description->setCheckInterval(1000);
        QVERIFY(!m_fixture->control()->isActive(s_first));
        QVERIFY(!m_fixture->control()->isActive(s_second));
        m_fixture->select(0, 0);
        QVERIFY(buttonRun()->isEnabled());

        // The description's slot runs before the spy's.
        QSignalSpy replies(m_fixture->network(), &klManagerNetwork::signalUdpEthernetRequestFinished);
        if (trigger == QLatin1String("drop")) {
            plugin()->connectionUp(s_first);
            plugin()->connectionDown(s_first);
        } else {
            m_fixture->network()->ethernetRequest(0, 0, trigger == QLatin1String("start flag"));
        }
        QVERIFY(replies.wait());
        QVERIFY(plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());
        QVERIFY(!m_fixture->control()->isActive(s_first));
        QVERIFY(buttonRun()->isEnabled());

        // Told once, at the time-out; the late reply tells nothing.
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Device does not answer"));

        // A new click is a new request.
        buttonRun()->click();
        VEK_TRY_COMPARE(plugin()->calls(QStringLiteral("controlProcessName")).size(), 1);
    }

    // The reply to a check ends it whatever is selected by then: the
    // program of the device that was clicked starts, or the user learns
    // that it is held, and no time-out says it did not answer.
    void replyAfterSelectionChange_data()
    {
        QTest::addColumn<int>("occupied");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("free: its program starts") << 0 << QStringList();
        QTest::newRow("held: said so") << 1 << QStringList{"Device is locked"};
    }

    void replyAfterSelectionChange()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(int, occupied);
        QFETCH(QStringList, titles);
        simDevice* device = discover();
        m_fixture->addDevice(0, s_second, QStringLiteral("Other"));
        VEK_TRY_COMPARE(items().size(), 2);
        plugin()->m_programName = QStringLiteral("Tarn40");
        m_fixture->control()->setProgramFolder(QStringLiteral(STUB_FOLDER));
        device->setValue(QStringLiteral("OccupiedCount"), occupied);
        // A loaded machine answers well within it; only the held row waits
        // it out.
        m_description->setCheckInterval(2000);
        tr4cModalAnswerer answerer(QMessageBox::Ok);

        buttonRun()->click();
        m_fixture->select(0, 1);
        VEK_TRY_VERIFY(!m_description->isChecking());
        QCOMPARE(m_fixture->control()->hasProgram(s_first), occupied == 0);
        QVERIFY(!m_fixture->control()->isActive(s_second));
        QStringList seen;
        for (const tr4cModalAnswerer::Seen& box : answerer.seen())
            seen.append(box.title);
        QCOMPARE(seen, titles);
    }

    // Held by a configuration program that the device manager did not start
    // (it ran before the manager's restart): the greyed picture says so, a
    // click says so, and the picture comes back when that program ends.
    void heldByConfigurationProgram()
    {
        plugin()->m_programName = QStringLiteral("Tarn40");
        simDevice* device = m_fixture->startDevice(s_first);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VEK_STUB_HOLD_DEVICE"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(STUB_FOLDER "/Tarn40"), {QStringLiteral("--address=127.0.0.2")});
        QVERIFY(program.waitForStarted());
        VEK_TRY_COMPARE(device->connections().size(), 1);

        m_fixture->addNetwork(QStringLiteral("lab"), s_host, s_first);
        m_fixture->select(0, 0);
        VEK_TRY_VERIFY(m_fixture->control()->hasProgram(s_first));
        QVERIFY(!buttonRun()->isEnabled());
        QCOMPARE(buttonRun()->toolTip(), QStringLiteral("A configuration program on this computer is using this device."));
        // Asked again: the program's connection is not another user's.
        VEK_TRY_COMPARE(m_fixture->device(0, 0).occupiedCount(), 0);

        tr4cModalAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(buttonRun(), Qt::LeftButton);
        VEK_TRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Device is in use"));
        QCOMPARE(answerer.seen().first().text, buttonRun()->toolTip());

        program.terminate();
        QVERIFY(program.waitForFinished());
        VEK_TRY_VERIFY(buttonRun()->isEnabled());
        QCOMPARE(buttonRun()->toolTip(), QStringLiteral("Run program to fully control device"));
        QVERIFY(!m_fixture->control()->isActive(s_first));
    }

    // Held by another user: the greyed picture says so; a click asks the
    // device and tells, and once the device is free, selecting it again
    // brings the picture back, with one request however quick the clicks.
    void heldByAnotherUser()
    {
        VEK_SLOW_FUNCTION();
        simDevice* device = discover();
        m_fixture->addDevice(0, s_second, QStringLiteral("Other"));
        VEK_TRY_COMPARE(items().size(), 2);
        device->setValue(QStringLiteral("OccupiedCount"), 1);
        m_deviceSet->refreshButton()->click();
        VEK_TRY_VERIFY(m_fixture->device(0, 0).occupiedCount() == 1
                       && m_fixture->device(0, 0).deviceType() == klTestFakePlugin::Type);
        QVERIFY(!buttonRun()->isEnabled());
        QCOMPARE(buttonRun()->toolTip(),
                 QStringLiteral("The device is being used by another user. Click to ask it again."));

        tr4cModalAnswerer answerer(QMessageBox::Ok);
        m_description->setCheckInterval(2000);
        device->clearRequestLog();
        QTest::mouseClick(buttonRun(), Qt::LeftButton);
        VEK_TRY_COMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Device is locked"));
        QCOMPARE(klTestWindowFixture::requestCount(*device, "ETH_REQ"), 1);
        VEK_TRY_VERIFY(!m_description->isChecking());
        QVERIFY(!buttonRun()->isEnabled());

        device->setValue(QStringLiteral("OccupiedCount"), 0);
        device->clearRequestLog();
        for (int i = 0; i < 5; ++i) {
            m_fixture->select(0, 1);
            m_fixture->select(0, 0);
        }
        VEK_TRY_VERIFY(buttonRun()->isEnabled());
        QCOMPARE(buttonRun()->toolTip(), QStringLiteral("Run program to fully control device"));
        QCOMPARE(klTestWindowFixture::requestCount(*device, "ETH_REQ"), 1);
        QCOMPARE(answerer.count(), 1);
    }

private:
    // The status bar's values: network, address, broadcast, found and
    // configured (captions and values alternate; "Devices" has none).
    QStringList statusValues() const
    {
        const QList<QLabel*> labels = m_status->findChildren<QLabel*>();
        return {labels.at(1)->text(), labels.at(3)->text(), labels.at(5)->text(), labels.at(8)->text(),
                labels.at(10)->text()};
    }


    // Each layout request reaches the next parent up in a round of its own.
    // The list's queued pass, then the layouts it asks for.
    static void settleLayouts()
    {
        for (int round = 0; round < 10; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }

    // The contrast of a button's text against its background: the pixel
    // right of its icon that differs most from the background's.
    double textContrast(QToolButton* pButton) const
    {
        // On the window's black, as the program shows it.
        tcUtilsApplication::applyWidgetPalette(m_window,
                                               klTrackerManagers::instance()->managerStyle()->paletteWindowBlack());
        m_window->setAutoFillBackground(true);
        const QImage image = m_window->grab(QRect(pButton->mapTo(m_window, QPoint()), pButton->size())).toImage();
        const QColor background = image.pixelColor(image.width() - 8, image.height() / 2);
        const auto luminance = [](const QColor& rColour) {
            const auto channel = [](double value) {
                return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(rColour.redF()) + 0.7152 * channel(rColour.greenF())
                   + 0.0722 * channel(rColour.blueF());
        };
        const double base = luminance(background);
        double strongest = base;
        for (int y = 4; y < image.height() - 4; ++y) {
            // Past the border, padding and icon.
            for (int x = pButton->iconSize().width() + 16; x < image.width() - 8; ++x) {
                const double value = luminance(image.pixelColor(x, y));
                if (qAbs(value - base) > qAbs(strongest - base))
                    strongest = value;
            }
        }
        return (qMax(base, strongest) + 0.05) / (qMin(base, strongest) + 0.05);
    }

    static klTestFakePlugin* plugin() { return klTestFakePlugin::instance(); }

    // One network towards the simulated device, selected: the device list
    // starts the discovery, which completes the entry.
    simDevice* discover()
    {
        simDevice* device = m_fixture->startDevice(s_first);
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, s_first);
        m_fixture->select(0, 0);
        // The list follows the model in the event loop's next turn.
        [&] { VEK_TRY_VERIFY(items().size() == 1 && m_fixture->device(0, 0).deviceType() == klTestFakePlugin::Type
                             && !m_fixture->device(0, 0).modelName().isEmpty() && items().at(0)->isEnabled()); }();
        return device;
    }

    QList<klControlDeviceItem*> items() const { return klTestWindowFixture::deviceItems(m_deviceSet); }

    // The picture an item shows.
    QImage picture(int iItem) const
    {
        for (const QLabel* label : items().at(iItem)->findChildren<QLabel*>()) {
            if (label->pixmap() && !label->pixmap()->isNull())
                return label->pixmap()->toImage();
        }
        return QImage();
    }

    QToolButton* connectButtonOf(int iDevice) const { return items().at(iDevice)->findChild<QToolButton*>(); }
    QToolButton* buttonRun() const { return m_description->findChild<QToolButton*>(); }

    std::unique_ptr<klTestWindowFixture> m_fixture;
    QWidget* m_window = nullptr;
    klPanelDeviceSet* m_deviceSet = nullptr;
    klPanelDevice* m_panel = nullptr;
    klControlStatusBarContent* m_status = nullptr;
    klControlDeviceDescription* m_description = nullptr;
    klControlDevicePresets* m_presets = nullptr;
    klControlDeviceInfo* m_info = nullptr;
};

QTEST_MAIN(tst_klWindowDevice)
#include "tst_klWindowDevice.moc"
