/*
 * Checks the Tarn-40 answer telegrams: what each holds when constructed, which parameter lists it
 * accepts, and how its getters decode bytes. Test data takes one path throughout: a parameter list
 * goes into frame(), which serializes it with a plain tr40Telegram, and the resulting bytes go
 * into parse() of the class under test. The table-driven tests and the random test pick classes by
 * short name from the map in answers(), while the decoding tests name the type directly, mostly
 * through parsed(). Telegrams are built fresh for each check, so the constant map is the only
 * state the tests share.
 */
#include "Tarn-40/telegrams/tr40Response_Discover_IpPortMask.h"
#include "Tarn-40/telegrams/tr40Response_Discover_MacAddress.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Name.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Password.h"
#include "Tarn-40/telegrams/tr40Response_Discover_PresetName.h"
#include "Tarn-40/telegrams/tr40Response_Discover_PresetsCount.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Version.h"
#include "Tarn-40/telegrams/tr40Response_Discover_VideoFormat.h"
#include "Tarn-40/telegrams/tr40Response_GetAnimationStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetDeviceStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetFrameRectangle.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockShift.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetGpoConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetInputConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetInputsStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetMultiviewerMode.h"
#include "Tarn-40/telegrams/tr40Response_GetOutputsConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetTemperatureAndFanStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackRectangle.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackSelect.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackSpeed.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Vek;

namespace {

using Factory = std::function<std::unique_ptr<tr40Telegram>()>;

// Turns a type into a function that creates it. Nothing is constructed until that function is
// called, and each call hands a new telegram to the caller. T must derive from tr40Telegram and
// have a default constructor.
template <typename T>
Factory factory()
{
    return [] { return std::unique_ptr<tr40Telegram>(new T); };
}

// Every answer class by its short name.
const QMap<QString, Factory>& answers()
{
    // Built once, on the first call. The key is used in two ways: test rows look a class up by it,
    // and constructed() expects name() to be "Vek::tr40Response_" plus the key, so it must match
    // the class name exactly. QMap iterates in key order, which gives arbitraryFrames() a fixed
    // order of classes.
    static const QMap<QString, Factory> map = {
        {"Discover_IpPortMask", factory<tr40Response_Discover_IpPortMask>()},
        {"Discover_MacAddress", factory<tr40Response_Discover_MacAddress>()},
        {"Discover_Name", factory<tr40Response_Discover_Name>()},
        {"Discover_Password", factory<tr40Response_Discover_Password>()},
        {"Discover_PresetName", factory<tr40Response_Discover_PresetName>()},
        {"Discover_PresetsCount", factory<tr40Response_Discover_PresetsCount>()},
        {"Discover_Version", factory<tr40Response_Discover_Version>()},
        {"Discover_VideoFormat", factory<tr40Response_Discover_VideoFormat>()},
        {"GetAnimationStatus", factory<tr40Response_GetAnimationStatus>()},
        {"GetDeviceStatus", factory<tr40Response_GetDeviceStatus>()},
        {"GetFrameRectangle", factory<tr40Response_GetFrameRectangle>()},
        {"GetGenlockConfiguration", factory<tr40Response_GetGenlockConfiguration>()},
        {"GetGenlockShift", factory<tr40Response_GetGenlockShift>()},
        {"GetGenlockStatus", factory<tr40Response_GetGenlockStatus>()},
        {"GetGpoConfiguration", factory<tr40Response_GetGpoConfiguration>()},
        {"GetInputConfiguration", factory<tr40Response_GetInputConfiguration>()},
        {"GetInputsStatus", factory<tr40Response_GetInputsStatus>()},
        {"GetMultiviewerMode", factory<tr40Response_GetMultiviewerMode>()},
        {"GetOutputsConfiguration", factory<tr40Response_GetOutputsConfiguration>()},
        {"GetTemperatureAndFanStatus", factory<tr40Response_GetTemperatureAndFanStatus>()},
        {"GetTrackRectangle", factory<tr40Response_GetTrackRectangle>()},
        {"GetTrackSelect", factory<tr40Response_GetTrackSelect>()},
        {"GetTrackSpeed", factory<tr40Response_GetTrackSpeed>()},
    };
    return map;
}

// Uses the base telegram rather than an answer class, so a frame can carry parameter counts and
// discover values that the answer class will reject.
QByteArray frame(int iCommand, const QVector<int>& rParameters)
{
    tr40Telegram telegram;
    telegram.setCommand(iCommand);
    telegram.setParameters(rParameters);
    return telegram.serialize();
}

// Turns hex text into one parameter per byte. fromHex() skips characters that are not hex digits,
// so spaces can separate the fields: "02 001A" gives {2, 0, 26}.
QVector<int> bytes(const char* text)
{
    QVector<int> parameters;
    // The cast keeps values in 0 to 255. Where char is signed, the byte FF would otherwise arrive
    // as -1 instead of 255.
    for (const char byte : QByteArray::fromHex(text))
        parameters << quint8(byte);
    return parameters;
}

// p0 followed by count - 1 parameters of value 1.
QVector<int> withLead(int iLead, int iCount)
{
    // withLead(17, 3) gives {17, 1, 1}. The filler is 1 rather than 0, so a received list differs
    // from the zeros that classes such as Discover_Password hold when constructed.
    QVector<int> parameters(iCount, 1);
    // A count of 0 must give an empty list, which has no element 0 to write.
    if (iCount > 0)
        parameters[0] = iLead;
    return parameters;
}

// Parses rParameters under iCommand into T and checks the status.
template <typename T>
T parsed(int iCommand, const QVector<int>& rParameters, int iStatus = tr40Telegram::Status_Ok)
{
    // T is built with its default parameters, which parse() then replaces. QTest::qCompare is
    // called directly because the QCOMPARE macro contains a bare return, which does not compile in
    // a function that returns T. A failure is reported at this place, not at the caller's line.
    T answer;
    // Records a failure of the calling test without leaving it.
    QTest::qCompare(answer.parse(frame(iCommand, rParameters)), iStatus, "parse", "expected status", __FILE__,
                    __LINE__);
    // Returned even when the status differs or is an expected rejection, so callers can still read
    // the getters of a rejected answer.
    return answer;
}

} // namespace

