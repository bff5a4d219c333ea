#include "tools/simulator/simDeviceState.h"

#include <QtTest>

using namespace Vek;

class tst_simDeviceState : public QObject
{
    Q_OBJECT
private slots:
    // A read-back can only be told from a model default when the device's
    // value differs from it; these are the application's model defaults in
    // the device's terms.
    void defaultsDifferFromTheApplicationModel_data()
    {
        // Keys and defaults are kept in a table so that a failure names the item that has come to
        // equal the application's default.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("modelDefault");
        QTest::newRow("DHCP on") << "DhcpEnabled" << QVariant(1);
        QTest::newRow("name empty") << "Name" << QVariant(QByteArray());
        QTest::newRow("default name empty") << "DefaultName" << QVariant(QByteArray());
        QTest::newRow("arm version 0") << "VersionArm" << QVariant(0);
        QTest::newRow("hardware version without DisplayPort") << "VersionHardware" << QVariant(0);
        QTest::newRow("preset name empty") << "Preset1/Name" << QVariant(QByteArray());
        QTest::newRow("input 1 single SDI") << "Input1/Type" << QVariant(1);
        QTest::newRow("input 1 SDI 1 not connected") << "Input1/Sdi1" << QVariant(255);
        QTest::newRow("input 2 HDMI not connected") << "Input2/Hdmi" << QVariant(255);
        QTest::newRow("input 1 width 1920") << "Input1/Width" << QVariant(1920);
        QTest::newRow("input 2 height 1080") << "Input2/Height" << QVariant(1080);
        QTest::newRow("output format 1080p50") << "Output/Format" << QVariant(10);
        QTest::newRow("multiviewer output width 1920") << "MultiviewerOutput/Width" << QVariant(1920);
        QTest::newRow("mapping level A") << "MappingLevel" << QVariant(1);
        QTest::newRow("genlock off") << "Genlock/Mode" << QVariant(0);
        QTest::newRow("termination off") << "Genlock/Termination" << QVariant(0);
        QTest::newRow("genlock not locked") << "Genlock/Locked" << QVariant(0);
        QTest::newRow("multiviewer full") << "Multiviewer1/Mode" << QVariant(3);
        QTest::newRow("multiviewer assignment 0") << "Multiviewer2/Assignment" << QVariant(0);
        QTest::newRow("multiviewer SDI off") << "Multiviewer1/SdiOutput" << QVariant(0);
        QTest::newRow("frame at the left edge") << "Track1/Frame1/StartLeft" << QVariant(0);
        QTest::newRow("animation stopped") << "Track1/Frame1/Status" << QVariant(0);
        QTest::newRow("movement single") << "Track2/Frame4/Mode" << QVariant(1);
        QTest::newRow("speed 1") << "Track2/Frame4/Speed1" << QVariant(1);
        QTest::newRow("no triggers") << "Track1/Frame2/Triggers" << QVariant(0);
        QTest::newRow("track select 0") << "TrackSelect/Frame" << QVariant(0);
        QTest::newRow("no GPO") << "Gpo1/Triggers" << QVariant(0);
        QTest::newRow("FPGA at 0 degrees") << "Sensors/TemperatureFpga" << QVariant(0);
        QTest::newRow("fan standing") << "Sensors/Fan2" << QVariant(0);
    }
    void defaultsDifferFromTheApplicationModel()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, modelDefault);
        // Built without an address, so these are the state's own built-in values, untouched by any
        // setValue or preset.
        const simDeviceState state;
        // Checked first, because the comparison below says something about the device only if the
        // key exists.
        QVERIFY(state.contains(key));
        const QVariant value = state.value(key);
        // Text is compared as bytes, everything else as a number. An empty and a null QByteArray
        // are equal, so a text item with an empty default passes only if the device's text has at
        // least one byte.
        if (state.kind(key) == simDeviceState::Kind_Text)
            QVERIFY(value.toByteArray() != modelDefault.toByteArray());
        else
            QVERIFY(value.toLongLong() != modelDefault.toLongLong());
    }

    void everyFrameHasItsOwnRectangleInsideTheCanvas()
    {
        const simDeviceState state;
        // Collects the left edges over both tracks, so that two frames sharing a position show up
        // as a missing entry.
        QSet<qint64> lefts;
        for (int track = 1; track <= 2; ++track) {
            for (int frame = 1; frame <= 4; ++frame) {
                for (const char* side : { "Start", "End" }) {
                    // Builds the edge's key from side and edge, for example "Start" and "Left" to
                    // "StartLeft", and reads it for the current track and frame. The temporary
                    // QByteArray lives until the end of the full expression, so the pointer stays
                    // valid during the frameKey call.
                    const auto number = [&](const char* edge) {
                        return state.number(simDeviceState::frameKey(track, frame, (QByteArray(side) + edge).constData()));
                    };
                    QVERIFY(number("Left") < number("Right"));
                    // The bound is strict: the largest right edge that passes is 7679, and the
                    // largest bottom edge is 4319.
                    QVERIFY(number("Right") < 7680);
                    QVERIFY(number("Top") < number("Bottom"));
                    QVERIFY(number("Bottom") < 4320);
                    lefts.insert(number("Left"));
                }
            }
        }
        // 2 tracks with 4 frames and 2 sides give 16 rectangles. A left edge used twice would
        // leave the set with 15 or fewer, and a read-back from the wrong frame could then go
        // unnoticed.
        QCOMPARE(lefts.size(), 16);
    }

    void identityFollowsTheAddress()
    {
        // The two addresses differ in their last two octets, which are the ones that end up in the
        // MAC: 0.2 gives 00:02 and 1.3 gives 01:03, behind the same four leading bytes.
        const simDeviceState two(QHostAddress(QStringLiteral("127.0.0.2")));
        const simDeviceState three(QHostAddress(QStringLiteral("127.0.1.3")));
        QCOMPARE(two.value("Mac").toString(), QStringLiteral("02:54:34:30:00:02"));
        QCOMPARE(three.value("Mac").toString(), QStringLiteral("02:54:34:30:01:03"));
        // The same MAC as six raw bytes, where value() gives it as text with colons.
        QCOMPARE(three.macAddress(), QByteArray::fromHex("025434300103"));
        QCOMPARE(three.value("HostAddress").toString(), QStringLiteral("127.0.1.3"));
        // The address as a number has the first octet on top: 127, 0, 1, 3 become 0x7F, 0x00,
        // 0x01, 0x03.
        QCOMPARE(three.address("HostAddress"), 0x7F000103u);
        // Names must differ as well, or several simulated devices could not be told apart in a
        // list.
        QVERIFY(two.text("Name") != three.text("Name"));
        QVERIFY(two.text("DefaultName") != three.text("DefaultName"));
        QVERIFY(two.text("DhcpName").size() <= 15);
    }

    void setValue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // The result travels as an int, a type QVariant already knows, and is cast back to
        // compare. Refused rows leave the stored column invalid, since the test then expects the
        // former value.
        QTest::addColumn<int>("result");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("number") << "Track1/Frame1/StartLeft" << QVariant(1234) << int(simDeviceState::Result_Changed)
                                << QVariant(qint64(1234));
        // Relies on 2450 being the default of this fan. If that default changes, this row reports
        // a change instead.
        QTest::newRow("same number again") << "Sensors/Fan1" << QVariant(2450) << int(simDeviceState::Result_Unchanged)
                                           << QVariant(qint64(2450));
        // 256 is one more than a single byte can hold. It has to be refused, not cut down to 0.
        QTest::newRow("number above the field") << "Track1/Frame1/Status" << QVariant(256)
                                                << int(simDeviceState::Result_Refused) << QVariant();
        QTest::newRow("negative number") << "Sensors/Fan1" << QVariant(-1) << int(simDeviceState::Result_Refused)
                                         << QVariant();
        // A number item takes no text, even when the text would convert to a valid number.
        QTest::newRow("number as text") << "Sensors/Fan1" << QVariant(QStringLiteral("12"))
                                        << int(simDeviceState::Result_Refused) << QVariant();
        QTest::newRow("fraction") << "Sensors/Fan1" << QVariant(1.5) << int(simDeviceState::Result_Refused)
                                  << QVariant();
        // All 32 bits set. The value has to come back as 4294967295; held in a signed 32-bit
        // number it would turn into -1.
        QTest::newRow("32-bit version") << "VersionFpga" << QVariant(qint64(0xFFFFFFFFLL))
                                        << int(simDeviceState::Result_Changed) << QVariant(qint64(0xFFFFFFFFLL));
        // Text given as a QString is stored as UTF-8 bytes, so "Bühne" takes 6 bytes for its 5
        // characters.
        QTest::newRow("text from a string") << "Name" << QVariant(QStringLiteral("Bühne")) << int(simDeviceState::Result_Changed)
                                            << QVariant(QStringLiteral("Bühne").toUtf8());
        // 33 bytes are refused as a whole; the name is not shortened to fit.
        QTest::newRow("text too long") << "Preset2/Name" << QVariant(QByteArray(33, 'x'))
                                       << int(simDeviceState::Result_Refused) << QVariant();
        QTest::newRow("address") << "Gateway" << QVariant(QStringLiteral("127.0.0.9"))
                                 << int(simDeviceState::Result_Changed) << QVariant(QStringLiteral("127.0.0.9"));
        QTest::newRow("address not IPv4") << "Gateway" << QVariant(QStringLiteral("::1"))
                                          << int(simDeviceState::Result_Refused) << QVariant();
        QTest::newRow("address garbage") << "Dns1" << QVariant(QStringLiteral("1.2.3")) << int(simDeviceState::Result_Refused)
                                         << QVariant();
        // Lower case is accepted but stored in upper case, so a read-back can differ in spelling
        // from what was written.
        QTest::newRow("MAC in lower case") << "Mac" << QVariant(QStringLiteral("0a:0b:0c:0d:0e:0f"))
                                           << int(simDeviceState::Result_Changed)
                                           << QVariant(QStringLiteral("0A:0B:0C:0D:0E:0F"));
        // Six raw bytes are accepted too and end up in the same text form as a MAC given as text.
        QTest::newRow("MAC from bytes") << "Mac" << QVariant(QByteArray::fromHex("a1a2a3a4a5a6"))
                                        << int(simDeviceState::Result_Changed)
                                        << QVariant(QStringLiteral("A1:A2:A3:A4:A5:A6"));
        QTest::newRow("MAC short") << "Mac" << QVariant(QStringLiteral("0a:0b:0c")) << int(simDeviceState::Result_Refused)
                                   << QVariant();
        // There are two tracks. Writing to a key that does not exist is refused and must not
        // create the item.
        QTest::newRow("unknown item") << "Track3/Frame1/StartLeft" << QVariant(1)
                                      << int(simDeviceState::Result_Refused) << QVariant();
    }
    void setValue()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(int, result);
        QFETCH(QVariant, stored);
        simDeviceState state;
        // Taken before the write, because a refusal is proved by the item still having this value.
        const QVariant before = state.value(key);
        QCOMPARE(int(state.setValue(key, value)), result);
        QCOMPARE(state.value(key), result == simDeviceState::Result_Refused ? before : stored);
    }

    void presetsKeepTheirOwnValues()
    {
        simDeviceState state;
        const QString left = simDeviceState::frameKey(2, 3, "EndLeft");
        // The default is remembered here, before the first write, to compare with after preset 1
        // has been loaded.
        const qint64 original = state.number(left);
        QCOMPARE(state.setValue(left, 77), simDeviceState::Result_Changed);
        // The result also shows that the default genlock mode is not 0, which the set expected
        // from preset 1 further down depends on.
        QCOMPARE(state.setValue(QStringLiteral("Genlock/Mode"), 0), simDeviceState::Result_Changed);
        state.savePreset(3);
        QCOMPARE(state.setValue(left, 88), simDeviceState::Result_Changed);
        // Sensors are no part of a preset.
        QCOMPARE(state.setValue(QStringLiteral("Sensors/Fan1"), 1), simDeviceState::Result_Changed);

        // loadPreset returns the areas whose values it changed. Genlock is already 0, as saved, so
        // only the frame that went from 77 to 88 is reported, and it returns to 77.
        QCOMPARE(state.loadPreset(3), QSet<int>{ simDeviceState::frameArea(2, 3) });
        QCOMPARE(state.number(left), qint64(77));
        QCOMPARE(state.number(QStringLiteral("Sensors/Fan1")), qint64(1));

        // Untouched slots hold the defaults.
        QCOMPARE(state.loadPreset(1), (QSet<int>{ simDeviceState::frameArea(2, 3), simDeviceState::Area_Genlock }));
        QCOMPARE(state.number(left), original);
        // Loading the same preset again finds every value in place and so reports no area.
        QVERIFY(state.loadPreset(1).isEmpty());
        QVERIFY(state.loadPreset(5).isEmpty());
    }
};

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_simDeviceState)
#include "tst_simDeviceState.moc"
