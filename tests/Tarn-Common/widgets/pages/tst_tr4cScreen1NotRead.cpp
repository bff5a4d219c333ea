/*
 * Checks, in one long test, what the main window shows for device values at three stages: before
 * any answer, after a read-back cut off partway, and after a complete one. The simulated device's
 * latency sets the stage, and the communicator's count of received answers confirms it. A table
 * holds a function for each control that fetches its present text, with the text expected at each
 * stage, and one helper compares a whole column at a time. The track views are checked beside it
 * by counting pixels in the colours of the frame rectangles. The stages build on each other, so
 * their order matters.
 */
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerMenu.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "Tarn-Common/widgets/controls/tr4cComboBoxStandardItemModel.h"
#include "Tarn-Common/widgets/controls/tr4cControlConnection.h"
#include "Tarn-Common/widgets/controls/tr4cControlPositionSize.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"
#include "Tarn-Common/widgets/controls/tr4cSpeed3.h"
#include "Tarn-Common/widgets/controls/tr4cWidgetDeviceDetails.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationDeviceName.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFan.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationFirmware.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationNetwork.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationOutputSdi3g.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTemperature.h"
#include "Tarn-Common/widgets/dialogs/tr4cPanelConfigurationTriggers.h"
#include "Tarn-Common/widgets/dialogs/tr4cTrackerDialogMisc.h"
#include "Tarn-Common/widgets/mains/tr4cInterfaceGui_Application.h"
#include "Tarn-Common/widgets/mains/tr4cUtilsApplicationGui.h"
#include "Tarn-Common/widgets/pages/tr4cPageConnection.h"
#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"
#include "Tarn-Common/widgets/pages/tr4cPanelAreaComplex.h"
#include "Tarn-Common/widgets/pages/tr4cPanelMultiviewer.h"
#include "Tarn-Common/widgets/pages/tr4cPanelPresets.h"
#include "Tarn-Common/widgets/pages/tr4cScreen1.h"
#include "Tarn-Common/widgets/pages/tr4cScreenContent1.h"
#include "tests/Tarn-Common/support/tr4cTestRegistration.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestWindowManagers.h"

#include "tests/vekTestWait.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace Vek;

namespace {

const QHostAddress s_device(QStringLiteral("127.0.0.2"));
// Shown for a value not read.
const QString s_none = QStringLiteral("---");
// In an expectation: anything but the value's not-read form.
const QString s_read = QStringLiteral("(read)");

// The read-back's answers in order, as far as the cut below reaches: the
// discovery (5), the preset names (4), genlock, sensors and GPOs (5), the
// inputs' status (2), their types (2), the outputs (3), the video format,
// then the rectangles of channel A's four frames.
constexpr int AnswersBeforeCut = 26;

// Takes the base class, so that integer and decimal boxes both fit. text() is the text as
// displayed, with prefix and suffix, which is where a placeholder shows up; value() would give a
// number even then.
QString spinText(const QAbstractSpinBox* pBox)
{
    return pBox->text();
}

// What one control shows, as a text: a box's text, the entry of a choice
// ("none: " and its placeholder without one), a button's text and state.
QString choice(const QComboBox* pBox)
{
    // An index of -1 means that no entry is chosen. With the placeholder "---" the result is
    // "none: ---", which differs from an entry that merely happens to be called "---".
    return pBox->currentIndex() >= 0 ? pBox->currentText() : QStringLiteral("none: ") + pBox->placeholderText();
}

QString modeShown(const tr4cPanelMultiviewer* pPanel)
{
    // Gives the text of the first checked button. "none" stands for no button checked, the state
    // expected while the mode is unknown.
    for (QToolButton* button : {pPanel->buttonPreview(), pPanel->buttonMotion(), pPanel->buttonQuad(),
                                pPanel->buttonFull()}) {
        if (button->isChecked())
            return button->text();
    }
    return QStringLiteral("none");
}

QString toggleShown(const QAbstractButton* pButton)
{
    // The state is part of the text, so a button not read has to be unchecked as well: "---"
    // matches the expectation, "--- (on)" does not.
    return pButton->text() + (pButton->isChecked() ? QStringLiteral(" (on)") : QString());
}

// The pixels of the track view in either rectangle's colour: none while
// neither is drawn.
int rectanglePixels(tr4cControlTrackViewAnimation* pView)
{
    // grab() renders the widget into a pixmap, so what is counted is what would be painted, not
    // what the model holds.
    const QImage image = pView->grab().toImage();
    const QRgb start = pView->framePen(0).color().rgb();
    const QRgb end = pView->framePen(1).color().rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Only exact matches count, so pixels blended at a line's edge are left out. The
            // result serves to tell none from some and is no measure of the drawn length.
            if (pixel == start || pixel == end)
                ++count;
        }
    }
    return count;
}

} // namespace

