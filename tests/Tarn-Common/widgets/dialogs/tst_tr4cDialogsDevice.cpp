/*
 * Runs the device dialogs through their tracker against a simulated device, then compares the
 * requests it logged, the state it holds and what the backend model reports. A dialog blocks while
 * it is open, so answer() queues the user's part before the tracker is told to run it. init()
 * connects afresh for each test and clears the log once the start-up traffic is over, which leaves
 * the test its own requests. The dialogs persist in the main window, so connections made to them
 * are dropped in cleanup().
 */
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogPresetSave.h"
#include "Tarn-Common/widgets/dialogs/tr4cDialogTriggers.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfiguration.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "common/utils/tcUtilsApplication.h"
#include "common/utils/tcUtilsMemory.h"
#include "common/widgets/controls/tcEditIPv4.h"
#include "tests/Tarn-Common/widgets/support/tr4cModalAnswerer.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include "tests/vekTestWait.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace Vek;

namespace {

// A loopback address, so no real network is involved. The network dialog has to show it as the
// device's current address.
const QHostAddress s_device(QStringLiteral("127.0.0.2"));

// Looked up at each call instead of kept, so a test gets the model registered at that moment.
tr4cModelBackend* backend()
{
    return tr4cTrackerBackend::instance()->model();
}

tr4cModelRuntime* runtime()
{
    return tr4cTrackerRuntime::instance()->model();
}

// Compares the exact visible text and gives null when no button has it. answer() copes with null,
// but the callers that read isEnabled() directly need the button to exist.
QPushButton* button(QWidget* pDialog, const QString& rText)
{
    for (QPushButton* candidate : pDialog->findChildren<QPushButton*>()) {
        if (candidate->text() == rText)
            return candidate;
    }
    return nullptr;
}

// The slots of the preset dialog carry the stored preset names, so there the text to look for
// depends on the device's data.
QRadioButton* radio(QWidget* pDialog, const QString& rText)
{
    for (QRadioButton* candidate : pDialog->findChildren<QRadioButton*>()) {
        if (candidate->text() == rText)
            return candidate;
    }
    return nullptr;
}

// Runs the action once the dialog is up and modal, then leaves it with the
// button of that text (or rejects it when the button cannot be clicked).
void answer(QDialog* pDialog, std::function<void()> action, const QString& rButton)
{
    // The timer fires once the dialog's own event loop runs, so answer() has to be called before
    // the dialog is executed. The arguments are captured by value because answer() has returned by
    // then. References held by the action stay valid, as the test function is still waiting for
    // the dialog to return.
    QTimer::singleShot(0, pDialog, [=]() {
        VEK_TRY_VERIFY(pDialog->isVisible());
        if (action)
            action();
        // Judged after the action, so it is the edit that decides whether the button can be
        // clicked.
        QPushButton* target = button(pDialog, rButton);
        if (target && target->isEnabled())
            QTest::mouseClick(target, Qt::LeftButton);
        // Ends a dialog that the click did not close, since it would block the test for good.
        // Tests of a disabled Save rely on the Rejected result this gives.
        if (pDialog->isVisible())
            pDialog->reject();
    });
}

// Flattens each entry to its command followed by its parameters: command 25 with parameters 1 and
// 3 becomes {25, 1, 3}, which can be compared or searched as one value.
QList<QList<int>> controlRequests(const QList<simRequestLogEntry>& rLog)
{
    QList<QList<int>> result;
    for (const simRequestLogEntry& entry : rLog) {
        // The status poll, which keeps coming while the tests run and would land between the
        // requests being compared.
        if (entry.command == 46)
            continue;
        QList<int> request{entry.command};
        for (int parameter : entry.parameters)
            request.append(parameter);
        result.append(request);
    }
    return result;
}

// Leaves out ETH_REQ, so an empty list means that no network setting was logged.
QList<QByteArray> discoveryNames(const QList<simRequestLogEntry>& rLog)
{
    QList<QByteArray> names;
    for (const simRequestLogEntry& entry : rLog) {
        if (entry.commandName != "ETH_REQ")
            names.append(entry.commandName);
    }
    return names;
}

} // namespace

// The device dialogs run through their tracker against the simulated
// device: what the device receives and what it then holds.
class tst_tr4cDialogsDevice : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

