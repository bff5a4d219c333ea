/*
 * Drives one simulator over raw TCP and checks answers, stored state, change flags, presets,
 * picture dumps, request logs and connection handling. init() starts the shared device before each
 * test and data row and cleanup() stops it, so a test begins with default values and no
 * connections. Tests write through requests or directly through setValue(), then read back over
 * the socket. Command 46 returns 19 change flags that are kept per connection and cleared by
 * reading, so the order of status requests matters within a test.
 */
#include "tests/tools/simulator/simRawClient.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtTest>

using namespace Vek;
using namespace simTest;

namespace {

// A bare frame with command 0x80, the 128 that the tests below expect after a successful set
// request.
const QByteArray Accepted = QByteArray::fromHex("0006aa028080");
// Command 0x40 without parameters, the answer to a request that is refused for any of the reasons
// listed below.
const QByteArray Error = QByteArray::fromHex("0006aa024040");

// Copies the current value of each state key, so that two calls can be compared to prove that
// nothing changed in between.
QMap<QString, QVariant> snapshot(simDevice& rDevice)
{
    QMap<QString, QVariant> values;
    for (const QString& key : rDevice.state().keys())
        values.insert(key, rDevice.value(key));
    return values;
}

} // namespace

// The control side, driven with raw TCP only.
class tst_simDeviceControl : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and, for data-driven tests, before each row.
    // start() also resets the device to its defaults, on which many expected values below depend.
    void init()
    {
        QVERIFY2(m_device.start(Loopback2), qPrintable(m_device.errorString()));
    }
    // Frees the address and drops the connections, so that one row cannot leave flags or logs to
    // the next.
    void cleanup()
    {
        m_device.stop();
    }

    void statusRequestGetsOneEnvelopeWithNineteenParameters()
    {
        ControlClient client;
        QVERIFY(client.connectTo());
        client.send(QByteArray::fromHex("0006aa022e2e"));
        const QByteArray first = client.takeEnvelope();
        const Answer answer = decode(first);
        QVERIFY(answer.valid);
        QCOMPARE(answer.command, 0x2E);
        QCOMPARE(answer.parameters, QVector<int>(19, 0));
        // Two envelope bytes, start byte, length byte, command, 19 parameters and checksum: 2 + 1
        // + 1 + 1 + 19 + 1 = 25.
        QCOMPARE(first.size(), 25);

        // Nothing else follows: the next bytes are the next answer.
        client.send(QByteArray::fromHex("0006aa022e2e"));
        QCOMPARE(client.takeEnvelope(), first);
        // The buffer being empty after the second answer shows that neither request produced extra
        // bytes.
        QVERIFY(client.received().isEmpty());
    }

    // A change marks a flag on the connection that caused it and on the others alike. Reading the
    // status clears the flags of the reading connection alone, which is why the second client
    // still finds its flag after the first has read twice.
    void trackRectangleRaisesItsFlagOnceOnEveryConnection()
    {
        ControlClient sender;
        ControlClient other;
        QVERIFY(sender.connectTo());
        QVERIFY(other.connectTo());
        // Both connections have to be registered before the change, as the flags are kept per
        // connection.
        VEK_TRY_COMPARE(m_device.connections().size(), 2);

        // Input 1, frame 2: start (100, 200)-(1379, 919), end (0, 0)-(7679, 4319).
        sender.send(QByteArray::fromHex("0018aa142101020064056300c8039700001dff000010df5d"));
        QCOMPARE(sender.takeEnvelope(), Accepted);

        QVector<int> raised(19, 0);
        // The frame flags follow 4 + 4 * (track - 1) + frame: track 1, frame 2 gives 6, and track
        // 2, frame 2 gives 10.
        raised[6] = 1; // track 1, frame 2
        for (ControlClient* client : { &sender, &other }) {
            QCOMPARE(client->request(46).parameters, raised);
            QCOMPARE(client->request(46).parameters, QVector<int>(19, 0));
        }

        // Most settings are read with the set command plus 128, here 33 + 128 = 161. The answer
        // repeats input and frame and then has the layout of the set request.
        const Answer answer = other.request(161, { 1, 2 });
        QCOMPARE(answer.command, 161);
        QCOMPARE(answer.parameters, (QVector<int>{ 1, 2, 0x00, 0x64, 0x05, 0x63, 0x00, 0xC8, 0x03, 0x97, 0x00, 0x00,
                                                   0x1D, 0xFF, 0x00, 0x00, 0x10, 0xDF }));
        // Another frame keeps its rectangle.
        QVERIFY(other.request(161, { 1, 1 }).parameters.mid(2) != answer.parameters.mid(2));
    }

    // The answer to 175 has the same layout as the parameters of 47, so it can be sent back
    // unchanged. The device accepts it but compares values, and an equal value is no change.
    void sameValuesAgainRaiseNoFlag()
    {
        ControlClient client;
        QVERIFY(client.connectTo());
        const QVector<int> current = client.request(175, { 2, 4 }).parameters;
        QCOMPARE(client.request(47, current).command, 128);
        QCOMPARE(client.request(46).parameters, QVector<int>(19, 0));
    }

    void malformedSetGetsErrorAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("request");
        // Wraps the parameters in a well-formed envelope, so that the content is what gets
        // refused. Rows with damaged framing spell out their bytes instead.
        const auto row = [](const char* name, int command, const QVector<int>& parameters) {
            QTest::newRow(name) << envelope(command, parameters);
        };
        // The same request with checksum 5D is accepted in the track rectangle test above.
        QTest::newRow("wrong checksum") << QByteArray::fromHex("0018aa142101020064056300c8039700001dff000010df5c");
        // The envelope length is right, but the frame says 5 where command, two parameters and
        // checksum make 4.
        QTest::newRow("length byte disagrees") << QByteArray::fromHex("0008aa05af0103b3");
        QTest::newRow("no start byte") << QByteArray::fromHex("00080004af0103b3");
        // The length counts just itself. Even an envelope without a frame is answered, so the
        // client never waits in vain.
        QTest::newRow("empty envelope") << QByteArray::fromHex("0002");
        // The command needs 18 parameters: input, frame and eight 16-bit values.
        row("track rectangle one byte short", 33, QVector<int>(17, 1));
        row("track rectangle for input 3", 33, QVector<int>{ 3, 1 } + QVector<int>(16, 1));
        row("track rectangle for frame 0", 33, QVector<int>{ 1, 0 } + QVector<int>(16, 1));
        row("track speed with movement mode 7", 34, { 1, 1, 7, 0, 1, 0, 0, 1 });
        row("animation status 3", 47, { 1, 1, 3 });
        row("track select type 3", 45, { 1, 1, 3 });
        row("track reset for frame 5", 35, { 1, 5, 1 });
        row("input type 6", 26, { 1, 6 });
        row("output 4", 27, { 4, 10 });
        row("output format not connected", 27, { 3, 255 });
        row("mapping level 3", 27, { 16, 3 });
        row("multiviewer mode 5", 36, { 1, 1, 5 });
        row("multiviewer command 4", 36, { 1, 4, 1 });
        row("genlock mode 2", 39, { 2, 0 });
        row("GPO 3", 44, { 3, 1 });
        // The count says 3, but two bytes follow.
        row("name length disagrees", 29, { 17, 3, 'a', 'b' });
        // 65 is one more than a request may carry for the device name; the emoji row further down
        // sends 64 and is accepted.
        row("name of 65 bytes", 29, QVector<int>{ 17, 65 } + QVector<int>(65, 'n'));
        // The limit for preset names is 32 bytes, as the accepted row with 32 bytes below shows.
        row("preset name of 33 bytes", 29, QVector<int>{ 33, 33 } + QVector<int>(33, 'p'));
        row("string type 18", 29, { 18, 1, 'x' });
        row("preset slot 5", 25, { 1, 5 });
        // Action 1 saves and action 2 loads, as the preset test does; 3 is neither.
        row("preset action get", 25, { 3, 1 });
        row("unknown command", 30, {});
        row("frame rectangle, not supported", 32, QVector<int>(10, 1));
        // Surplus parameters are refused as well, even for a request that changes nothing.
        row("get with a parameter too many", 46, { 0 });
        // Preset names have the selectors 32 + slot, so 33 to 36 are valid and 37 would be slot 5.
        row("discover preset name 5", 28, { 37 });
        row("discover 0", 28, { 0 });
        // The parameters are input, width and height as big-endian 16-bit values, quality, and
        // chunk size in KiB. This row and the next two break one of them each: width 0, quality
        // 101, chunk size 0.
        row("dump input of width 0", 42, { 1, 0, 0, 0x02, 0x1C, 74, 25 });
        row("dump input quality 101", 42, { 1, 0x03, 0xC0, 0x02, 0x1C, 101, 25 });
        row("dump input chunk 0", 42, { 1, 0x03, 0xC0, 0x02, 0x1C, 74, 0 });
    }
    void malformedSetGetsErrorAndChangesNothing()
    {
        QFETCH(QByteArray, request);
        ControlClient client;
        QVERIFY(client.connectTo());
        // Taken after the connection is open and before the request, so the request is the one
        // thing between the two snapshots.
        const QMap<QString, QVariant> before = snapshot(m_device);
        client.send(request);
        QCOMPARE(client.takeEnvelope(), Error);
        QCOMPARE(snapshot(m_device), before);
        // The connection must stay usable after an error, and a refused request must not raise a
        // flag.
        QCOMPARE(client.request(46).parameters, QVector<int>(19, 0));
    }

    // Sets state values directly, then checks the exact bytes of the answer. Discovery answers use
    // little-endian numbers and repeat the selector first, while fans, rectangles and speeds are
    // big-endian; the values have unequal bytes where a swap would otherwise go unseen.
    void answersHaveTheirLayout_data()
    {
        QTest::addColumn<QVariantMap>("setup");
        QTest::addColumn<int>("command");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<QVector<int>>("expected");

        // The password fills a fixed field of 16 bytes: six letters and ten zeros after the
        // selector. The names below are sent without padding.
        QTest::newRow("discover password")
                << QVariantMap{ { "Password", QByteArray("secret") } } << 28 << QVector<int>{ 1 }
                << QVector<int>{ 1 } + bytesOf(QByteArray("secret").leftJustified(16, '\0'));
        QTest::newRow("discover MAC address")
                << QVariantMap{ { "Mac", "0A:1B:2C:3D:4E:5F" } } << 28 << QVector<int>{ 2 }
                << QVector<int>{ 2, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F };
        // One selector returns three addresses of four bytes each, so the answer has 13
        // parameters.
        QTest::newRow("discover address, mask, gateway")
                << QVariantMap{ { "HostAddress", "127.1.2.3" }, { "HostMask", "255.255.0.0" }, { "Gateway", "127.1.0.1" } }
                << 28 << QVector<int>{ 3 } << QVector<int>{ 3, 127, 1, 2, 3, 255, 255, 0, 0, 127, 1, 0, 1 };
        QTest::newRow("discover name") << QVariantMap{ { "Name", QByteArray("Hall") } } << 28 << QVector<int>{ 17 }
                                       << QVector<int>{ 17, 'H', 'a', 'l', 'l' };
        QTest::newRow("discover name of 64 bytes")
                << QVariantMap{ { "Name", QByteArray(64, 'n') } } << 28 << QVector<int>{ 17 }
                << QVector<int>{ 17 } + QVector<int>(64, 'n');
        QTest::newRow("discover default name") << QVariantMap{ { "DefaultName", QByteArray("T-40") } } << 28
                                               << QVector<int>{ 18 } << QVector<int>{ 18, 'T', '-', '4', '0' };
        // Four little-endian 32-bit numbers. 0x01020304 is sent as 04 03 02 01. 0xA0B0C0D0 does
        // not fit a signed 32-bit integer and is therefore passed as qint64; its top bit has to
        // survive.
        QTest::newRow("discover version")
                << QVariantMap{ { "VersionArm", 0x01020304 }, { "VersionFpga", qint64(0xA0B0C0D0LL) },
                                { "VersionNios", 7 }, { "VersionHardware", 8 } }
                << 28 << QVector<int>{ 19 }
                << QVector<int>{ 19 } + le32(0x01020304) + le32(0xA0B0C0D0u) + le32(7) + le32(8);
        // The count of 4 matches the preset slots 1 to 4 that other requests accept.
        QTest::newRow("discover presets count") << QVariantMap{} << 28 << QVector<int>{ 32 } << QVector<int>{ 32, 4 };
        QTest::newRow("discover preset name 4") << QVariantMap{ { "Preset4/Name", QByteArray("Four") } } << 28
                                                << QVector<int>{ 36 } << QVector<int>{ 36, 'F', 'o', 'u', 'r' };
        // Four blocks of ten bytes in the order input 1, input 2, output, multiviewer output. A
        // block holds width and height as 16 bits, format and mode as one byte each, and the rate
        // as 32 bits. With the selector that makes 41 parameters.
        QTest::newRow("discover video format")
                << QVariantMap{ { "Input1/Width", 3840 },  { "Input1/Height", 2160 },  { "Input1/Format", 22 },
                                { "Input1/Mode", 0 },      { "Input1/Rate", 59940 },   { "Input2/Width", 720 },
                                { "Input2/Height", 576 },  { "Input2/Format", 2 },     { "Input2/Mode", 1 },
                                { "Input2/Rate", 50000 },  { "Output/Width", 1920 },   { "Output/Height", 1080 },
                                { "Output/Format", 10 },   { "Output/Mode", 0 },       { "Output/Rate", 50000 },
                                { "MultiviewerOutput/Width", 1280 }, { "MultiviewerOutput/Height", 720 },
                                { "MultiviewerOutput/Format", 9 },   { "MultiviewerOutput/Mode", 0 },
                                { "MultiviewerOutput/Rate", 60000 } }
                << 28 << QVector<int>{ 49 }
                << QVector<int>{ 49 } + le16(3840) + le16(2160) + QVector<int>{ 22, 0 } + le32(59940) + le16(720)
                           + le16(576) + QVector<int>{ 2, 1 } + le32(50000) + le16(1920) + le16(1080)
                           + QVector<int>{ 10, 0 } + le32(50000) + le16(1280) + le16(720) + QVector<int>{ 9, 0 }
                           + le32(60000);
        QTest::newRow("inputs status of input 2")
                << QVariantMap{ { "Input2/Sdi1", 1 }, { "Input2/Sdi2", 2 }, { "Input2/Sdi3", 3 }, { "Input2/Sdi4", 4 },
                                { "Input2/Hdmi", 5 }, { "Input2/Dp", 6 } }
                << 37 << QVector<int>{ 2 } << QVector<int>{ 2, 1, 2, 3, 4, 5, 6 };
        QTest::newRow("genlock status") << QVariantMap{ { "Genlock/Signal", 0 }, { "Genlock/Locked", 1 }, { "Genlock/Format", 12 } }
                                        << 41 << QVector<int>{} << QVector<int>{ 0, 1, 12 };
        // Three temperatures, a zero byte, then both fan speeds with the high byte first: 0x1234
        // is sent as 12 34.
        QTest::newRow("temperature and fans")
                << QVariantMap{ { "Sensors/TemperatureFpga", 61 }, { "Sensors/TemperaturePcb", 45 },
                                { "Sensors/TemperatureLm63", 39 }, { "Sensors/Fan1", 0x1234 }, { "Sensors/Fan2", 0xABCD } }
                << 43 << QVector<int>{} << QVector<int>{ 61, 45, 39, 0, 0x12, 0x34, 0xAB, 0xCD };
        QTest::newRow("input configuration") << QVariantMap{ { "Input1/Type", 16 } } << 154 << QVector<int>{ 1 }
                                             << QVector<int>{ 1, 16 };
        // The first parameter of 155 selects what is read: 3 the output, 5 the multiviewer output,
        // 16 the mapping level.
        QTest::newRow("output configuration") << QVariantMap{ { "Output/Format", 12 } } << 155 << QVector<int>{ 3 }
                                              << QVector<int>{ 3, 12 };
        QTest::newRow("multiviewer output configuration") << QVariantMap{ { "MultiviewerOutput/Format", 7 } } << 155
                                                          << QVector<int>{ 5 } << QVector<int>{ 5, 7 };
        QTest::newRow("mapping level") << QVariantMap{ { "MappingLevel", 1 } } << 155 << QVector<int>{ 16 }
                                       << QVector<int>{ 16, 1 };
        // The sixteen bytes count from 1 to 16, so a swapped field or byte order shows at once.
        // The order is left, right, top, bottom, first for the start and then for the end.
        QTest::newRow("track rectangle of input 2, frame 4")
                << QVariantMap{ { "Track2/Frame4/StartLeft", 0x0102 }, { "Track2/Frame4/StartRight", 0x0304 },
                                { "Track2/Frame4/StartTop", 0x0506 },  { "Track2/Frame4/StartBottom", 0x0708 },
                                { "Track2/Frame4/EndLeft", 0x090A },   { "Track2/Frame4/EndRight", 0x0B0C },
                                { "Track2/Frame4/EndTop", 0x0D0E },    { "Track2/Frame4/EndBottom", 0x0F10 } }
                << 161 << QVector<int>{ 2, 4 }
                << QVector<int>{ 2, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
        // 0xF234 uses the upper four bits, which must not be masked off on the way out.
        QTest::newRow("track speed, all 16 bits")
                << QVariantMap{ { "Track1/Frame3/Mode", 6 }, { "Track1/Frame3/Speed1", 0xF234 },
                                { "Track1/Frame3/Speed2", 0x0100 }, { "Track1/Frame3/Triggers", 9 } }
                << 162 << QVector<int>{ 1, 3 } << QVector<int>{ 1, 3, 6, 0xF2, 0x34, 0x01, 0x00, 9 };
        // The second parameter of 164 selects the field: 1 the mode, 2 the assignment, 3 the SDI
        // output.
        QTest::newRow("multiviewer mode") << QVariantMap{ { "Multiviewer2/Mode", 3 } } << 164 << QVector<int>{ 2, 1 }
                                          << QVector<int>{ 2, 1, 3 };
        QTest::newRow("multiviewer assignment") << QVariantMap{ { "Multiviewer1/Assignment", 1 } } << 164
                                                << QVector<int>{ 1, 2 } << QVector<int>{ 1, 2, 1 };
        QTest::newRow("multiviewer SDI output") << QVariantMap{ { "Multiviewer2/SdiOutput", 0 } } << 164
                                                << QVector<int>{ 2, 3 } << QVector<int>{ 2, 3, 0 };
        QTest::newRow("genlock configuration") << QVariantMap{ { "Genlock/Mode", 0 }, { "Genlock/Termination", 1 } }
                                               << 167 << QVector<int>{} << QVector<int>{ 0, 1 };
        QTest::newRow("GPO configuration") << QVariantMap{ { "Gpo2/Triggers", 0x81 } } << 172 << QVector<int>{ 2 }
                                           << QVector<int>{ 2, 0x81 };
        QTest::newRow("track select") << QVariantMap{ { "TrackSelect/Input", 1 }, { "TrackSelect/Frame", 4 }, { "TrackSelect/Type", 1 } }
                                      << 173 << QVector<int>{} << QVector<int>{ 1, 4, 1 };
        QTest::newRow("animation status") << QVariantMap{ { "Track2/Frame1/Status", 2 } } << 175 << QVector<int>{ 2, 1 }
                                          << QVector<int>{ 2, 1, 2 };
    }
    void answersHaveTheirLayout()
    {
        QFETCH(QVariantMap, setup);
        QFETCH(int, command);
        QFETCH(QVector<int>, parameters);
        QFETCH(QVector<int>, expected);
        // setValue() returns false for a value it refuses, so a mistyped setup row stops here with
        // its key and does not end in a confusing comparison later.
        for (auto it = setup.constBegin(); it != setup.constEnd(); ++it)
            QVERIFY2(m_device.setValue(it.key(), it.value()), qPrintable(it.key()));

        ControlClient client;
        QVERIFY(client.connectTo());
        const Answer answer = client.request(command, parameters);
        QVERIFY(answer.valid);
        QCOMPARE(answer.command, command);
        QCOMPARE(answer.parameters, expected);
    }

    // The area column is the index of the flag that the set request must raise; 0 means that no
    // flag is expected. The last three columns describe the request that reads the value back and
    // its answer, which may use another command.
    void settingsAreReadBack_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("getCommand");
        QTest::addColumn<QVector<int>>("getParameters");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("input type") << 26 << QVector<int>{ 2, 4 } << 1 << 154 << QVector<int>{ 2 } << QVector<int>{ 2, 4 };
        QTest::newRow("mapping level") << 27 << QVector<int>{ 16, 1 } << 2 << 155 << QVector<int>{ 16 }
                                       << QVector<int>{ 16, 1 };
        // Setting format 7 must change the whole third block, to 1280 x 720 at rate 50000. The
        // other three blocks are expected at their defaults, so a change that spills over into
        // them is caught.
        QTest::newRow("output format switches the output")
                << 27 << QVector<int>{ 3, 7 } << 2 << 28 << QVector<int>{ 49 }
                << QVector<int>{ 49 } + le16(3840) + le16(2160) + QVector<int>{ 22, 0 } + le32(50000) + le16(1280)
                           + le16(720) + QVector<int>{ 8, 0 } + le32(59940) + le16(1280) + le16(720)
                           + QVector<int>{ 7, 0 } + le32(50000) + le16(1280) + le16(720) + QVector<int>{ 9, 0 }
                           + le32(60000);
        QTest::newRow("genlock") << 39 << QVector<int>{ 0, 0 } << 3 << 167 << QVector<int>{} << QVector<int>{ 0, 0 };
        QTest::newRow("multiviewer assignment") << 36 << QVector<int>{ 2, 2, 2 } << 4 << 164 << QVector<int>{ 2, 2 }
                                                << QVector<int>{ 2, 2, 2 };
        // The speeds 0x0234 and 0x0100 come back exactly as sent.
        QTest::newRow("track speed cut to 12 bits by the sender")
                << 34 << QVector<int>{ 2, 3, 5, 0x02, 0x34, 0x01, 0x00, 4 } << 11 << 162 << QVector<int>{ 2, 3 }
                << QVector<int>{ 2, 3, 5, 0x02, 0x34, 0x01, 0x00, 4 };
        QTest::newRow("animation status") << 47 << QVector<int>{ 1, 4, 0 } << 8 << 175 << QVector<int>{ 1, 4 }
                                          << QVector<int>{ 1, 4, 0 };
        // The reset is seen through the animation status: it reads 0 afterwards, and the flag is
        // that of track 2, frame 1, which is 4 + 4 + 1 = 9.
        QTest::newRow("track reset stops the frame") << 35 << QVector<int>{ 2, 1, 1 } << 9 << 175
                                                     << QVector<int>{ 2, 1 } << QVector<int>{ 2, 1, 0 };
        QTest::newRow("track select") << 45 << QVector<int>{ 1, 1, 1 } << 13 << 173 << QVector<int>{}
                                      << QVector<int>{ 1, 1, 1 };
        QTest::newRow("GPO, no flag of its own") << 44 << QVector<int>{ 1, 0x42 } << 0 << 172 << QVector<int>{ 1 }
                                                 << QVector<int>{ 1, 0x42 };
        QTest::newRow("device name") << 29 << QVector<int>{ 17, 3, 'a', 'b', 'c' } << 0 << 28 << QVector<int>{ 17 }
                                     << QVector<int>{ 17, 'a', 'b', 'c' };
        QTest::newRow("preset name") << 29 << QVector<int>{ 34, 2, 'P', '2' } << 0 << 28 << QVector<int>{ 34 }
                                     << QVector<int>{ 34, 'P', '2' };
        // A count of 0 is valid and clears the name; the answer is then the selector alone.
        QTest::newRow("empty device name") << 29 << QVector<int>{ 17, 0 } << 0 << 28 << QVector<int>{ 17 }
                                           << QVector<int>{ 17 };
        // The device keeps a byte less than a request carries, whole UTF-8
        // characters only.
        auto bytes = [](const QString& rText) {
            QVector<int> values;
            // The cast keeps bytes above 0x7F positive. Where char is signed, the byte C4 would
            // otherwise enter the vector as -60.
            for (char byte : rText.toUtf8())
                values.append(quint8(byte));
            return values;
        };
        const QString ascii32(32, QLatin1Char('p'));
        QTest::newRow("preset name of 32 bytes keeps 31") << 29 << QVector<int>{ 33, 32 } + bytes(ascii32) << 0 << 28
                                                          << QVector<int>{ 33 } << QVector<int>{ 33 } + bytes(ascii32.left(31));
        // Thirty letters plus one character of two bytes make 32. Keeping 31 would split that
        // character, so the cut falls back to 30.
        const QString polish = QString(30, QLatin1Char('a')) + QStringLiteral("\u0105");
        QTest::newRow("preset name cut before a 2-byte character")
                << 29 << QVector<int>{ 36, 32 } + bytes(polish) << 0 << 28 << QVector<int>{ 36 }
                << QVector<int>{ 36 } + bytes(polish.left(30));
        QString emoji;
        // Sixteen characters of four bytes fill the 64 bytes a request may carry. The device keeps
        // at most 63, which holds 15 of them, or 60 bytes. In the QString such a character takes
        // two code units, hence left(30) for 15 characters.
        for (int i = 0; i < 16; ++i)
            emoji += QString::fromUcs4(U"\U0001F600");
        QTest::newRow("name of 16 emoji keeps 15") << 29 << QVector<int>{ 17, 64 } + bytes(emoji) << 0 << 28
                                                   << QVector<int>{ 17 } << QVector<int>{ 17 } + bytes(emoji.left(30));
    }
    void settingsAreReadBack()
    {
        QFETCH(int, command);
        QFETCH(QVector<int>, parameters);
        QFETCH(int, area);
        QFETCH(int, getCommand);
        QFETCH(QVector<int>, getParameters);
        QFETCH(QVector<int>, expected);

        ControlClient client;
        QVERIFY(client.connectTo());
        const Answer accepted = client.request(command, parameters);
        QCOMPARE(accepted.command, 128);
        QVERIFY(accepted.parameters.isEmpty());

        // The flag vector is compared as a whole, so a request that raises a second flag fails
        // too.
        QVector<int> flags(19, 0);
        if (area > 0)
            flags[area] = 1;
        QCOMPARE(client.request(46).parameters, flags);
        QCOMPARE(client.request(getCommand, getParameters).parameters, expected);
    }

    // Changes two settings, saves them, undoes one of them and loads the slot again. Setting one
    // back and leaving the other shows that loading restores values and flags just the real
    // differences.
    void presetsStoreAndRecallTheSettings()
    {
        ControlClient client;
        QVERIFY(client.connectTo());
        // The answer starts with input and frame like a set request, so it can be sent back later
        // to restore the rectangle.
        const QVector<int> original = client.request(161, { 2, 2 }).parameters;
        // The edges are inclusive: 10 to 1929 is 1920 wide and 20 to 1099 is 1080 high.
        const QVector<int> rectangle = QVector<int>{ 2, 2 } + be16(10) + be16(1929) + be16(20) + be16(1099)
                                       + be16(30) + be16(3869) + be16(40) + be16(2199);

        QCOMPARE(client.request(33, rectangle).command, 128);
        QCOMPARE(client.request(36, { 1, 1, 1 }).command, 128);
        QCOMPARE(client.request(25, { 1, 2 }).command, 128); // save slot 2
        QCOMPARE(client.request(33, original).command, 128);
        // Besides checking the flag of track 2, frame 2, this status request clears what the
        // changes so far have raised. Without it the check after loading could not tell old flags
        // from new ones.
        QCOMPARE(client.request(46).parameters[10], 1);

        QCOMPARE(client.request(25, { 2, 2 }).command, 128); // load slot 2
        QCOMPARE(client.request(161, { 2, 2 }).parameters, rectangle);
        QCOMPARE(client.request(164, { 1, 1 }).parameters, (QVector<int>{ 1, 1, 1 }));
        // The multiviewer mode is already 1 when slot 2 is loaded. Loading writes the same value,
        // so its flag at index 4 stays 0.
        QVector<int> flags(19, 0);
        flags[10] = 1; // only the frame differed from slot 2
        QCOMPARE(client.request(46).parameters, flags);

        // Slot 3 was never saved: it holds the defaults.
        QCOMPARE(client.request(25, { 2, 3 }).command, 128);
        QCOMPARE(client.request(161, { 2, 2 }).parameters, original);
    }

    // A value set from the test raises a flag just when the third argument asks for it. The flag
    // goes to both connections, as it does for changes made by a request.
    void testControlRaisesFlagsOnRequest()
    {
        ControlClient first;
        ControlClient second;
        QVERIFY(first.connectTo());
        QVERIFY(second.connectTo());
        VEK_TRY_COMPARE(m_device.connections().size(), 2);

        QVERIFY(m_device.setValue(QStringLiteral("Sensors/Fan1"), 1000));
        QCOMPARE(first.request(46).parameters, QVector<int>(19, 0));
        QVERIFY(m_device.setValue(QStringLiteral("Sensors/Fan1"), 1100, true));
        QVERIFY(m_device.setValue(QStringLiteral("Input2/Hdmi"), 255, true));
        // Text that is no number is refused even with the flag requested. The 1100 read back at
        // the end shows that the earlier value stays.
        QVERIFY(!m_device.setValue(QStringLiteral("Sensors/Fan1"), QStringLiteral("fast"), true));
        QVector<int> flags(19, 0);
        flags[1] = 1;
        flags[14] = 1;
        QCOMPARE(first.request(46).parameters, flags);
        QCOMPARE(second.request(46).parameters, flags);
        // Three temperatures and a zero byte come first, so the speed of fan 1 is at index 4 and
        // 5: 1100 is 04 4C.
        QCOMPARE(second.request(43).parameters.mid(4, 2), be16(1100));
    }

    // The last request parameter is the chunk size in KiB, so 25 allows 25600 bytes. In the second
    // row 0x0280 is 640 and 0x01E0 is 480.
    void dumpInputDeliversAJpegInChunks_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("chunkSize");
        QTest::newRow("application default") << QByteArray::fromHex("000daa092a0103c0021c4a196f") << QSize(960, 540)
                                             << 25 * 1024;
        QTest::newRow("input 2 in chunks of 1 KiB") << envelope(42, { 2, 0x02, 0x80, 0x01, 0xE0, 90, 1 }) << QSize(640, 480)
                                                    << 1024;
    }
    // The picture does not arrive as frames but as chunks. A chunk has an eight-byte header that
    // starts with its length as a little-endian 32-bit number, then that many bytes of data; a
    // header with length 0 ends the picture. The loop takes one chunk at a time off the buffer and
    // joins the data.
    void dumpInputDeliversAJpegInChunks()
    {
        QFETCH(QByteArray, request);
        QFETCH(QSize, size);
        QFETCH(int, chunkSize);

        ControlClient client;
        QVERIFY(client.connectTo());
        client.send(request);

        QByteArray picture;
        int chunks = 0;
        for (;;) {
            // TCP keeps no message borders, so the header may come in pieces and has to be
            // complete before it is read.
            QVERIFY(client.waitForBytes(8));
            const QByteArray& bytes = client.received();
            // The bytes 00 04 00 00 give 1024. The top byte is widened to quint32 before the
            // shift, because shifting it as an int could reach the sign bit.
            const quint32 length = quint8(bytes[0]) | quint8(bytes[1]) << 8 | quint8(bytes[2]) << 16
                                   | quint32(quint8(bytes[3])) << 24;
            // The end marker also has the full eight bytes. They must be removed, or they would be
            // taken for the start of the next answer.
            if (length == 0) {
                client.received().remove(0, 8);
                break;
            }
            // This checks the requested limit and also bounds the length before it is converted to
            // int for the sum below.
            QVERIFY(length <= quint32(chunkSize));
            QVERIFY(client.waitForBytes(int(length) + 8));
            picture.append(client.received().mid(8, int(length)));
            client.received().remove(0, int(length) + 8);
            ++chunks;
        }
        // Nothing may follow the end marker, neither more picture data nor an accept telegram.
        QVERIFY(client.received().isEmpty());
        // A picture of 640 x 480 is expected not to fit in 1 KiB, so this row proves that data is
        // split. The row with 25 KiB chunks makes no such demand.
        if (chunkSize == 1024)
            QVERIFY(chunks > 1);

        // The joined bytes are decoded by Qt, which would reveal a lost or doubled chunk border.
        // The buffer refers to picture without copying it, so picture has to outlive the reader.
        QBuffer buffer(&picture);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);

        // The connection answers telegrams again afterwards.
        QCOMPARE(client.request(46).command, 46);
    }

    // Checks that log entries are kept by connection, with decoded fields and raw bytes. The
    // second client connects after the first has been answered, so the order of connections() is
    // known.
    void requestsAreLoggedPerConnection()
    {
        ControlClient first;
        ControlClient second;
        QVERIFY(first.connectTo());
        QVERIFY(first.request(175, { 1, 3 }).valid);
        QVERIFY(second.connectTo());
        QVERIFY(second.request(46).valid);
        // The checksum should be 2E. The request is refused but must still be logged.
        second.send(QByteArray::fromHex("0006aa022e2f"));
        QCOMPARE(second.takeEnvelope(), Error);

        const QList<int> connections = m_device.connections();
        QCOMPARE(connections.size(), 2);
        const QList<simRequestLogEntry> firstLog = m_device.requestLog(connections.at(0));
        QCOMPARE(firstLog.size(), 1);
        QCOMPARE(firstLog.at(0).command, 175);
        QCOMPARE(firstLog.at(0).parameters, (QVector<int>{ 1, 3 }));
        // The raw entry includes the two envelope bytes, exactly as they came over the socket.
        QCOMPARE(firstLog.at(0).raw, QByteArray::fromHex("0008aa04af0103b3"));
        QCOMPARE(firstLog.at(0).peer, QHostAddress(QStringLiteral("127.0.0.1")));
        QVERIFY(firstLog.at(0).time.isValid());

        const QList<simRequestLogEntry> secondLog = m_device.requestLog(connections.at(1));
        QCOMPARE(secondLog.size(), 2);
        QCOMPARE(secondLog.at(1).command, 46); // readable despite the checksum
        QVERIFY(secondLog.at(1).parameters.isEmpty());
        QCOMPARE(secondLog.at(1).raw, QByteArray::fromHex("0006aa022e2f"));
        // Without an argument the log covers the connections together: one entry from the first
        // and two from the second.
        QCOMPARE(m_device.requestLog().size(), 3);
        // Log 0 belongs to discovery datagrams, and none were sent here.
        QVERIFY(m_device.requestLog(0).isEmpty());
    }

    void closedConnectionsAreForgotten()
    {
        // Covers three ways to end a connection: the client goes away, the device closes one, the
        // device closes all.
        QSignalSpy closed(&m_device, &simDevice::signalConnectionClosed);
        {
            ControlClient client;
            QVERIFY(client.connectTo());
            // The device must have seen the connection before the block ends and the client is
            // destroyed, or there would be no closing to report.
            VEK_TRY_COMPARE(m_device.connections().size(), 1);
        }
        // The device notices the closed socket while events are processed, which happens inside
        // this wait.
        QVERIFY(closed.wait());
        QVERIFY(m_device.connections().isEmpty());

        ControlClient client;
        QVERIFY(client.connectTo());
        VEK_TRY_COMPARE(m_device.connections().size(), 1);
        QSignalSpy disconnected(&client.socket(), &QTcpSocket::disconnected);
        m_device.closeConnection(m_device.connections().first());
        QVERIFY(disconnected.wait());
        QCOMPARE(disconnected.size(), 1);

        ControlClient first;
        ControlClient second;
        QVERIFY(first.connectTo());
        QVERIFY(second.connectTo());
        // The client from before is already disconnected, so the count of 2 means the two new
        // ones.
        VEK_TRY_COMPARE(m_device.connections().size(), 2);
        QSignalSpy firstGone(&first.socket(), &QTcpSocket::disconnected);
        QSignalSpy secondGone(&second.socket(), &QTcpSocket::disconnected);
        m_device.closeConnections();
        // The two sockets may report in either order, so their signals are counted together.
        VEK_TRY_COMPARE(firstGone.size() + secondGone.size(), 2);
        QVERIFY(m_device.connections().isEmpty());
    }

private:
    // One object serves the whole class. It lives in the test process, so tests can read or set
    // its state directly while they talk to it over TCP.
    simDevice m_device;
};

// QImage and QImageReader work without a GUI application, so the plain core application is enough
// for the picture test as well.
QTEST_GUILESS_MAIN(tst_simDeviceControl)
#include "tst_simDeviceControl.moc"