// QtTest runs each private slot as a test. A slot with the suffix _data runs first and fills the
// table, then the slot of the same name runs once per row. The names and types given to QFETCH
// must match those given to addColumn.
class tst_tr40Responses : public QObject
{
    Q_OBJECT
private slots:
    // Name, command and parameters of every answer class as constructed.
    void constructed_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("command");
        QTest::addColumn<QVector<int>>("parameters");
        // The answer name serves as the row label and as the key for answers(). Values must be
        // streamed in the order in which the columns were added.
        auto row = [](const char* answer, int command, const QVector<int>& parameters) {
            QTest::newRow(answer) << QString::fromLatin1(answer) << command << parameters;
        };
        // The discover value in p0, then three groups of four bytes for address, mask and gateway:
        // 1 + 12 = 13 parameters.
        row("Discover_IpPortMask", 28, QVector<int>{3} + QVector<int>(12, 0));
        row("Discover_MacAddress", 28, QVector<int>{2} + QVector<int>(6, 0));
        // The discover value alone is already a complete answer here, one with an empty text.
        row("Discover_Name", 28, {17});
        row("Discover_Password", 28, QVector<int>{1} + QVector<int>(16, 0));
        row("Discover_PresetName", 28, {33});
        row("Discover_PresetsCount", 28, {32, 0});
        // p0 and four 32-bit numbers: 1 + 4 * 4 = 17 parameters.
        row("Discover_Version", 28, QVector<int>{19} + QVector<int>(16, 0));
        // p0 and four groups of ten bytes, each with width (2), height (2), format (1), mode (1)
        // and rate (4): 1 + 40 = 41 parameters.
        row("Discover_VideoFormat", 28, QVector<int>{49} + QVector<int>(40, 0));
        row("GetAnimationStatus", 175, {1, 1, 0});
        row("GetDeviceStatus", 46, QVector<int>(19, 0));
        row("GetFrameRectangle", 160, QVector<int>{1, 1} + QVector<int>(8, 0));
        row("GetGenlockConfiguration", 167, {0, 0});
        // Two parameters cover line() only. pixel() takes the next two and reads 0 while they are
        // absent, as bigEndianFields() checks.
        row("GetGenlockShift", 168, {0, 0});
        row("GetGenlockStatus", 41, {0, 0, 0});
        row("GetGpoConfiguration", 172, {1, 0});
        row("GetInputConfiguration", 154, {1, 128});
        row("GetInputsStatus", 37, QVector<int>(7, 0));
        row("GetMultiviewerMode", 164, {1, 1, 3});
        row("GetOutputsConfiguration", 155, {3, 1});
        row("GetTemperatureAndFanStatus", 43, QVector<int>(8, 0));
        // Two leading parameters and eight 16-bit edges, four for the start and four for the end:
        // 2 + 16 = 18.
        row("GetTrackRectangle", 161, QVector<int>{1, 1} + QVector<int>(16, 0));
        row("GetTrackSelect", 173, {1, 1, 2});
        // Three leading parameters, two 16-bit speeds of 0, and a trigger count of 1.
        row("GetTrackSpeed", 162, {1, 1, 1, 0, 0, 0, 0, 1});
    }
    void constructed()
    {
        QFETCH(QString, answer);
        QFETCH(int, command);
        QFETCH(QVector<int>, parameters);
        // Must come before the lookup: for an unknown key value() returns an empty function, and
        // calling that throws instead of reporting a plain test failure.
        QVERIFY(answers().contains(answer));
        const std::unique_ptr<tr40Telegram> telegram = answers().value(answer)();
        QCOMPARE(telegram->name(), QStringLiteral("Vek::tr40Response_") + answer);
        QCOMPARE(telegram->command(), command);
        QCOMPARE(telegram->parameters(), parameters);
        // The defaults of a class have to satisfy its own validity rule, without any parse()
        // before.
        QVERIFY(telegram->isValid());
    }

    // The validity rule of each class. A rejected answer parses as
    // InvalidCommand and still holds the received command and parameters.
    void isValid_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("command");
        QTest::addColumn<QVector<int>>("parameters");
        QTest::addColumn<bool>("valid");
        // Unlike in constructed_data(), the row label is separate from the answer name, because
        // one class appears in several rows and each needs its own label.
        auto row = [](const char* name, const char* answer, int command, const QVector<int>& parameters, bool valid) {
            QTest::newRow(name) << QString::fromLatin1(answer) << command << parameters << valid;
        };
        // Classes that want an exact parameter count (and, for discover
        // answers, their own discover value in p0; -1 for none).
        struct Exact {
            const char* answer;
            int command;
            int lead;
            int count;
        };
        // The counts include p0 and equal the sizes listed in constructed_data(). If a layout
        // changes, both tables have to follow.
        const Exact exact[] = {
            {"Discover_IpPortMask", 28, 3, 13},   {"Discover_MacAddress", 28, 2, 7},
            {"Discover_Password", 28, 1, 17},     {"Discover_PresetsCount", 28, 32, 2},
            {"Discover_Version", 28, 19, 17},     {"Discover_VideoFormat", 28, 49, 41},
            {"GetDeviceStatus", 46, -1, 19},      {"GetFrameRectangle", 160, -1, 10},
            {"GetInputConfiguration", 154, -1, 2}, {"GetInputsStatus", 37, -1, 7},
            {"GetTemperatureAndFanStatus", 43, -1, 8},
        };
        for (const Exact& e : exact) {
            // Classes without a discover value get the filler 1 in p0, since -1 does not fit in a
            // byte.
            const int lead = e.lead < 0 ? 1 : e.lead;
            // Each class gets three rows around its count, and those with a discover value a
            // fourth. Discover_MacAddress, for example, is accepted with 7 parameters and rejected
            // with 6, with 8, and with 7 that start with 3 instead of 2.
            QTest::addRow("%s, %d parameters", e.answer, e.count)
                    << QString::fromLatin1(e.answer) << e.command << withLead(lead, e.count) << true;
            QTest::addRow("%s, one short", e.answer)
                    << QString::fromLatin1(e.answer) << e.command << withLead(lead, e.count - 1) << false;
            QTest::addRow("%s, one over", e.answer)
                    << QString::fromLatin1(e.answer) << e.command << withLead(lead, e.count + 1) << false;
            // The count is right here, so only p0 can cause the rejection. The next value may
            // belong to another class: password 1 becomes 2, the value of the MAC address answer.
            if (e.lead >= 0)
                QTest::addRow("%s, other discover value", e.answer)
                        << QString::fromLatin1(e.answer) << e.command << withLead(e.lead + 1, e.count) << false;
        }
        // Text answers have a range instead of an exact count: p0 plus 0 to 64 text bytes, so 1
        // and 65 are the accepted limits and 66 is one too many. An empty list fails as well,
        // having no p0 to identify it.
        row("name, 1 parameter", "Discover_Name", 28, withLead(17, 1), true);
        row("name, 65 parameters", "Discover_Name", 28, withLead(17, 65), true);
        row("name, 66 parameters", "Discover_Name", 28, withLead(17, 66), false);
        row("name, no parameters", "Discover_Name", 28, {}, false);
        row("default name in the name class", "Discover_Name", 28, withLead(18, 5), false);
        row("first preset name", "Discover_PresetName", 28, withLead(33, 9), true);
        row("first preset name, 65 parameters", "Discover_PresetName", 28, withLead(33, 65), true);
        // The class accepts only 33, the first preset. Names of further presets are rejected but
        // stay readable, which discoverTexts() relies on.
        row("second preset name", "Discover_PresetName", 28, withLead(34, 9), false);
        row("preset name, 66 parameters", "Discover_PresetName", 28, withLead(33, 66), false);
        row("preset name, no parameters", "Discover_PresetName", 28, {}, false);
        // These classes put no condition on the count. Each row uses a size other than the
        // constructed one, for example five parameters for the genlock configuration instead of
        // two.
        row("animation status, any size", "GetAnimationStatus", 175, {}, true);
        row("genlock configuration, any size", "GetGenlockConfiguration", 167, {1, 1, 1, 1, 1}, true);
        row("genlock shift, any size", "GetGenlockShift", 168, {1, 2, 3, 4}, true);
        row("genlock status, any size", "GetGenlockStatus", 41, {1}, true);
        row("gpo configuration, any size", "GetGpoConfiguration", 172, {}, true);
        row("multiviewer mode, any size", "GetMultiviewerMode", 164, {1}, true);
        row("outputs configuration, any size", "GetOutputsConfiguration", 155, {3}, true);
        row("track rectangle, any size", "GetTrackRectangle", 161, {1, 1, 0}, true);
        row("track select, any size", "GetTrackSelect", 173, {}, true);
        row("track speed, 3 parameters", "GetTrackSpeed", 162, {1, 1, 1}, true);
    }
    void isValid()
    {
        QFETCH(QString, answer);
        QFETCH(int, command);
        QFETCH(QVector<int>, parameters);
        QFETCH(bool, valid);
        // The answer column must hold a key of answers(), because the factory is called without a
        // check here.
        const std::unique_ptr<tr40Telegram> telegram = answers().value(answer)();
        // The cast gives both sides of the comparison the type int, which QCOMPARE needs to match.
        QCOMPARE(telegram->parse(frame(command, parameters)),
                 int(valid ? tr40Telegram::Status_Ok : tr40Telegram::Status_InvalidCommand));
        QCOMPARE(telegram->isValid(), valid);
        QCOMPARE(telegram->command(), command);
        QCOMPARE(telegram->parameters(), parameters);
    }

    void discoverAddresses()
    {
        const auto ip = parsed<tr40Response_Discover_IpPortMask>(28, bytes("03 0A000005 FFFFFF00 0A0000FE"));
        QCOMPARE(ip.address(), QHostAddress(QStringLiteral("10.0.0.5")));
        QCOMPARE(ip.mask(), QHostAddress(QStringLiteral("255.255.255.0")));
        QCOMPARE(ip.gateway(), QHostAddress(QStringLiteral("10.0.0.254")));

        const auto mac = parsed<tr40Response_Discover_MacAddress>(28, bytes("02 001A2B3C4D5E"));
        QCOMPARE(mac.macAddress().toString(), QStringLiteral("00:1A:2B:3C:4D:5E"));
    }

    void discoverTexts()
    {
        // Text ends at the first zero byte: 41 42 00 43 gives "AB", and the 43 after it is
        // ignored.
        QCOMPARE(parsed<tr40Response_Discover_Name>(28, bytes("11 41420043")).text(), QStringLiteral("AB"));
        QCOMPARE(parsed<tr40Response_Discover_Name>(28, bytes("11")).text(), QString());
        // Bytes are decoded as UTF-8, so C3 BC becomes one character. The expected literal is
        // split before the d because a hex escape takes in all hex digits that follow, and d is
        // one.
        QCOMPARE(parsed<tr40Response_Discover_Name>(28, bytes("11 53C3BC64")).text(),
                 QString::fromUtf8("S\xC3\xBC" "d"));

        // Answers that the class rejects still yield their text and p0.
        const auto defaultName = parsed<tr40Response_Discover_Name>(28, bytes("12 44656600"),
                                                                    tr40Telegram::Status_InvalidCommand);
        QCOMPARE(defaultName.text(), QStringLiteral("Def"));
        QCOMPARE(defaultName.parameter0(), 18);
        const auto preset2 = parsed<tr40Response_Discover_PresetName>(28, bytes("22 5A77656900"),
                                                                      tr40Telegram::Status_InvalidCommand);
        QCOMPARE(preset2.text(), QStringLiteral("Zwei"));
        // The preset number is p0 minus 32, so 0x22 = 34 stands for preset 2.
        QCOMPARE(preset2.parameter0() - 32, 2);

        // The password field has a fixed 16 bytes, here six characters padded with ten zeros.
        QCOMPARE(parsed<tr40Response_Discover_Password>(28, bytes("01 736563726574 00000000000000000000")).password(),
                 QStringLiteral("secret"));
        // A full field has no terminating zero, so reading must stop at its end and give all 16
        // characters.
        QCOMPARE(parsed<tr40Response_Discover_Password>(28, QVector<int>{1} + QVector<int>(16, 0x61)).password(),
                 QString(16, QLatin1Char('a')));
        QCOMPARE(parsed<tr40Response_Discover_PresetsCount>(28, bytes("2004")).presetsCount(), 4);
    }

    void discoverVersion()
    {
        // Each number is sent least significant byte first: 01 02 03 04 becomes 0x04030201, and 2A
        // 00 00 00 becomes 42. The values with the top bit set check that the results stay
        // unsigned.
        const auto version = parsed<tr40Response_Discover_Version>(
                28, bytes("13 01020304 FFFFFFFF 2A000000 00000080"));
        QCOMPARE(version.arm(), quint32(0x04030201));
        QCOMPARE(version.fpga(), quint32(4294967295u));
        QCOMPARE(version.nios(), quint32(42));
        QCOMPARE(version.hardware(), quint32(0x80000000u));
    }

    // Little-endian sizes and rates, group by group.
    void discoverVideoFormat()
    {
        // Sizes and rates have their low byte first: 80 07 is 0x0780 = 1920. The rate is in
        // thousandths: 60 EA 00 00 is 0xEA60 = 60000, so 60.0, and 20 EA 00 00 is 59936, so
        // 59.936.
        const auto format = parsed<tr40Response_Discover_VideoFormat>(
                28, bytes("31"
                          "8007 3804 0C 00 60EA0000"   // input 1: 1920 x 1080, 1080p60, 60.0
                          "8007 3804 05 01 20EA0000"   // input 2: 1080i5994, 59.936
                          "000F 7008 18 00 60EA0000"   // output: 3840 x 2160, 2160p60
                          "0000 0000 FF 00 00000000")); // multiviewer: not connected
        QCOMPARE(format.input1Resolution(), QSize(1920, 1080));
        QCOMPARE(format.input1Format(), int(tr40Telegram::VideoFormat_1080p60));
        QCOMPARE(format.input1Mode(), int(tr40Telegram::VideoMode_Progressive));
        QCOMPARE(format.input1Fps(), 60.0);
        QCOMPARE(format.input2Resolution(), QSize(1920, 1080));
        QCOMPARE(format.input2Format(), int(tr40Telegram::VideoFormat_1080i5994));
        QCOMPARE(format.input2Mode(), int(tr40Telegram::VideoMode_Interlace));
        // QCOMPARE compares doubles with a tolerance, so the scaled rate need not equal the
        // literal bit for bit.
        QCOMPARE(format.input2Fps(), 59.936);
        QCOMPARE(format.outputResolution(), QSize(3840, 2160));
        QCOMPARE(format.outputFormat(), int(tr40Telegram::VideoFormat_2160p60));
        QCOMPARE(format.outputFps(), 60.0);
        // Zero width and height give QSize(0, 0), which is not equal to a default QSize(), whose
        // sides are -1.
        QCOMPARE(format.multiviewerResolution(), QSize(0, 0));
        QCOMPARE(format.multiviewerFormat(), int(tr40Telegram::VideoFormat_NotConnected));
        QCOMPARE(format.multiviewerMode(), 0);
        QCOMPARE(format.multiviewerFps(), 0.0);
    }

    void deviceStatusFlags()
    {
        // Every flag gets its own value, three times its index, so a getter that reads the wrong
        // parameter shows up: genlock() must return 9 from index 3. The 99 in front and the four
        // 7s behind are not among the expected values. The total is 1 + 14 + 4 = 19, the exact
        // count the class wants.
        QVector<int> parameters{99};
        for (int flag = 1; flag <= 14; ++flag)
            parameters << flag * 3;
        parameters << 7 << 7 << 7 << 7;
        const auto status = parsed<tr40Response_GetDeviceStatus>(46, parameters);
        const QVector<int> flags{status.inputs(), status.outputs(), status.genlock(), status.multiviewer(),
                                 status.track1Frame1(), status.track1Frame2(), status.track1Frame3(),
                                 status.track1Frame4(), status.track2Frame1(), status.track2Frame2(),
                                 status.track2Frame3(), status.track2Frame4(), status.trackSelect(),
                                 status.temperatureAndFans()};
        // The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(flags, (QVector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42}));
    }

    // Big-endian rectangles, speeds, shifts and fans.
    void bigEndianFields()
    {
        // High byte first, unlike the discover answers: 07 80 is 1920. The edges arrive as left,
        // right, top, bottom.
        const auto frameRectangle = parsed<tr40Response_GetFrameRectangle>(160, bytes("0203 0000 0780 0010 0438"));
        QCOMPARE(frameRectangle.parameter0(), 2);
        QCOMPARE(frameRectangle.parameter1(), 3);
        QCOMPARE(frameRectangle.left(), 0);
        QCOMPARE(frameRectangle.right(), 1920);
        QCOMPARE(frameRectangle.top(), 16);
        QCOMPARE(frameRectangle.bottom(), 1080);

        const auto track = parsed<tr40Response_GetTrackRectangle>(
                161, bytes("0104 0001 0002 0003 0004 0100 0200 0300 FFFF"));
        // Swapped bytes would turn 0x0100 = 256 into 1, and a signed reading would turn FFFF into
        // -1 instead of 65535.
        const QVector<int> edges{track.startLeft(), track.startRight(), track.startTop(), track.startBottom(),
                                 track.endLeft(), track.endRight(), track.endTop(), track.endBottom()};
        QCOMPARE(edges, (QVector<int>{1, 2, 3, 4, 256, 512, 768, 65535}));

        const auto speed = parsed<tr40Response_GetTrackSpeed>(162, bytes("0102 03 F388 1388 05"));
        QCOMPARE(speed.parameter2(), int(tr40Telegram::MovementMode_PingPong));
        QCOMPARE(speed.speed1(), 0xF388); // all 16 bits, unlike the request
        QCOMPARE(speed.speed2(), 5000);
        QCOMPARE(speed.triggers(), 5);
        // Three parameters are enough for a valid answer. Getters for fields beyond the end return
        // 0.
        const auto shortSpeed = parsed<tr40Response_GetTrackSpeed>(162, bytes("010203"));
        QCOMPARE(shortSpeed.speed1(), 0);
        QCOMPARE(shortSpeed.speed2(), 0);
        QCOMPARE(shortSpeed.triggers(), 0);

        const auto shift = parsed<tr40Response_GetGenlockShift>(168, bytes("0102 0304"));
        QCOMPARE(shift.line(), 258);
        QCOMPARE(shift.pixel(), 772);
        QCOMPARE(parsed<tr40Response_GetGenlockShift>(168, bytes("0102")).pixel(), 0);

        // The three temperatures are single bytes, 2D being 45 degrees. The fans are 16-bit values
        // that start at index 4: 0B B8 is 3000.
        const auto sensors = parsed<tr40Response_GetTemperatureAndFanStatus>(43, bytes("2D 28 23 63 0BB8 FFFF"));
        QCOMPARE(sensors.temperatureFpga(), 45);
        QCOMPARE(sensors.temperaturePcb(), 40);
        QCOMPARE(sensors.temperatureLm63(), 35);
        QCOMPARE(sensors.fan1(), 3000);
        QCOMPARE(sensors.fan2(), 65535);
    }

    void inputsStatus()
    {
        // States are passed on as numbers, not reduced to true or false: the final 02 must come
        // back as 2.
        const auto inputs = parsed<tr40Response_GetInputsStatus>(37, bytes("02 01 00 01 00 01 02"));
        QCOMPARE(inputs.parameter0(), 2);
        const QVector<int> states{inputs.sdi1(), inputs.sdi2(), inputs.sdi3(), inputs.sdi4(), inputs.hdmi(),
                                  inputs.displayPort()};
        QCOMPARE(states, (QVector<int>{1, 0, 1, 0, 1, 2}));
    }

    // A discover answer without parameters: every getter reads zeros.
    void shortAnswersReadZeros()
    {
        // parse() replaces the constructed parameters with an empty list, so the getters below
        // have nothing to read, not even p0.
        const QByteArray empty = frame(28, {});
        tr40Response_Discover_IpPortMask ip;
        QCOMPARE(ip.parse(empty), int(tr40Telegram::Status_InvalidCommand));
        QCOMPARE(ip.address(), QHostAddress(QStringLiteral("0.0.0.0")));
        tr40Response_Discover_MacAddress mac;
        mac.parse(empty);
        QCOMPARE(mac.macAddress().toString(), QStringLiteral("00:00:00:00:00:00"));
        tr40Response_Discover_Password password;
        password.parse(empty);
        QCOMPARE(password.password(), QString());
        tr40Response_Discover_Version version;
        version.parse(empty);
        // The last field of the answer lies farthest beyond the end of the empty list. The
        // multiviewer checks below do the same for the video format.
        QCOMPARE(version.hardware(), quint32(0));
        tr40Response_Discover_VideoFormat format;
        format.parse(empty);
        QCOMPARE(format.multiviewerResolution(), QSize(0, 0));
        QCOMPARE(format.multiviewerFps(), 0.0);
    }

    // Arbitrary frames into every answer class: no read outside the data,
    // and only Ok or InvalidCommand for a well-formed frame.
    void arbitraryFrames()
    {
        // The fixed seed gives the same frames on each run, so a failure can be repeated. Adding a
        // class or another draw shifts the data of everything after it.
        QRandomGenerator random(0x1C02);
        for (auto it = answers().cbegin(); it != answers().cend(); ++it) {
            for (int round = 0; round < 300; ++round) {
                QVector<int> parameters;
                // 0 to 69 parameters, which goes past the longest limit in the validity rules, 65
                // for texts.
                const int count = int(random.bounded(70));
                for (int i = 0; i < count; ++i)
                    parameters << int(random.bounded(256));
                const std::unique_ptr<tr40Telegram> telegram = it.value()();
                // The upper bound is excluded, so commands run from 25 to 175, the highest one in
                // the tables. The command is drawn without regard to the class, which is why
                // either status is accepted.
                const int status = telegram->parse(frame(int(random.bounded(25, 176)), parameters));
                // This loop has no data rows, so the message has to name the class that failed.
                QVERIFY2(status == tr40Telegram::Status_Ok || status == tr40Telegram::Status_InvalidCommand,
                         qPrintable(it.key()));
                // The parameters must come back unchanged whichever status was returned.
                QCOMPARE(telegram->parameters(), parameters);
            }
        }
    }
};

// Generates main() with a QCoreApplication, so the test runs without a display. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and its generated
// code needs the full definition.
QTEST_GUILESS_MAIN(tst_tr40Responses)
#include "tst_tr40Responses.moc"
