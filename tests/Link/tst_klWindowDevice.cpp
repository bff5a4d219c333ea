// The device list's items and the selected device's controls against a
// simulated device and the fake plug-in.

#include "Link/Link-Common/utils/klUtilsPictures.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceInfo.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/controls/klControlDevicePresets.h"
#include "Link/Link-Common/widgets/controls/klControlStatusBarContent.h"
#include "Link/Link-Common/widgets/controls/tcWidgetTitle.h"
#include "Link/Link-Common/widgets/panels/klPanelDevice.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "tests/Link/klTestWindowFixture.h"
#include "tests/Tarn-Common/tr4cModalAnswerer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace Vek;

namespace {

// Loopback addresses, so the traffic stays on this machine. They have to differ because the active
// mark and the plug-in's events are tied to an address.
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

// Exercises the panels from both ends: a click goes in at a button and comes out as a recorded
// plug-in call or a request at the simulated device, and an event or reply comes back through the
// model to the widgets. discover() brings a test to the state of one identified and selected
// device. Where the list may have been rebuilt, settle() runs before the buttons are looked up
// again.
class tst_klWindowDevice : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. The fixture comes first, since the widgets
    // work on its model, and wire() comes once the panels exist inside the window.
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
        // isVisible() is true for a child only while its window is shown, and presets() depends on
        // that.
        m_window->show();
    }

    void cleanup()
    {
        // Takes the reverse order of init(): the window with its children, then objects still
        // waiting in deleteLater(), then the fixture they may refer to.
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
        // The fake records a call as its name followed by its arguments, and calls() with a name
        // picks the matching ones. Opening takes two steps, create and then connect.
        QCOMPARE(plugin()->calls(QStringLiteral("createConnection")),
                 QStringList{QStringLiteral("createConnection efbe:55aa 127.0.0.2")});
        QCOMPARE(plugin()->calls(QStringLiteral("connectDevice")),
                 QStringList{QStringLiteral("connectDevice efbe:55aa 127.0.0.2 5002")});
        QVERIFY(!connectButtonOf(0)->isChecked());

        plugin()->connectionUp(s_first);
        QCOMPARE(m_fixture->device(0, 0).status(), klTypes::Connected);
        klTestWindowFixture::settle();
        // Looks the button up again instead of using the pointer from above, because the list may
        // have built new items meanwhile.
        QVERIFY(connectButtonOf(0)->isChecked());
        QVERIFY(connectButtonOf(0)->isEnabled());

        // Someone else took the device while our connection dropped.
        tr4cModalAnswerer answerer(QMessageBox::Ok);
        device->setValue(QStringLiteral("OccupiedCount"), 1);
        device->clearRequestLog();
        plugin()->connectionDown(s_first);
        QCOMPARE(m_fixture->device(0, 0).status(), klTypes::Disconnected);
        // The count is 0 straight after the drop; the 1 set on the device arrives with its reply
        // to ETH_REQ, hence the waiting comparison next.
        QCOMPARE(m_fixture->device(0, 0).occupiedCount(), 0);
        QTRY_COMPARE(m_fixture->device(0, 0).occupiedCount(), 1);
        klTestWindowFixture::settle();
        QCOMPARE(klTestWindowFixture::requestCount(*device, "ETH_REQ"), 1);
        QVERIFY(!connectButtonOf(0)->isChecked());
        QVERIFY(!connectButtonOf(0)->isEnabled());
        // A message that must not appear gives nothing to wait for, so the test allows a late one
        // 100 ms before it counts.
        QTest::qWait(100);
        QCOMPARE(answerer.count(), 0);
        QVERIFY(plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());

        // Unchecking closes the connection and waits for the event again.
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) { rDevice.setOccupiedCount(0); });
        plugin()->connectionUp(s_first);
        klTestWindowFixture::settle();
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
        // Makes the fake's createConnection report failure. The button has to stop there, so one
        // attempt is recorded and no connect follows.
        plugin()->m_createResult = false;
        connectButtonOf(0)->click();
        QCOMPARE(plugin()->calls(QStringLiteral("createConnection")).size(), 1);
        QVERIFY(plugin()->calls(QStringLiteral("connectDevice")).isEmpty());
        QVERIFY(!connectButtonOf(0)->isChecked());
    }

    // A count is someone else's as long as we are disconnected: 2 then disables the button, while
    // 1 with our own connection leaves it usable. An address marked active disables it even with a
    // count of 0.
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
        QCOMPARE(connectButtonOf(0)->isChecked(), checked);
        QCOMPARE(connectButtonOf(0)->isEnabled(), enabled);
    }

    // A connection event for another device changes nothing.
    void otherDeviceEvent()
    {
        discover();
        QSignalSpy devices(m_fixture->model(), &klModelRuntime::signalNotifyDevice);
        // This event has the right type with another address, the next one the right address with
        // another type; a match needs both.
        emit plugin()->m_notifier.signalConnected(klTestFakePlugin::Type, s_second);
        emit plugin()->m_notifier.signalConnected(QStringLiteral("0000:0001"), s_first);
        QCOMPARE(devices.size(), 0);
        QCOMPARE(m_fixture->device(0, 0).status(), klTypes::Disconnected);
    }

    void pictures()
    {
        // An unknown type falls back to the resource picture. It is stretched to 150 by 90 with
        // the aspect ratio ignored, so the expected image has to be scaled in the same way to
        // match pixel for pixel.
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

    // The run button, one path a row: what reaches the device, whether the
    // program is asked for and whether the lock message shows.
    void runButton_data()
    {
        // requests counts the ETH_REQ at the device, boxes the messages shown. With our own
        // connection up there is nothing to ask, so that row expects 0 requests. Otherwise one
        // request goes out and the count in its reply decides: 0 starts the program, 1 brings the
        // message.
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
        QFETCH(bool, pluginConnected);
        QFETCH(int, occupied);
        QFETCH(int, requests);
        QFETCH(bool, invoked);
        QFETCH(int, boxes);
        simDevice* device = discover();
        if (pluginConnected)
            plugin()->connectionUp(s_first);
        // Set on the simulated device and not in the model, so the run button has to ask the
        // device to find out.
        device->setValue(QStringLiteral("OccupiedCount"), occupied);
        device->clearRequestLog();
        plugin()->m_calls.clear();
        tr4cModalAnswerer answerer(QMessageBox::Ok);

        buttonRun()->click();
        if (invoked) {
            QTRY_VERIFY(!plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());
            QCOMPARE(plugin()->calls(), (QStringList{QStringLiteral("releaseConnection efbe:55aa 127.0.0.2"),
                                                     QStringLiteral("controlProcessName efbe:55aa")}));
        } else {
            QTRY_COMPARE(answerer.count(), boxes);
        }
        // Both branches wait for a first result; these 100 ms give a surplus request or a second
        // box time to turn up before the exact counts.
        QTest::qWait(100);
        QCOMPARE(klTestWindowFixture::requestCount(*device, "ETH_REQ"), requests);
        QCOMPARE(answerer.count(), boxes);
        if (boxes) {
            QCOMPARE(answerer.seen().first().title, QStringLiteral("Device is locked"));
            QCOMPARE(answerer.seen().first().text, QStringLiteral("The device is being used by another user."));
            QVERIFY(plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());
            // Held until the check's time-out gives the address back.
            QVERIFY(m_fixture->control()->isActive(s_first));
            // The interval of 1000 ms set in init() ends well within the 5 seconds QTRY_VERIFY
            // waits by default.
            QTRY_VERIFY(!m_fixture->control()->isActive(s_first));
        }
    }

    // No reply: the address is given back after the check's time-out, and
    // the button is usable again.
    void noReply()
    {
        simDevice* device = discover();
        device->injectDiscoveryFault("ETH_REQ", simFault::noAnswer());
        buttonRun()->click();
        QVERIFY(m_fixture->control()->isActive(s_first));
        QVERIFY(!buttonRun()->isEnabled());
        QTRY_VERIFY(!m_fixture->control()->isActive(s_first));
        QVERIFY(buttonRun()->isEnabled());
        QVERIFY(plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());

        // A fresh control shows the built-in interval, as init() has shortened the one in the
        // panel from 3000 to 1000.
        klControlDeviceDescription fresh(nullptr);
        QCOMPARE(fresh.checkInterval(), 3000);
    }

    // The time-out gives back the address it checked, even when another
    // device is selected by then; a late reply still starts the program.
    void selectionChangesDuringCheck()
    {
        simDevice* device = discover();
        m_fixture->addDevice(0, s_second, QStringLiteral("Other"));
        QTRY_COMPARE(items().size(), 2);
        // The 1 limits the fault to a single request, so the one sent at the end of the test is
        // answered.
        device->injectDiscoveryFault("ETH_REQ", simFault::noAnswer(), 1);
        buttonRun()->click();
        QVERIFY(m_fixture->control()->isActive(s_first));
        // Moves the selection while the check is running. A time-out that went by the current
        // selection would give back s_second and leave s_first taken.
        m_fixture->select(0, 1);
        QTRY_VERIFY(!m_description->isChecking());
        QVERIFY(!m_fixture->control()->isActive(s_first));
        QVERIFY(!m_fixture->control()->isActive(s_second));
        QVERIFY(plugin()->calls(QStringLiteral("controlProcessName")).isEmpty());

        // The reply comes after all, once the checked device is selected again.
        m_fixture->select(0, 0);
        m_fixture->network()->ethernetRequest(0, 0, false);
        QTRY_COMPARE(plugin()->calls(QStringLiteral("controlProcessName")).size(), 1);
    }

    // A second click within the check sends no second request.
    void doubleClick()
    {
        simDevice* device = discover();
        device->clearRequestLog();
        // The double click and the click() after it make several attempts while the first check
        // runs; the button is disabled by then, so they come to nothing.
        QTest::mouseDClick(buttonRun(), Qt::LeftButton);
        buttonRun()->click();
        QTRY_COMPARE(plugin()->calls(QStringLiteral("controlProcessName")).size(), 1);
        QTest::qWait(100);
        QCOMPARE(klTestWindowFixture::requestCount(*device, "ETH_REQ"), 1);
    }

    // The run button after a program ended: usable again, unless another
    // user holds the device.
    void programEnded()
    {
        discover();
        // The signal alone does not free the buttons: they go by whether the address is still
        // marked active, so clearing the mark has to come before the signal.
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
        // The finish signal has to make the button work out its state anew; simply enabling it
        // would offer a device whose count is 1.
        emit m_fixture->control()->signalProcessFinished();
        QVERIFY(!buttonRun()->isEnabled());
    }

    void information()
    {
        discover();
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) {
            // Versions are shown as eight hexadecimal digits: 0x1234 gets leading zeros, and -1 is
            // taken as an unsigned 32-bit value, giving FFFFFFFF.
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

        // Index 5 lies past the single device, so more fields fall back to the placeholder, 8 in
        // place of 3.
        m_fixture->select(0, 5);
        QCOMPARE(labelTexts(m_info).count(QStringLiteral("---")), 8);
    }

    void presets()
    {
        discover();
        const QList<QToolButton*> buttons = m_presets->findChildren<QToolButton*>();
        // The four buttons exist before a preset count is set; the count merely decides which of
        // them are visible.
        QCOMPARE(buttons.size(), 4);
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) {
            rDevice.setPresetsCount(2);
            // The second name is empty, so its button falls back to a number counted from 1: index
            // 1 becomes Preset 2.
            rDevice.setPresetName({QStringLiteral("A"), QString()});
        });
        QVERIFY(buttons.at(0)->isVisible() && buttons.at(1)->isVisible());
        QVERIFY(!buttons.at(2)->isVisible() && !buttons.at(3)->isVisible());
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("A"));
        QCOMPARE(buttons.at(1)->text(), QStringLiteral("Preset 2"));
        QVERIFY(!buttons.at(0)->isEnabled());

        plugin()->connectionUp(s_first);
        m_fixture->editDevice(0, 0, [](klDataRuntimeDevice& rDevice) { rDevice.setPresetsCount(4); });
        QVERIFY(buttons.at(2)->isEnabled() && buttons.at(2)->isVisible());
        plugin()->m_calls.clear();
        buttons.at(2)->click();
        // Preset numbers start at 1 here as well: the button at index 2 loads number 3.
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
        // Waits until the preset names are in, so that a late request of the discovery does not
        // land in the log after it is cleared.
        QTRY_COMPARE(m_fixture->device(0, 0).presetName().size(), 4);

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
        // Selecting after the loop would lose the entries added there.
        m_fixture->select(0, index);
        for (int i = 0; i <= index; ++i)
            m_fixture->addDevice(0, i == 0 ? s_first : s_second, model, type);
        QCOMPARE(items().size(), index + 1);
        klControlDeviceItem* item = items().at(index);
        QVERIFY(labelTexts(item).contains(name));
        QVERIFY(labelTexts(item).contains(caption));
        QCOMPARE(item->isEnabled(), enabled);
        // text() returns the raw string even when the label would render it as markup, so
        // comparing texts is not enough and the format is checked too. An empty label may keep its
        // default format.
        for (const QLabel* label : item->findChildren<QLabel*>())
            QVERIFY(label->textFormat() == Qt::PlainText || label->text().isEmpty());

        QLabel* title = m_panel->findChild<tcWidgetTitle*>(QStringLiteral("title"))->findChild<QLabel*>(QStringLiteral("title"));
        QCOMPARE(title->text(), name);
        QCOMPARE(title->textFormat(), Qt::PlainText);
    }

    // A click on an item selects its device; the network stays.
    void itemClickSelects()
    {
        discover();
        m_fixture->addDevice(0, s_second, QStringLiteral("Other"));
        QTRY_COMPARE(items().size(), 2);
        QVERIFY(items().at(0)->isSelected());
        // Clicks near the corner to hit the item itself and not its connect button.
        QTest::mouseClick(items().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        klLockerRuntime locker;
        QCOMPARE(m_fixture->model()->selection()->device(), 1);
        QCOMPARE(m_fixture->model()->selection()->network(), 0);
    }

    void statusBar_data()
    {
        // The last two values are the devices found and those a plug-in serves. Of the three
        // entries one has an unknown type and one an empty type, which gives 3 and 1. Index 4
        // leaves the addresses empty, while -1 shows placeholders for them.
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
        // The positions follow the order in which the status bar creates its labels, so a new
        // label there shifts them. Position 6 is the Devices caption, which moves the last two
        // values to 8 and 10.
        const QList<QLabel*> labels = m_status->findChildren<QLabel*>();
        // Captions and values alternate; "Devices" has no value of its own.
        const QStringList shown = {labels.at(1)->text(), labels.at(3)->text(), labels.at(5)->text(),
                                   labels.at(8)->text(), labels.at(10)->text()};
        QCOMPARE(shown, values);
        QCOMPARE(labels.at(7)->text(), QStringLiteral("Found:"));
    }

private:
    static klTestFakePlugin* plugin() { return klTestFakePlugin::instance(); }

    // One network towards the simulated device, selected: the device list
    // starts the discovery, which completes the entry.
    simDevice* discover()
    {
        // The device has to be running before the network is added and selected, or the discovery
        // could go unanswered.
        simDevice* device = m_fixture->startDevice(s_first);
        m_fixture->addNetwork(QStringLiteral("lab"), s_host, s_first);
        m_fixture->select(0, 0);
        // QTRY_VERIFY leaves with a bare return, which a function with a result cannot contain, so
        // the lambda takes it instead. After a time-out the test is marked failed, but discover()
        // still goes on and returns the device.
        [&] { QTRY_VERIFY(items().size() == 1 && m_fixture->device(0, 0).deviceType() == klTestFakePlugin::Type
                          && !m_fixture->device(0, 0).modelName().isEmpty()); }();
        // The list built from the last of those replies.
        klTestWindowFixture::settle();
        return device;
    }

    // Read afresh at each call, since a rebuilt list holds new items; a pointer from an earlier
    // call should not be kept across settle(). A widget of another class would appear as null.
    QList<klControlDeviceItem*> items() const
    {
        QList<klControlDeviceItem*> found;
        for (QWidget* item : m_deviceSet->deviceList()->items())
            found.append(qobject_cast<klControlDeviceItem*>(item));
        return found;
    }

    // Takes the item's first tool button. at() needs the item to exist, so a test has to wait for
    // it before this call.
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