private slots:
    void initTestCase()
    {
        // Points the standard paths at test locations, away from the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
        // Created once for the whole run, because the dialogs found in it are used again by later
        // tests.
        m_window.reset(new QMainWindow);
    }
    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        // Comes first, because simulator() and client() reach through the fixture.
        m_fixture.reset(new tr4cSimulatorFixture(s_device, m_window.data()));
        // The tests know the device idle from the next status poll.
        m_fixture->setRefresh(50);
        QVERIFY2(m_fixture->startDevice(), qPrintable(simulator().errorString()));
        m_presets.reset(new tr4cManagerPresets(nullptr));
        tr4cTrackerManagers::instance()->setManagerPresets(m_presets.data());
        // What the start-up wiring connects for the dialogs.
        connect(backend(), &tr4cModelBackend::signalNotifySdi3gOutput, dialog<tr4cDialogOutputSdi3g>(),
                &tr4cDialogOutputSdi3g::slotUpdateBackendSdi3gOutput);
        // The dialog outlives the test, so this connection would pile up with each init() if
        // cleanup() did not drop it.
        connect(backend(), &tr4cModelBackend::signalNotifyDevice, dialog<tr4cDialogPresetSave>(),
                &tr4cDialogPresetSave::slotUpdateBackendDevice);

        // The order matters: connect, wait for the read-back, for the first entry of the discovery
        // log, and for an idle queue. Clearing the log earlier would let start-up requests count
        // as the test's own.
        QVERIFY(m_fixture->connect());
        QVERIFY(m_fixture->waitForReadBack());
        QVERIFY(waitInEventLoop([&]() { return !simulator().requestLog(0).isEmpty(); }));
        QVERIFY(waitIdle());
        simulator().clearRequestLog();
    }
    void cleanup()
    {
        // Drops what is connected to the model's signals, including the connections that single
        // tests add, so the next test starts without them.
        for (QObject* object : {static_cast<QObject*>(backend())})
            object->disconnect();
        // Unregistered before it is deleted, and the fixture goes last because the others were set
        // up on top of it.
        tr4cTrackerManagers::instance()->setManagerPresets(nullptr);
        m_presets.reset();
        m_fixture.reset();
    }

    // Static settings go out as mask, address with gateway, then DHCP off,
    // and the device reports them afterwards.
    void networkStaticSave()
    {
        auto* network = dialog<tr4cDialogNetwork>();
        QList<tcEditIPv4*> editors = network->findChildren<tcEditIPv4*>();
        // The order is address, mask, gateway, and the tests use the editors by index, so a
        // changed layout should stop here first.
        QCOMPARE(editors.size(), 3);
        answer(network, [&]() {
            // Reloaded from the backend at each opening.
            QCOMPARE(editors.at(0)->address(), s_device);
            editors.at(0)->setAddress(QHostAddress(QStringLiteral("127.0.0.50")));
            editors.at(1)->setAddress(QHostAddress(QStringLiteral("255.255.255.0")));
            editors.at(2)->setAddress(QHostAddress(QStringLiteral("127.0.0.1")));
        }, QStringLiteral("Save"));
        QCOMPARE(tr4cTrackerDialogMisc::instance()->execDialogNetwork(), int(QDialog::Accepted));
        // Retried because the requests may arrive after the dialog has closed. The list is
        // compared as a whole, so the order counts too.
        VEK_TRY_COMPARE(discoveryNames(simulator().requestLog(0)),
                        (QList<QByteArray>{"SET_NETMASK", "SET_IPADR", "SET_DHCPMODE"}));
        const simRequestLogEntry dhcp = simulator().requestLog(0).last();
        QCOMPARE(simulator().value(QStringLiteral("HostAddress")).toString(), QStringLiteral("127.0.0.50"));
        QCOMPARE(simulator().value(QStringLiteral("HostMask")).toString(), QStringLiteral("255.255.255.0"));
        QCOMPARE(simulator().value(QStringLiteral("Gateway")).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(simulator().value(QStringLiteral("DhcpEnabled")).toInt(), 0);
        QVERIFY(dhcp.toString().size() > 0);
    }

    // In static mode Save stays disabled while the setting would lose the
    // device; nothing is sent, and the next opening shows the backend again.
    void networkIncompleteStaticRefused_data()
    {
        // Column "editor" is the index of the field to spoil: 0 address, 1 mask, 2 gateway. An
        // empty "address" means that part of the field is cleared instead of a value being set.
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("address");
        QTest::newRow("empty address field") << 0 << "";
        QTest::newRow("empty gateway field") << 2 << "";
        QTest::newRow("zero address") << 0 << "0.0.0.0";
        QTest::newRow("zero mask") << 1 << "0.0.0.0";
    }
    void networkIncompleteStaticRefused()
    {
        QFETCH(int, editor);
        QFETCH(QString, address);
        auto* network = dialog<tr4cDialogNetwork>();
        QList<tcEditIPv4*> editors = network->findChildren<tcEditIPv4*>();
        // Starts as true, so the test fails if the queued action never gets as far as reading the
        // button.
        bool saveEnabled = true;
        answer(network, [&]() {
            editors.at(0)->setAddress(QHostAddress(QStringLiteral("127.0.0.50")));
            editors.at(1)->setAddress(QHostAddress(QStringLiteral("255.255.255.0")));
            editors.at(2)->setAddress(QHostAddress(QStringLiteral("127.0.0.1")));
            // Save works with three complete values, so what disables it below is the one field
            // spoiled next.
            QVERIFY(button(network, QStringLiteral("Save"))->isEnabled());
            // Clears the third line edit inside the address editor and leaves the others filled:
            // one gap has to be enough to disable Save.
            if (address.isEmpty())
                editors.at(editor)->findChildren<QLineEdit*>().at(2)->clear();
            else
                editors.at(editor)->setAddress(QHostAddress(address));
            saveEnabled = button(network, QStringLiteral("Save"))->isEnabled();
            // DHCP sends nothing static that matters: Save comes back.
            radio(network, QStringLiteral("Automatic configuration"))->click();
            QVERIFY(button(network, QStringLiteral("Save"))->isEnabled());
            // Back in static mode the spoiled field counts again, so answer() finds Save disabled
            // and rejects the dialog.
            radio(network, QStringLiteral("Static configuration"))->click();
        }, QStringLiteral("Save"));
        QCOMPARE(tr4cTrackerDialogMisc::instance()->execDialogNetwork(), int(QDialog::Rejected));
        QVERIFY(!saveEnabled);
        // A request that must not come cannot be waited for, so one sent by mistake gets 100 ms to
        // show up.
        QTest::qWait(100);
        QVERIFY(discoveryNames(simulator().requestLog(0)).isEmpty());

        // The second opening has to drop the abandoned edit: the device's address is back and no
        // field is empty.
        answer(network, [&]() { QCOMPARE(editors.at(0)->address(), s_device); }, QStringLiteral("Cancel"));
        tr4cTrackerDialogMisc::instance()->execDialogNetwork();
        QVERIFY(!editors.at(editor)->hasEmptyField());
    }

    // The name goes out as the set-string telegram, then is read back.
    void deviceName_data()
    {
        // "backendName" is what the model holds at opening. An empty "typed" leaves the field as
        // it is shown, so Save sends the name already cut.
        QTest::addColumn<QString>("backendName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("typed name") << "Old" << "Studio" << "Studio";
        QTest::newRow("17 characters cut to 16") << "ABCDEFGHIJKLMNOPQ" << "" << "ABCDEFGHIJKLMNOP";
    }
    void deviceName()
    {
        QFETCH(QString, backendName);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        tr4cDataBackendDevice* item = backend()->device();
        // The name has to be committed before the dialog opens, because the field is expected to
        // show it.
        item->setDeviceName(backendName);
        backend()->commit(*item);
        auto* dialogName = dialog<tr4cDialogDeviceName>();
        QString shown;
        answer(dialogName, [&]() {
            auto* field = dialogName->findChild<QLineEdit*>();
            shown = field->text();
            if (!typed.isEmpty()) {
                field->clear();
                // An empty name cannot be saved; the keys typed next have to enable Save again for
                // answer() to click it.
                QVERIFY(!button(dialogName, QStringLiteral("Save"))->isEnabled());
                QTest::keyClicks(field, typed);
            }
        }, QStringLiteral("Save"));
        tr4cTrackerDialogMisc::instance()->execDialogDeviceName();
        // For the long row left(16) drops the final Q, so the cut is visible before anything is
        // sent.
        QCOMPARE(shown, backendName.left(16));
        VEK_TRY_COMPARE(backend()->device()->deviceName(), sent);
        QCOMPARE(simulator().state().text(QStringLiteral("Name")), sent.toLatin1());
        const QList<QList<int>> requests = controlRequests(simulator().requestLog());
        // The first request with command 29 is the name being set. It is searched for because
        // other requests may stand before it.
        int set = -1;
        for (int i = 0; i < requests.size() && set < 0; ++i) {
            if (requests.at(i).at(0) == 29)
                set = i;
        }
        // Checks that the name was sent and that a request follows it, so both lookups below stay
        // within the list.
        QVERIFY(set >= 0 && set + 1 < requests.size());
        // Just the command and its first parameter are compared. The next request has to be the
        // read of the same item, {28, 17}.
        QCOMPARE(requests.at(set).mid(0, 2), (QList<int>{29, 17}));
        QCOMPARE(requests.at(set + 1), (QList<int>{28, 17}));
    }

    // A name field holds what the device keeps: whole characters within the
    // bytes of UTF-8 it stores (and the device name within 16 characters).
    // Typing stops there and a longer paste is cut before Save; the device
    // then holds exactly what the field showed, and reports it back.
    void namesKeptAsShown_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("shown");
        // One writing system: "unit" is a single character as the user sees it, and the two
        // numbers tell how many of them each field takes.
        struct Script
        {
            const char* name;
            QString unit;
            // 31 bytes divided by the size of the unit in UTF-8, rounded down: 31 / 1 = 31, 31 / 2
            // = 15, 31 / 3 = 10 and 31 / 4 = 7, since half a character must not be kept.
            int presetFit;
            // Whichever limit ends first. Three-byte characters would allow 63 / 3 = 21, so the 16
            // characters decide; four-byte emoji allow 63 / 4 = 15, so the bytes do.
            int nameFit;
        };
        // How many of each fit: 31 bytes for a preset name; 63 bytes and 16
        // characters for the device name.
        const Script scripts[] = {
            {"ASCII", QStringLiteral("a"), 31, 16},
            {"Polish", QStringLiteral("\u0105"), 15, 16},
            {"Japanese", QStringLiteral("\u65e5"), 10, 16},
            {"emoji", QString::fromUcs4(U"\U0001F600"), 7, 15},
        };
        // Two fields, four scripts, three lengths and two ways of entry make 48 rows.
        for (bool preset : {true, false}) {
            for (const Script& script : scripts) {
                const int fit = preset ? script.presetFit : script.nameFit;
                const struct {
                    const char* name;
                    int count;
                } lengths[] = {{"one under", fit - 1}, {"at", fit}, {"one over", fit + 1}};
                for (const auto& length : lengths) {
                    for (bool paste : {false, true}) {
                        // The expected text is the same unit repeated at most "fit" times: eight
                        // emoji entered as a preset name have to show seven, while six stay six.
                        const QString text = script.unit.repeated(length.count);
                        QTest::addRow("%s, %s, %s the limit, %s", preset ? "preset" : "device name", script.name,
                                      length.name, paste ? "pasted" : "typed")
                                << preset << text << paste << script.unit.repeated(qMin(length.count, fit));
                    }
                }
            }
        }
    }
    void namesKeptAsShown()
    {
        QFETCH(bool, preset);
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(QString, shown);
        // The casts give both branches one type, so the rest of the test can treat the two dialogs
        // alike.
        QDialog* nameDialog = preset ? static_cast<QDialog*>(dialog<tr4cDialogPresetSave>())
                                     : static_cast<QDialog*>(dialog<tr4cDialogDeviceName>());
        QString inField;
        answer(nameDialog, [&]() {
            auto* field = nameDialog->findChild<QLineEdit*>();
            // The paste replaces the selection, so the old name does not use up part of the limit.
            field->selectAll();
            if (paste) {
                // Goes through the clipboard and the paste shortcut, the way a user's text enters
                // the field.
                QApplication::clipboard()->setText(text);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                field->clear();
                // One key per character, as a keyboard or an input method
                // delivers it.
                for (int i = 0; i < text.size(); ++i) {
                    // An emoji takes two UTF-16 units. They are sent in one key event, and the
                    // index then skips the second, so the field never receives half a character.
                    const int length = text.at(i).isHighSurrogate() ? 2 : 1;
                    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
                    i += length - 1;
                }
            }
            // Read before Save is clicked, as this is the text the user agreed to.
            inField = field->text();
        }, QStringLiteral("Save"));
        tr4cTrackerDialogMisc* tracker = tr4cTrackerDialogMisc::instance();
        if (preset)
            QCOMPARE(tracker->execDialogPresetSave(), int(QDialog::Accepted));
        else
            tracker->execDialogDeviceName();
        QCOMPARE(nameDialog->result(), int(QDialog::Accepted));
        QCOMPARE(inField, shown);
        // The slot saved is the one whose button is checked.
        int slot = 0;
        // Counts up to the checked button. If none were checked, the loop would end at the size of
        // the list, which the check below catches.
        if (preset) {
            const QList<QRadioButton*> slotButtons = dialog<tr4cDialogPresetSave>()->findChildren<QRadioButton*>();
            while (slot < slotButtons.size() && !slotButtons.at(slot)->isChecked())
                ++slot;
            QVERIFY(slot < slotButtons.size());
        }
        // The list counts slots from 0, the device's keys from 1: the button at index 2 belongs to
        // "Preset3/Name".
        const QString key = preset ? QStringLiteral("Preset%1/Name").arg(slot + 1) : QStringLiteral("Name");
        // The device is checked first and the backend after it, because the backend reports the
        // name once it has been read back.
        VEK_TRY_COMPARE(QString::fromUtf8(simulator().state().text(key)), shown);
        if (preset)
            VEK_TRY_COMPARE(backend()->device()->presetName().value(slot), shown);
        else
            VEK_TRY_COMPARE(backend()->device()->deviceName(), shown);
    }

    // Name, its read-back, then the save of the same slot; the slot then
    // holds the current settings.
    void presetSave()
    {
        auto* presetDialog = dialog<tr4cDialogPresetSave>();
        // The slot is found by its stored name, so the test depends on the simulated device
        // starting with this one.
        QCOMPARE(radio(presetDialog, QStringLiteral("Split view")) != nullptr, true);
        // Set straight in the device as a marker: the preset saved below has to contain this 1.
        simulator().state().setValue(QStringLiteral("MappingLevel"), 1);
        answer(presetDialog, [&]() {
            radio(presetDialog, QStringLiteral("Split view"))->click();
            auto* field = presetDialog->findChild<QLineEdit*>();
            QCOMPARE(field->text(), QStringLiteral("Split view"));
            field->clear();
            QTest::keyClicks(field, QStringLiteral("Show"));
        }, QStringLiteral("Save"));
        QCOMPARE(tr4cTrackerDialogMisc::instance()->execDialogPresetSave(), int(QDialog::Accepted));
        // Index 2 here and slot 3 in the request {25, 1, 3} are the same slot, counted from 0 and
        // from 1.
        VEK_TRY_COMPARE(backend()->device()->presetName().value(2), QStringLiteral("Show"));
        VEK_TRY_VERIFY(controlRequests(simulator().requestLog(m_fixture->connection(1))).contains(QList<int>{25, 1, 3}));
        QList<QList<int>> requests = controlRequests(simulator().requestLog(m_fixture->connection(1)));
        // Drops the requests logged ahead of the name, so that index 0 is the name being set.
        while (!requests.isEmpty() && requests.first().at(0) != 29)
            requests.removeFirst();
        QVERIFY(requests.size() >= 3);
        // The name, then the save of its slot; the name's read-back may
        // come after the save, a setting going ahead of waiting reads.
        QCOMPARE(requests.at(0).mid(0, 2), (QList<int>{29, 35}));
        // indexOf() gives -1 for a request that is not there and index 0 is the name, so "greater
        // than 0" checks both presence and order.
        const int save = requests.indexOf(QList<int>{25, 1, 3});
        const int read = requests.indexOf(QList<int>{28, 35});
        QVERIFY(save > 0 && read > 0);
        // Reads alone may stand between the name and the save; another setting there would fail.
        for (int i = 1; i < save; ++i)
            QCOMPARE(requests.at(i).at(0), 28);
        // The level is moved to 2 before the preset is loaded, so the final 1 can only come from
        // the saved slot.
        simulator().state().setValue(QStringLiteral("MappingLevel"), 2);
        simulator().state().loadPreset(3);
        QCOMPARE(simulator().state().number(QStringLiteral("MappingLevel")), 1);
    }

    // Fewer names than slots leave empty buttons; choosing one empties the
    // field and Save is disabled.
    void presetSaveMissingNames()
    {
        tr4cDataBackendDevice* item = backend()->device();
        // Two names for four slots: the buttons at index 2 and 3 are left without text.
        item->setPresetName({QStringLiteral("One"), QStringLiteral("Two")});
        backend()->commit(*item);
        auto* presetDialog = dialog<tr4cDialogPresetSave>();
        QList<QRadioButton*> slotButtons = presetDialog->findChildren<QRadioButton*>();
        // Checked before the buttons are used by index, as the last one is at 3.
        QCOMPARE(slotButtons.size(), 4);
        QCOMPARE(slotButtons.at(2)->text(), QString());
        QCOMPARE(slotButtons.at(3)->text(), QString());
        bool saveEnabled = true;
        answer(presetDialog, [&]() {
            // Choosing an unnamed slot replaces the text in the field with nothing, which is what
            // disables Save.
            slotButtons.at(3)->click();
            saveEnabled = button(presetDialog, QStringLiteral("Save"))->isEnabled();
        }, QStringLiteral("Cancel"));
        tr4cTrackerDialogMisc::instance()->execDialogPresetSave();
        QVERIFY(!saveEnabled);
    }

    // Type A goes out as mapping level 1; a cancelled choice stays shown
    // until the backend changes.
    void outputSdi3g()
    {
        auto* sdi = dialog<tr4cDialogOutputSdi3g>();
        // The test needs Type B at the start, so that choosing Type A is a real change.
        QVERIFY(radio(sdi, QStringLiteral("Type B"))->isChecked());
        answer(sdi, [&]() { radio(sdi, QStringLiteral("Type A"))->click(); },
               QStringLiteral("Save"));
        QCOMPARE(tr4cTrackerDialogMisc::instance()->execDialogOutputSdi3g(), int(QDialog::Accepted));
        // value(0) gives an empty list while nothing has been logged, so the comparison can be
        // retried without reading past the end.
        VEK_TRY_COMPARE(controlRequests(simulator().requestLog(m_fixture->connection(1))).value(0),
                        (QList<int>{27, 16, 1}));
        VEK_TRY_COMPARE(simulator().state().number(QStringLiteral("MappingLevel")), 1);

        answer(sdi, [&]() { radio(sdi, QStringLiteral("Type B"))->click(); },
               QStringLiteral("Cancel"));
        tr4cTrackerDialogMisc::instance()->execDialogOutputSdi3g();
        // The dialog object is kept after Cancel, and so is the button chosen in it.
        QVERIFY(radio(sdi, QStringLiteral("Type B"))->isChecked());
        tr4cDataBackendSdi3gOutput* item = backend()->sdi3gOutput();
        item->setType(tr4cTypes::Sdi3gOutput_TypeA);
        // The commit reaches the dialog through the connection made in init(), without the dialog
        // being opened.
        backend()->commit(*item);
        QVERIFY(radio(sdi, QStringLiteral("Type A"))->isChecked());
    }

    // Frame 5 "increasing": two GPO telegrams and eight track speeds with
    // the masks, frame 5's with 2; a model mask 0 shows an empty row.
    void triggers()
    {
        auto* triggersDialog = dialog<tr4cDialogTriggers>();
        // Two tracks of four frames are the dialog's eight rows: row = track * 4 + frame. Each
        // mask starts at 0, so a button found checked would be left over.
        for (int track = 0; track < 2; ++track) {
            for (int frame = 0; frame < 4; ++frame) {
                tr4cDataRuntimeTriggers* item = runtime()->triggers(track, frame);
                item->setTriggers(0);
                runtime()->commitTrack(track, frame, *item);
            }
        }
        // Requests caused by these commits must not be counted, so the queue is emptied and the
        // device idle before the log is cleared.
        client()->clearQueue();
        QVERIFY(waitIdle());
        simulator().clearRequestLog();
        // Starts as false, so the test fails if the action never runs; one checked button turns it
        // back to false.
        bool rowsEmpty = false;
        answer(triggersDialog, [&]() {
            rowsEmpty = true;
            for (int row = 0; row < 8; ++row) {
                for (int trigger = 0; trigger < 4; ++trigger)
                    rowsEmpty = rowsEmpty && !triggersDialog->triggerButton(row, trigger)->isChecked();
            }
            // Row 4 is track 1, frame 0, which is frame 5 counted from 1. Its button 0 stands for
            // the mask 2 expected below.
            triggersDialog->triggerButton(4, 0)->click();
        }, QStringLiteral("Save"));
        QCOMPARE(tr4cTrackerDialogMisc::instance()->execDialogTriggers(), int(QDialog::Accepted));
        QVERIFY(rowsEmpty);
        QVERIFY(waitIdle());
        const QList<QList<int>> requests = controlRequests(simulator().requestLog(m_fixture->connection(1)));
        int gpo = 0;
        // Keyed by row, so a later request for a frame replaces an earlier one and the mask the
        // device ends up with is compared. Parameters 2 and 1 give (2 - 1) * 4 + 1 - 1 = row 4.
        QMap<int, int> lastMask;
        for (const QList<int>& request : requests) {
            if (request.at(0) == 44)
                ++gpo;
            else if (request.at(0) == 34)
                lastMask[(request.at(1) - 1) * 4 + request.at(2) - 1] = request.last();
            else
                QVERIFY2(request.at(0) > 100, "only reads besides the GPO and speed telegrams");
        }
        QCOMPARE(gpo, 2);
        QCOMPARE(lastMask.size(), 8);
        // The rows left alone have to be sent as well, with mask 0.
        for (int row = 0; row < 8; ++row)
            QCOMPARE(lastMask.value(row), row == 4 ? 2 : 0);
        // The device's keys count tracks and frames from 1, the runtime model from 0: (2, 1) and
        // (1, 0) are the same frame.
        QCOMPARE(int(simulator().state().number(simDeviceState::frameKey(2, 1, "Triggers"))), 2);
        QCOMPARE(runtime()->triggers(1, 0)->triggers(), 2);
    }

    // A mask of 0 after a checked choice clears the row, and Save writes 0.
    void triggersStaleRowCleared()
    {
        auto* triggersDialog = dialog<tr4cDialogTriggers>();
        tr4cDataRuntimeTriggers* item = runtime()->triggers(0, 1);
        item->setTriggers(1);
        runtime()->commitTrack(0, 1, *item);
        // Called directly to bring the row up to date. Mask 1 checks the button at index 1, unlike
        // mask 2, which belongs to index 0.
        triggersDialog->slotUpdateRuntimeTriggers();
        QVERIFY(triggersDialog->triggerButton(1, 1)->isChecked());
        item = runtime()->triggers(0, 1);
        // The slot is not called by hand this time, so the row has to follow the model by itself
        // by the end of the run.
        item->setTriggers(0);
        runtime()->commitTrack(0, 1, *item);
        // No action: the row is left untouched, so Save writes what the dialog made of the mask 0.
        answer(triggersDialog, nullptr, QStringLiteral("Save"));
        tr4cTrackerDialogMisc::instance()->execDialogTriggers();
        QVERIFY(!triggersDialog->triggerButton(1, 1)->isChecked());
        QCOMPARE(runtime()->triggers(0, 1)->triggers(), 0);
    }

    // Without the device (lost, and the reconnect question answered No) the
    // configuration offers no change that could not reach it: the Change
    // buttons of the dialogs that change the device are disabled. The
    // firmware's stays, as the update talks to the device's firmware side.
    // Connected and read back again, every one is usable.
    void configurationChangesNeedTheDevice()
    {
        auto* configuration = dialog<tr4cDialogConfiguration>();
        // What the start-up wiring connects.
        connect(backend(), &tr4cModelBackend::signalNotifyCommunicator, configuration,
                &tr4cDialogConfiguration::slotUpdateBackendCommunicator);
        // Keyed by class name, so the order in which the panels are found does not matter. Panels
        // without a Change button are skipped, and a button that appears or disappears changes the
        // map and fails the comparison.
        const auto changeStates = [configuration]() {
            QMap<QString, bool> states;
            for (tr4cPanelConfiguration* panel : configuration->findChildren<tr4cPanelConfiguration*>()) {
                if (panel->changeButton())
                    states.insert(QString::fromLatin1(panel->metaObject()->className()),
                                  panel->changeButton()->isEnabled());
            }
            return states;
        };
        const QMap<QString, bool> connected = {{"Vek::tr4cPanelConfigurationDeviceName", true},
                                               {"Vek::tr4cPanelConfigurationFirmware", true},
                                               {"Vek::tr4cPanelConfigurationNetwork", true},
                                               {"Vek::tr4cPanelConfigurationOutputSdi3g", true},
                                               {"Vek::tr4cPanelConfigurationTriggers", true}};
        // Starts from the connected state and turns off four of the five; the firmware panel keeps
        // its true.
        QMap<QString, bool> disconnected = connected;
        for (const char* name : {"Vek::tr4cPanelConfigurationDeviceName", "Vek::tr4cPanelConfigurationNetwork",
                                 "Vek::tr4cPanelConfigurationOutputSdi3g", "Vek::tr4cPanelConfigurationTriggers"})
            disconnected[QString::fromLatin1(name)] = false;

        QMap<QString, bool> shown;
        // The states are read while the dialog is open and compared after it has closed.
        answer(configuration, [&]() { shown = changeStates(); }, QStringLiteral("Close"));
        tr4cTrackerDialogMisc::instance()->execDialogConfiguration();
        QCOMPARE(shown, connected);

        // Has to be in place before the connection is cut, because the loss raises the reconnect
        // question, which waits for an answer.
        tr4cModalAnswerer answerer{QMessageBox::No};
        simulator().closeConnections();
        VEK_TRY_COMPARE(answerer.count(), 1);
        QVERIFY(!backend()->communicator()->connected());
        // Also what an open dialog shows follows at once.
        QCOMPARE(changeStates(), disconnected);
        answer(configuration, [&]() { shown = changeStates(); }, QStringLiteral("Close"));
        tr4cTrackerDialogMisc::instance()->execDialogConfiguration();
        QCOMPARE(shown, disconnected);

        m_fixture->communicator()->connectToDevice();
        // The 2 stands for the second connection, so the first one's finished read-back does not
        // end the wait early.
        QVERIFY(m_fixture->waitForReadBack(2));
        answer(configuration, [&]() { shown = changeStates(); }, QStringLiteral("Close"));
        tr4cTrackerDialogMisc::instance()->execDialogConfiguration();
        QCOMPARE(shown, connected);
        // Still one: reconnecting by hand and running the dialog again raised no further question.
        QCOMPARE(answerer.count(), 1);
    }

    // A dialog that changes the device, run while it is gone (or lost while
    // the dialog is open), never closes as if its Save had worked: Save is
    // disabled, nothing is sent or kept as sent, and the dialog is left
    // with Cancel. With the device back the same edit saves.
    void saveNeedsTheDevice_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("device name") << "name";
        QTest::newRow("network") << "network";
        QTest::newRow("SDI output") << "sdi";
        QTest::newRow("preset save") << "preset";
    }
    void saveNeedsTheDevice()
    {
        QFETCH(QString, which);
        // The row picks the dialog, the edit that makes it ready to save and the call that runs
        // it; the steps after the branches are common to all four.
        QDialog* target = nullptr;
        std::function<void()> edit;
        std::function<void()> run;
        tr4cTrackerDialogMisc* tracker = tr4cTrackerDialogMisc::instance();
        if (which == QLatin1String("name")) {
            auto* name = dialog<tr4cDialogDeviceName>();
            target = name;
            // The dialog learns of the lost connection through this signal. cleanup() removes the
            // connection again.
            connect(backend(), &tr4cModelBackend::signalNotifyCommunicator, name,
                    &tr4cDialogDeviceName::slotUpdateBackendCommunicator);
            edit = [name]() {
                auto* field = name->findChild<QLineEdit*>();
                field->clear();
                QTest::keyClicks(field, QStringLiteral("Studio"));
            };
            run = [tracker]() { tracker->execDialogDeviceName(); };
        } else if (which == QLatin1String("network")) {
            auto* network = dialog<tr4cDialogNetwork>();
            target = network;
            connect(backend(), &tr4cModelBackend::signalNotifyCommunicator, network,
                    &tr4cDialogNetwork::slotUpdateBackendCommunicator);
            edit = [network]() {
                QList<tcEditIPv4*> editors = network->findChildren<tcEditIPv4*>();
                editors.at(0)->setAddress(QHostAddress(QStringLiteral("127.0.0.50")));
                editors.at(1)->setAddress(QHostAddress(QStringLiteral("255.255.255.0")));
                editors.at(2)->setAddress(QHostAddress(QStringLiteral("127.0.0.1")));
            };
            run = [tracker]() { tracker->execDialogNetwork(); };
        } else if (which == QLatin1String("preset")) {
            auto* save = dialog<tr4cDialogPresetSave>();
            target = save;
            connect(backend(), &tr4cModelBackend::signalNotifyCommunicator, save,
                    &tr4cDialogPresetSave::slotUpdateBackendCommunicator);
            edit = [save]() {
                auto* field = save->findChild<QLineEdit*>();
                field->clear();
                QTest::keyClicks(field, QStringLiteral("Encore"));
            };
            run = [tracker]() { tracker->execDialogPresetSave(); };
        } else {
            // The remaining row, "sdi": one click on the other type is a complete edit.
            auto* sdi = dialog<tr4cDialogOutputSdi3g>();
            target = sdi;
            connect(backend(), &tr4cModelBackend::signalNotifyCommunicator, sdi,
                    &tr4cDialogOutputSdi3g::slotUpdateBackendCommunicator);
            edit = [sdi]() { radio(sdi, QStringLiteral("Type A"))->click(); };
            run = [tracker]() { tracker->execDialogOutputSdi3g(); };
        }
        // Kept for comparison: a rejected run must leave the backend as it was.
        const QString nameBefore = backend()->device()->deviceName();
        const int sdiBefore = int(backend()->sdi3gOutput()->type());

        tr4cModalAnswerer answerer{QMessageBox::No};
        simulator().closeConnections();
        VEK_TRY_COMPARE(answerer.count(), 1);
        // Cleared after the connection is gone, so the discovery log checked further down covers
        // the rejected attempt and what follows it.
        simulator().clearRequestLog();
        bool saveEnabled = true;
        // Neither Rejected (0) nor Accepted (1), so a dialog that never finished would be noticed.
        int result = -1;
        // run() returns nothing, so the outcome is taken from finished(), which QDialog emits for
        // both accepting and rejecting.
        connect(target, &QDialog::finished, this, [&](int iResult) { result = iResult; });
        // The edit alone would make the dialog ready to save, so a disabled Save is due to the
        // lost device. answer() then rejects the dialog.
        answer(target, [&]() {
            edit();
            saveEnabled = button(target, QStringLiteral("Save"))->isEnabled();
        }, QStringLiteral("Save"));
        run();
        QVERIFY(!saveEnabled);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(int(backend()->sdi3gOutput()->type()), sdiBefore);
        QCOMPARE(backend()->device()->deviceName(), nameBefore);

        // Open when the device comes back: Save follows at once.
        m_fixture->communicator()->connectToDevice();
        QVERIFY(m_fixture->waitForReadBack(2));
        // A setting held back and sent after reconnecting would be as wrong as one sent at once,
        // so it gets 50 ms to appear in the logs.
        QTest::qWait(50);
        QCOMPARE(discoveryNames(simulator().requestLog(0)), QList<QByteArray>());
        // The name's set-string, the mapping level and the preset save were
        // never sent.
        for (const QList<int>& request : controlRequests(simulator().requestLog(m_fixture->connection(2))))
            QVERIFY(request.at(0) != 29 && request.at(0) != 27 && request.at(0) != 25);
        // The same edit with the device back has to enable Save and end in Accepted, which shows
        // that the edit itself was good.
        answer(target, [&]() {
            edit();
            saveEnabled = button(target, QStringLiteral("Save"))->isEnabled();
        }, QStringLiteral("Save"));
        run();
        QVERIFY(saveEnabled);
        QCOMPARE(result, int(QDialog::Accepted));
        // The dialog outlives this function, while the connected lambda refers to its local
        // "result", so the connection is cut before returning.
        target->disconnect(this);
    }

    // The busy window is up exactly while the backend says a picture is
    // being read.
    void retrievingDataFollowsTheBackend()
    {
        tr4cTrackerDialogMisc* tracker = tr4cTrackerDialogMisc::instance();
        QVERIFY(!tracker->isDialogRetrievingDataVisible());
        // Opens the window and then closes it; the memory is expected back just in the second
        // pass.
        for (bool active : {true, false}) {
            // Taken anew in each pass, before the commit, so the release that follows is counted
            // as exactly one more.
            const int released = tcUtilsMemory::releaseCount();
            tr4cDataBackendRetrievingData* item = backend()->retrievingData();
            item->setActive(active);
            backend()->commit(*item);
            VEK_TRY_COMPARE(tracker->isDialogRetrievingDataVisible(), active);
            // The picture's bytes, read and decoded, go back to the system.
            if (!active)
                VEK_TRY_COMPARE(tcUtilsMemory::releaseCount(), released + 1);
        }
    }

