/*
 * Tests the device identity panel in two ways: against a model filled by hand and against a
 * simulated device that is connected and read back. In both, values reach the panel when
 * slotUpdateBackendDevice runs, called directly or by the backend's Device signal, and the test
 * then compares the panel's text getters. The slot finds its data through the tr4cTrackerBackend
 * singleton, so a test that puts a local model there must take it out again before that model goes
 * out of scope. The layout and number-format tests need no model at all.
 */
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/widgets/controls/tr4cWidgetDeviceDetails.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestLook.h"
#include "tests/Tarn-Common/widgets/support/tr4cTestStyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

namespace {

// The order is fixed: both names, the ARM, FPGA, NIOS and hardware versions, the address, then the
// MAC. Lists compared with the result must follow it, because QCOMPARE matches them by position.
QStringList shown(const tr4cWidgetDeviceDetails& rWidget)
{
    return {rWidget.deviceName(), rWidget.deviceDefaultName(), rWidget.versionArm(),  rWidget.versionFpga(),
            rWidget.versionNios(), rWidget.versionHardware(),  rWidget.address(),     rWidget.macAddress()};
}

// What an update leaves when there is nothing to show. A freshly built panel differs: its eight
// value labels read "---" until the first update.
const QStringList s_reset{QString(), QString(), "00000000", "00000000", "00000000", "00000000", QString(),
                          "00:00:00:00:00:00"};

} // namespace

// The device's identity panel: empty before the first update, the Device
// item's values after it, and reset values when the item is gone.
class tst_tr4cWidgetDeviceDetails : public QObject
{
    Q_OBJECT
    // Registered first, so every dialog built by the tests finds the look.
    tr4cTestStyle m_style;

private slots:
    void initTestCase()
    {
        // Comes first because it changes the folders that QStandardPaths returns from here on.
        QStandardPaths::setTestModeEnabled(true);
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }

    void captionsAndLayout()
    {
        tr4cWidgetDeviceDetails widget;
        QStringList titles;
        for (const QGroupBox* box : widget.findChildren<QGroupBox*>())
            titles << box->title();
        QCOMPARE(titles, (QStringList{"Device", "Versions", "Network"}));
        QStringList texts;
        for (const QLabel* label : widget.findChildren<QLabel*>())
            texts << label->text();
        // The captions are plain C strings so that the missing one can serve directly as the
        // failure message. Their order here does not matter.
        for (const char* caption : {"Device Name:", "Default Name:", "ARM:", "FPGA:", "NIOS:", "Hardware:", "MAC:",
                                    "Address:"})
            QVERIFY2(texts.contains(QLatin1String(caption)), caption);
        // Nothing is read before the first update.
        QCOMPARE(texts.count(QStringLiteral("---")), 8);
        // The dark look on every box and label.
        for (const QGroupBox* box : widget.findChildren<QGroupBox*>())
            QCOMPARE(box->styleSheet(), m_style.style()->styleSheetQGroupBox());
        for (const QLabel* label : widget.findChildren<QLabel*>())
            QVERIFY2(holdsPalette(label, m_style.style()->paletteLabel()), qPrintable(label->text()));
    }

    void versionText_data()
    {
        QTest::addColumn<quint32>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint32(0) << "00000000";
        // 0xab12 has four hex digits, so four zeros pad it to eight, and the letters come out as
        // capitals.
        QTest::newRow("padded, upper case") << quint32(0xab12) << "0000AB12";
        QTest::newRow("all 32 bits") << quint32(0xffffffff) << "FFFFFFFF";
        // The highest bit must come out as a plain digit 8, not as the sign of a 32-bit number.
        QTest::newRow("top bit only") << quint32(0x80000000) << "80000000";
    }
    void versionText()
    {
        QFETCH(quint32, version);
        QFETCH(QString, text);
        QCOMPARE(tr4cWidgetDeviceDetails::versionText(version), text);
    }