// The whole main window, as the program builds and wires it, on a device
// that answers slowly: every control that shows a value the device reports
// shows it as not read until its read is answered, also after a read-back
// cut off, and the device's values once read.
class tst_tr4cScreen1NotRead : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Filled in initTestCase and cleared in cleanupTestCase, while the device, managers and window
    // are locals of the test.
    tr4cTestRegistration m_registration;
    QScopedPointer<tr4cModelSettings> m_settings;
    tr4cInterfaceGui_Application m_gui;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
        tr4cUtilsApplication::registerMetaTypes();
        tr4cUtilsApplication::registerConverters();
        m_settings.reset(new tr4cModelSettings);
        tr4cTestWindowManagers::install(this, m_registration, m_settings.data());
        // Set before any widget is built, so that the window and its dialogs are created with this
        // font size.
        QFont font = QApplication::font();
        font.setPixelSize(11);
        QApplication::setFont(font);
    }

    void cleanupTestCase() { m_registration.clear(); }

    void valuesNotReadShowAsNotRead()
    {
        // Declared first among the locals and therefore destroyed last, after the window and the
        // managers that work with its communicator.
        tr4cSimulatorFixture fixture(s_device);
        fixture.setRefresh(50);
        tr4cInterfaceGui::setInstance(&m_gui);
        QVERIFY2(fixture.startDevice(), qPrintable(fixture.device().errorString()));
        tr4cManagerMenu menu(nullptr);
        tr4cManagerPresets presets(nullptr);
        tr4cManagerFirmware firmware(nullptr);
        tr4cManagerFirmwareProtocolTcp firmwareTcp(nullptr);
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerMenu(&menu);
        managers->setManagerPresets(&presets);
        managers->setManagerFirmware(&firmware);
        managers->setManagerFirmwareProtocolTcp(&firmwareTcp);
        // Its destructor unregisters the managers on every way out, including the early return of
        // a failing QVERIFY. It is declared after the managers, so it is destroyed before them,
        // and before the window, so it outlives that.
        struct Unregister
        {
            tr4cTrackerManagers* managers;
            ~Unregister()
            {
                managers->setManagerMenu(nullptr);
                managers->setManagerPresets(nullptr);
                managers->setManagerFirmware(nullptr);
                managers->setManagerFirmwareProtocolTcp(nullptr);
            }
        } unregister{managers};

        // Nothing answered while the window is built, wired and shown.
        fixture.device().setLatency(5000);
        QVERIFY(fixture.connect());
        // The program builds its window with the communicator there.
        tr4cScreen1 window;
        // The window is a local, so the tracker is given another widget at the end of the test.
        tcTrackerGui::instance()->setWidget(&window);
        // Its dialogs too, in the window.
        tr4cTrackerDialogMisc::instance();
        // The fixture's own connections are cut first, because wireGui makes the program's. With
        // both in place a signal could be handled twice.
        fixture.runtime()->disconnect(fixture.communicator());
        fixture.backend()->disconnect(fixture.communicator());
        tr4cUtilsApplicationGui::wireGui();
        window.resize(1600, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        tr4cManagerCommunicator* communicator = fixture.communicator();
        // Confirms the first stage: the read-back is under way and the device's delay of five
        // seconds has outlasted the building and showing of the window. Without this, a slow start
        // could fail below as a wrong text.
        QVERIFY(communicator->isReadingBack());
        QCOMPARE(communicator->readBackReceived(), 0);

        tr4cScreenContent1* content = window.content();
        tr4cPanelArea* frameA = content->pageTrack(0)->panelAreaComplex()->panel(0);
        // Channel A has four frames, so the first panel of the second track page is the fifth
        // frame, E. It stands for values that the cut-off read-back does not reach.
        tr4cPanelArea* frameE = content->pageTrack(1)->panelAreaComplex()->panel(0);
        tr4cPanelMultiviewer* multiviewerA = content->pageTrack(0)->panelMultiviewer();
        tr4cControlConnection* diagram = content->pageConnection()->diagram();
        tr4cPanelPresets* presetsPanel = window.panelPresets();
        // findChild searches the whole tree below the window and so also finds the panels inside
        // the dialogs. A missing one gives null, which the QVERIFY below catches before the
        // table's functions use it.
        auto* details = window.findChild<tr4cWidgetDeviceDetails*>();
        auto* temperature = window.findChild<tr4cPanelConfigurationTemperature*>();
        auto* fan = window.findChild<tr4cPanelConfigurationFan*>();
        auto* network = window.findChild<tr4cPanelConfigurationNetwork*>();
        auto* firmwarePanel = window.findChild<tr4cPanelConfigurationFirmware*>();
        auto* deviceName = window.findChild<tr4cPanelConfigurationDeviceName*>();
        auto* sdi = window.findChild<tr4cPanelConfigurationOutputSdi3g*>();
        auto* triggers = window.findChild<tr4cPanelConfigurationTriggers*>();
        QVERIFY(details && temperature && fan && network && firmwarePanel && deviceName && sdi && triggers);
        // The pictures of a triggers row: left out while not read.
        const auto pictures = [](std::initializer_list<QLabel*> icons) {
            // Counts the labels that hold a picture. For a pair, "0" means both are left out and
            // "2" that both are there, so a half-filled row fails against either.
            int shown = 0;
            for (QLabel* icon : icons)
                shown += icon->pixmap() && !icon->pixmap()->isNull() ? 1 : 0;
            return QString::number(shown);
        };

        // Each control: what it shows before any answer, after the read-back
        // was cut off behind channel A's rectangles, and once read.
        struct Control
        {
            const char* name;
            // Called anew at each comparison, so one table serves all three stages. The functions
            // capture the locals above by reference and are valid only within this test.
            std::function<QString()> shown;
            QString before, cut, read;
        };
        // The result of choice() for a box without an entry whose placeholder is "---".
        const QString none = QStringLiteral("none: ---");
        // The middle column follows the order of the answers: frame A's rectangles come just
        // before the cut and are read, while its motion mode and all of frame E still show "---".
        // The firmware text is cut to 13 characters, which just holds "ARM: --- FPGA" as well as
        // "ARM: 00030107", so one length fits both states.
        const QList<Control> controls = {
            {"frame A current X", [&] { return spinText(frameA->editorCurrent()->spinBoxX()); }, s_none, s_read, s_read},
            {"frame A current width", [&] { return spinText(frameA->editorCurrent()->spinBoxWidth()); }, s_none, s_read, s_read},
            {"frame A destination Y", [&] { return spinText(frameA->editorDestination()->spinBoxY()); }, s_none, s_read, s_read},
            {"frame E current X", [&] { return spinText(frameE->editorCurrent()->spinBoxX()); }, s_none, s_none, s_read},
            {"frame E destination height", [&] { return spinText(frameE->editorDestination()->spinBoxHeight()); }, s_none, s_none, s_read},
            {"frame A motion mode", [&] { return choice(frameA->comboMode()); }, none, none, "Ping-Pong"},
            {"frame A speed", [&] { return spinText(frameA->speed()->spinBox()); }, s_none, s_none, s_read},
            {"frame A speed slider", [&] { return QString::number(frameA->speed()->slider()->isVisibleTo(frameA)); }, "0", "0", "1"},
            {"frame A play", [&] { return toggleShown(frameA->buttonPlay()); }, s_none, s_none, "Pause (on)"},
            {"channel A multiviewer mode", [&] { return modeShown(multiviewerA); }, "none", "none", "Motion"},
            {"channel A swap", [&] { return toggleShown(multiviewerA->buttonSwap()); }, s_none, s_none, "Swap (on)"},
            {"input A SDI 1 LED", [&] { return QString::number(diagram->ledColor(2)); }, "-1", s_read, s_read},
            {"preset 1", [&] { return presetsPanel->buttonPreset(1)->text(); }, s_none, s_read, s_read},
            {"preset 4", [&] { return presetsPanel->buttonPreset(4)->text(); }, s_none, s_read, s_read},
            {"device name", [&] { return details->deviceName(); }, s_none, "Simulator 127.0.0.2", "Simulator 127.0.0.2"},
            {"MAC address", [&] { return details->macAddress(); }, s_none, s_read, s_read},
            {"ARM version", [&] { return details->versionArm(); }, s_none, "00030107", "00030107"},
            // The configuration dialog's panels.
            {"FPGA temperature", [&] { return temperature->value(0)->text(); }, s_none, s_read, s_read},
            {"fan 1", [&] { return fan->value(0)->text(); }, s_none, s_read, s_read},
            {"network MAC", [&] { return network->value(0)->text(); }, s_none, s_read, s_read},
            {"network address", [&] { return network->value(2)->text(); }, s_none, "127.0.0.2", "127.0.0.2"},
            {"firmware versions", [&] { return firmwarePanel->value(0)->text().left(13); }, "ARM: --- FPGA", "ARM: 00030107", "ARM: 00030107"},
            {"SDI output type", [&] { return sdi->value(0)->text(); }, s_none, s_read, s_read},
            {"frame A trigger pictures", [&] { return pictures({triggers->frameIcon(0, 0), triggers->frameIcon(0, 1)}); }, "0", "0", "2"},
            {"GPO 1 pictures", [&] { return pictures({triggers->gpoIcon(0, 0), triggers->gpoIcon(0, 1)}); }, "0", "2", "2"},
            {"configured name", [&] { return deviceName->value(0)->text(); }, s_none, "Simulator 127.0.0.2", "Simulator 127.0.0.2"},
        };
        // Every control that shows something else than it should, named;
        // empty when all show what they should.
        const auto wrongOf = [&](QString Control::*pExpected) {
            QStringList wrong;
            for (const Control& control : controls) {
                const QString shown = control.shown();
                const QString& expected = control.*pExpected;
                // The forms that count as not read, gathered from the kinds of control: a
                // placeholder text, a choice without entry, an LED without colour and a mode
                // without a checked button.
                const bool notRead = shown == s_none || shown == none || shown == QLatin1String("-1")
                                     || shown == QLatin1String("none");
                // Where "(read)" is expected, "---" is wrong and a text such as "12" passes. Any
                // other expectation must match exactly, so "0" is accepted for the hidden slider
                // and "1" is not.
                if (expected == s_read ? notRead : shown != expected)
                    wrong << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(control.name, shown, expected);
            }
            return wrong.join(QStringLiteral("; "));
        };
        // Compared at once, without a retry: waiting here would give the delayed answers time to
        // arrive and change the texts.
        QCOMPARE(wrongOf(&Control::before), QString());
        // Neither of the current frame's rectangles is drawn on either channel.
        QCOMPARE(rectanglePixels(content->pageTrack(0)->trackView()), 0);
        QCOMPARE(rectanglePixels(content->pageTrack(1)->trackView()), 0);

        // A connection lost before any answer, then one cut off.
        communicator->setConnected(false);
        fixture.client()->disconnectFromHost();
        VEK_TRY_VERIFY(!fixture.backend()->communicator()->connected());
        // Still none, so this first connection ended without an answer and the next read-back
        // starts from nothing.
        QCOMPARE(communicator->readBackReceived(), 0);
        // Short enough to reach the cut soon, yet slow enough for the wait below to stop the
        // read-back partway.
        fixture.device().setLatency(60);
        communicator->connectToDevice();
        VEK_TRY_VERIFY_WITH_TIMEOUT(communicator->readBackReceived() >= AnswersBeforeCut, 20000);
        communicator->setConnected(false);
        fixture.client()->disconnectFromHost();
        // The wait accepts 26 or more, this check just 26, the sum 5 + 4 + 5 + 2 + 2 + 3 + 1 + 4.
        // One answer more would go past channel A's rectangles, and the middle column would no
        // longer describe the state.
        QCOMPARE(communicator->readBackReceived(), AnswersBeforeCut);
        VEK_TRY_VERIFY(!fixture.backend()->communicator()->connected());
        // Once the refreshes that wait for the event loop have run.
        VEK_TRY_COMPARE(wrongOf(&Control::cut), QString());
        VEK_TRY_VERIFY(rectanglePixels(content->pageTrack(0)->trackView()) > 0);
        // Checked after channel A's rectangles have appeared, so the views have had time to
        // repaint and channel B's is empty because its frames are not read.
        QCOMPARE(rectanglePixels(content->pageTrack(1)->trackView()), 0);

        // No more delay, as the last stage needs the complete read-back. By its end the test has
        // connected three times: once through connect() and twice through connectToDevice().
        fixture.device().setLatency(0);
        communicator->connectToDevice();
        QVERIFY(fixture.waitForReadBack(3));
        VEK_TRY_VERIFY(!communicator->isReadingBack());
        // Retried, because the controls may follow the last answer only after further turns of the
        // event loop.
        VEK_TRY_COMPARE(wrongOf(&Control::read), QString());
        VEK_TRY_VERIFY(rectanglePixels(content->pageTrack(1)->trackView()) > 0);
        // Done before `window` goes out of scope, so that the tracker does not keep a pointer to a
        // destroyed widget.
        tcTrackerGui::instance()->setWidget(fixture.window());
    }
};

QTEST_MAIN(tst_tr4cScreen1NotRead)
#include "tst_tr4cScreen1NotRead.moc"