private:
    // Finds the tracker's dialog by its type, so callers need neither a pointer nor an object
    // name. The tracker is asked for first, because its dialogs have to exist in the main window
    // before the lookup.
    template <class Dialog>
    Dialog* dialog()
    {
        tr4cTrackerDialogMisc::instance();
        Dialog* found = m_window->findChild<Dialog*>();
        Q_ASSERT(found);
        return found;
    }

    // Idle means three things at once: nothing is queued, the log has grown since the call, and
    // its newest entry is a poll. With 12 entries at the start, a 13th that is command 46 ends the
    // wait if the queue is empty; any other command keeps it going.
    bool waitIdle()
    {
        // Polls go on; a later one shows that everything before it arrived.
        const int before = simulator().requestLog().size();
        return waitInEventLoop([&]() {
            const QList<simRequestLogEntry> log = simulator().requestLog();
            return client()->queueLength() == 0 && log.size() > before && log.last().command == 46;
        });
    }

    // Usable between init() and cleanup(), while the fixture exists.
    simDevice& simulator() const { return m_fixture->device(); }
    tr40ManagerProtocolTcp* client() const { return m_fixture->client(); }

    // Holds the files of the test constants; the folder is removed together with the test object.
    QTemporaryDir m_data;
    // Kept across the tests: the dialogs the tracker creates once live in it.
    QScopedPointer<QMainWindow> m_window;
    // Replaced for each test, so no connection, queue or log carries over.
    QScopedPointer<tr4cSimulatorFixture> m_fixture;
    // Registered with the managers' tracker in init() and unregistered before it is deleted.
    QScopedPointer<tr4cManagerPresets> m_presets;
};

// The test object is created after the QApplication, which its style and window members need.
QTEST_MAIN(tst_tr4cDialogsDevice)
#include "tst_tr4cDialogsDevice.moc"