    // Defaults show as zeros and empty texts; a missing model or item
    // resets what an earlier update showed.
    void defaultsAndMissingItem()
    {
        tr4cWidgetDeviceDetails widget;
        widget.slotUpdateBackendDevice();
        QCOMPARE(shown(widget), s_reset);

        // The tracker is given the address of this local object, so it must be set back to null
        // before the function ends.
        tr4cModelBackend backend;
        tr4cTrackerBackend::instance()->setModel(&backend);
        widget.slotUpdateBackendDevice();
        QCOMPARE(shown(widget), s_reset);

        tr4cDataBackendDevice* device = backend.device();
        device->setDeviceName(QStringLiteral("Stage left"));
        device->setVersionArm(0xffffffff);
        device->setVersionNios(0x1a);
        device->setHostAddress(QHostAddress(QStringLiteral("10.1.2.3")));
        device->setMacAddress(tcMacAddress(QStringLiteral("00:1b:c5:0a:0b:ff")));
        widget.slotUpdateBackendDevice();
        // The default name, FPGA and hardware versions were never set and keep their reset texts.
        // The MAC was given in lower case and is expected in upper case.
        QCOMPARE(shown(widget), (QStringList{"Stage left", QString(), "FFFFFFFF", "00000000", "0000001A", "00000000",
                                            "10.1.2.3", "00:1B:C5:0A:0B:FF"}));

        // The panel still shows "Stage left" here, so the next update proves that a missing model
        // clears old values instead of leaving them.
        tr4cTrackerBackend::instance()->setModel(nullptr);
        widget.slotUpdateBackendDevice();
        QCOMPARE(shown(widget), s_reset);
    }

    // Wired to the backend's Device signal, it shows what the device said.
    void showsTheDeviceReadBack()
    {
        tr4cSimulatorFixture fixture;
        tr4cWidgetDeviceDetails widget;
        // Connected before the device starts, so no notification is missed. The test never calls
        // the slot itself: what the panel shows can only have come through this signal.
        QObject::connect(fixture.backend(), &tr4cModelBackend::signalNotifyDevice, &widget,
                         &tr4cWidgetDeviceDetails::slotUpdateBackendDevice);
        QVERIFY(fixture.startDevice());
        simDevice& device = fixture.device();
        // Set before connecting so that the read-back picks it up. The LL suffix makes the literal
        // a signed 64-bit number, as 0xdeadbeef is too large for a signed 32-bit one.
        QVERIFY(device.setValue(QStringLiteral("VersionFpga"), 0xdeadbeefLL));
        QVERIFY(fixture.connect());
        QVERIFY(fixture.waitForReadBack());

        const simDeviceState& state = device.state();
        QCOMPARE(widget.deviceName().toLatin1(), state.text(QStringLiteral("Name")));
        QCOMPARE(widget.deviceDefaultName().toLatin1(), state.text(QStringLiteral("DefaultName")));
        // Two empty names would also compare equal, so this makes sure a real name arrived.
        QVERIFY(!widget.deviceName().isEmpty());
        QCOMPARE(widget.versionFpga(), QStringLiteral("DEADBEEF"));
        // Builds the expected text without versionText, so the two can disagree: base 16, eight
        // wide, filled with zeros, then upper case. 0x1a would give "0000001a" and then
        // "0000001A".
        QCOMPARE(widget.versionArm(),
                 QStringLiteral("%1").arg(quint32(state.number(QStringLiteral("VersionArm"))), 8, 16, QLatin1Char('0'))
                         .toUpper());
        QCOMPARE(widget.versionHardware(), QStringLiteral("0000000B"));
        QCOMPARE(widget.address(), QStringLiteral("127.0.0.2"));
        QCOMPARE(widget.macAddress(), device.value(QStringLiteral("Mac")).toString().toUpper());
    }

private:
    QTemporaryDir m_data;
};

QTEST_MAIN(tst_tr4cWidgetDeviceDetails)
#include "tst_tr4cWidgetDeviceDetails.moc"
