/*
 * Checks the lookups that turn telegram codes into application values and back, using Qt Test's
 * data-driven tests. Data slots fill tables of inputs and expected results, and the slot of the
 * same name without the suffix runs once per row. The video format tables are checked column by
 * column in one direction and by a round trip in the other. The remaining lookups share two
 * generic bodies, one per direction, which receive the function under test as table data. No state
 * passes from one test to another.
 */
#include "Tarn-40/utils/tr40UtilsTelegramValues.h"

#include <QtTest>

#include <functional>

// Test columns travel through Qt's meta-type system, which has to know this type before addColumn
// and QFETCH can use it. The macro belongs at global scope, ahead of that first use.
Q_DECLARE_METATYPE(std::function<int(int)>)

using namespace Vek;

using V = tr40UtilsTelegramValues;
using T = tr40Telegram;
using A = tr4cTypes;

// Qt Test finds the tests as private slots and pairs a data slot with its test purely by the _data
// suffix, so rename both together.
class tst_tr40UtilsTelegramValues : public QObject
{
    Q_OBJECT
private slots:
    // Every video format code with what each of its five tables gives.
    void videoFormat_data()
    {
        // Values streamed into a row must follow this column order and have exactly these types.
        // The enum results are therefore held as int and cast in the test body.
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("led");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("scan");

        // An invalid size, distinct from 0 x 0, is expected where a code has no fixed picture
        // size.
        const QSize none(-1, -1);
        const QSize sd576(720, 576);
        const QSize sd480(720, 480);
        const QSize hd(1920, 1080);
        const QSize hd720(1280, 720);
        const QSize uhd(3840, 2160);
        // Stored as int because the scan column is int; streaming the enum itself would not match
        // the column type.
        const int P = T::VideoMode_Progressive;
        const int I = T::VideoMode_Interlace;
        // clang-format off
        QTest::newRow("no signal")     << 0   << 0.0   << none  << 0 << 18 << P;
        QTest::newRow("custom")        << 1   << 0.0   << none  << 1 << 18 << P;
        // Code 2 must give 50.0, 720 x 576, LED 1, output 0 and interlaced. From here to code 16
        // the output number is the code minus 2.
        QTest::newRow("PAL")           << 2   << 50.0  << sd576 << 1 << 0  << I;
        QTest::newRow("NTSC")          << 3   << 59.94 << sd480 << 1 << 1  << I;
        // Interlaced formats expect the full number from the name, 50.0 here and not 25.0. The LED
        // value also depends on the scan: 6 for 1080 interlaced, 3 for 1080 progressive.
        QTest::newRow("1080i50")       << 4   << 50.0  << hd    << 6 << 2  << I;
        QTest::newRow("1080i59.94")    << 5   << 59.94 << hd    << 6 << 3  << I;
        QTest::newRow("1080i60")       << 6   << 60.0  << hd    << 6 << 4  << I;
        QTest::newRow("720p50")        << 7   << 50.0  << hd720 << 2 << 5  << P;
        QTest::newRow("720p59.94")     << 8   << 59.94 << hd720 << 2 << 6  << P;
        QTest::newRow("720p60")        << 9   << 60.0  << hd720 << 2 << 7  << P;
        QTest::newRow("1080p50")       << 10  << 50.0  << hd    << 3 << 8  << P;
        QTest::newRow("1080p59.94")    << 11  << 59.94 << hd    << 3 << 9  << P;
        QTest::newRow("1080p60")       << 12  << 60.0  << hd    << 3 << 10 << P;
        QTest::newRow("1080p24")       << 13  << 24.0  << hd    << 3 << 11 << P;
        QTest::newRow("1080p25")       << 14  << 25.0  << hd    << 3 << 12 << P;
        QTest::newRow("1080p29.97")    << 15  << 29.97 << hd    << 3 << 13 << P;
        QTest::newRow("1080p30")       << 16  << 30.0  << hd    << 3 << 14 << P;
        // The output numbers jump here: codes 17 to 24 give the code plus 2, so 17 gives 19.
        // Output 18 is already taken by the formats without a picture.
        QTest::newRow("2160p23.98")    << 17  << 23.98 << uhd   << 5 << 19 << P;
        QTest::newRow("2160p24")       << 18  << 24.0  << uhd   << 5 << 20 << P;
        QTest::newRow("2160p25")       << 19  << 25.0  << uhd   << 5 << 21 << P;
        QTest::newRow("2160p29.97")    << 20  << 29.97 << uhd   << 5 << 22 << P;
        QTest::newRow("2160p30")       << 21  << 30.0  << uhd   << 5 << 23 << P;
        QTest::newRow("2160p50")       << 22  << 50.0  << uhd   << 5 << 24 << P;
        QTest::newRow("2160p59.94")    << 23  << 59.94 << uhd   << 5 << 25 << P;
        QTest::newRow("2160p60")       << 24  << 60.0  << uhd   << 5 << 26 << P;
        // Codes 25 to 27 fill the gap at outputs 15 to 17. This row equals code 3 in everything
        // but the output, 15 instead of 1, so only that column tells the two apart.
        QTest::newRow("NTSC 480")      << 25  << 59.94 << sd480 << 1 << 15 << I;
        QTest::newRow("PAL 16:9")      << 26  << 50.0  << sd576 << 1 << 16 << I;
        QTest::newRow("NTSC 16:9")     << 27  << 59.94 << sd480 << 1 << 17 << I;
        QTest::newRow("not connected") << 255 << 0.0   << none  << 0 << 18 << P;
        // Outside the table: each table's default; the output format is
        // the one that sets no output.
        QTest::newRow("unknown 28")    << 28  << 0.0   << none  << 0 << 18 << P;
        // The last value before 255, which shows that the codes between the table's end and "not
        // connected" get the defaults too.
        QTest::newRow("unknown 254")   << 254 << 0.0   << none  << 0 << 18 << P;
        QTest::newRow("negative")      << -1  << 0.0   << none  << 0 << 18 << P;
        // clang-format on
    }
    void videoFormat()
    {
        QFETCH(int, format);
        QFETCH(double, rate);
        QFETCH(QSize, size);
        QFETCH(int, led);
        QFETCH(int, output);
        QFETCH(int, scan);
        // The cast lets rows carry numbers that have no enumerator, such as 28 or -1.
        const T::VideoFormat code = T::VideoFormat(format);
        // The nearest double to the decimal rate, exactly.
        QCOMPARE(V::videoFormatFrameRate(code), rate);
        QCOMPARE(V::videoFormatSize(code), size);
        // QCOMPARE wants the same type on both sides, hence the int casts. It leaves the function
        // on the first mismatch, so later columns of that row go unchecked while the other rows
        // still run.
        QCOMPARE(int(V::videoFormatLedColor(code)), led);
        QCOMPARE(int(V::videoFormatOutputFormat(code)), output);
        QCOMPARE(int(V::videoFormatScanMode(code)), scan);
    }

    // Each output format comes from exactly one video format, the 2160p
    // ones too; the default format from the smallest of its codes, anything
    // else from "not connected".
    void videoFormatReverse()
    {
        for (int format = 0; format < 128; ++format) {
            // Round trip: output 19 should give key 17, which the forward table turns back into
            // 19. Past the last output this cannot work, because "not connected" itself maps to
            // 18, so the key is compared directly there.
            const T::VideoFormat key = V::videoFormatKey(A::OutputFormat(format));
            if (format <= A::OutputFormat_2160p60)
                QCOMPARE(int(V::videoFormatOutputFormat(key)), format);
            else
                QCOMPARE(key, T::VideoFormat_NotConnected);
        }
        // The loop would still pass if both directions shared the same wrong pairing; these fixed
        // pairs do not depend on the forward table.
        QCOMPARE(V::videoFormatKey(A::OutputFormat_2160p2398), T::VideoFormat_2160p2398);
        QCOMPARE(V::videoFormatKey(A::OutputFormat_2160p30), T::VideoFormat_2160p30);
        QCOMPARE(V::videoFormatKey(A::OutputFormat_2160p60), T::VideoFormat_2160p60);
        QCOMPARE(V::videoFormatKey(A::OutputFormat_Pal), T::VideoFormat_Pal);
        QCOMPARE(V::videoFormatKey(A::OutputFormat_1080p50), T::VideoFormat_1080p50);
        QCOMPARE(V::videoFormatKey(A::OutputFormat_Ntsc169), T::VideoFormat_Ntsc169);
        // Codes 0, 1 and 255 all give output 18, so the round trip accepts any of them. Only this
        // line pins the choice to the smallest, 0.
        QCOMPARE(V::videoFormatKey(A::OutputFormat_Default), T::VideoFormat_NoSignal);
        // 27 is the first number past the table, and -1 covers the negative side that the loop
        // never reaches.
        QCOMPARE(V::videoFormatKey(A::OutputFormat(27)), T::VideoFormat_NotConnected);
        QCOMPARE(V::videoFormatKey(A::OutputFormat(-1)), T::VideoFormat_NotConnected);
    }

    // Telegram value to application value, the rows and what lies outside.
    void forward_data()
    {
        // The lookups take and return different enum types. Wrapping each as int to int lets one
        // test body run them all.
        QTest::addColumn<std::function<int(int)>>("lookup");
        QTest::addColumn<QList<int>>("telegram");
        // Matched with the telegram list by position, so both lists of a row need the same length.
        QTest::addColumn<QList<int>>("application");

        using L = std::function<int(int)>;
        // The typed parameters turn the lambdas and brace lists into the exact column types, which
        // the streaming operator could not deduce by itself.
        const auto row = [](const char* pName, L lookup, QList<int> telegram, QList<int> application) {
            QTest::newRow(pName) << lookup << telegram << application;
        };
        // Here -1 marks an unknown index, so it cannot be mistaken for the first frame, which is
        // 0.
        row("frame index: 1..4 to 0..3, else -1", [](int v) { return V::frameIndex(T::FrameIndex(v)); },
            {1, 2, 3, 4, 0, 5, -1}, {0, 1, 2, 3, -1, -1, -1});
        row("input index: 1..2 to 0..1, else -1", [](int v) { return V::inputIndex(T::InputIndex(v)); },
            {1, 2, 0, 3}, {0, 1, -1, -1});
        row("multiviewer index: 1..2 to 0..1, else -1",
            [](int v) { return V::multiviewerIndex(T::MultiviewerIndex(v)); }, {1, 2, 0, 3}, {0, 1, -1, -1});
        // The numbers are not a plain shift: 4 gives 3, 5 gives 0 and 16 gives 4. Since 0 is both
        // quad SDI and the fallback, a result of 0 does not show which of them applied.
        row("input type: SDI, HDMI, DisplayPort, quad SDI, other input; VGA, automatic, unknown to 4 x SDI",
            [](int v) { return int(V::inputType(T::InputType(v))); }, {1, 2, 4, 5, 16, 3, 128, 0, 6},
            {1, 2, 3, 0, 4, 0, 0, 0, 0});
        // Unlike the index lookups, an unknown value falls back to 0, the same result as for
        // start.
        row("frame type: start and end, else 0", [](int v) { return V::frameType(T::FrameType(v)); },
            {1, 2, 0, 3}, {0, 1, 0, 0});
        row("animation status: same numbers, else stop",
            [](int v) { return int(V::animationStatus(T::AnimationStatus(v))); }, {0, 1, 2, 3, 9}, {0, 1, 2, 0, 0});
        row("movement mode: 1..6 to 0..5, else single",
            [](int v) { return int(V::movementMode(T::MovementMode(v))); }, {1, 2, 3, 4, 5, 6, 0, 7},
            {0, 1, 2, 3, 4, 5, 0, 0});
        // The fallback differs by direction: an unknown telegram value gives 3 here, while an
        // unknown application value gives telegram value 1 in the reverse test.
        row("multiviewer mode: 1..4 to preview, animation, quad, full; else full",
            [](int v) { return int(V::multiviewerMode(T::MultiviewerMode(v))); }, {1, 2, 3, 4, 0, 5, 9},
            {0, 1, 2, 3, 3, 3, 3});
        row("multiviewer output assignment: 1..2 to 0..1, else 0",
            [](int v) { return V::multiviewerOutputAssignment(T::MultiviewerOutputAssignment(v)); }, {1, 2, 0, 3},
            {0, 1, 0, 0});
        // Only the exact value 1 counts as on; 2 must give off, so a plain non-zero test would
        // fail this row and the similar ones below.
        row("genlock lock: 1 on, else off", [](int v) { return int(V::genlockLock(T::GenlockLock(v))); },
            {0, 1, 2}, {0, 1, 0});
        row("genlock mode: 1 on, else off", [](int v) { return int(V::genlockMode(T::GenlockMode(v))); },
            {0, 1, 2}, {0, 1, 0});
        row("genlock signal: 1 on, else off", [](int v) { return int(V::genlockSignal(T::GenlockSignal(v))); },
            {0, 1, 2}, {0, 1, 0});
        row("genlock termination: 1 on, else off",
            [](int v) { return int(V::genlockTermination(T::GenlockTermination(v))); }, {0, 1, 255}, {0, 1, 0});
        row("multiviewer SDI output: 1 on, else off",
            [](int v) { return int(V::multiviewerSdiOutput(T::MultiviewerSdiOutput(v))); }, {0, 1, 2}, {0, 1, 0});
    }
    void forward()
    {
        QFETCH(std::function<int(int)>, lookup);
        QFETCH(QList<int>, telegram);
        QFETCH(QList<int>, application);
        // Collecting all results first lets a single comparison cover both the values and their
        // number.
        QList<int> results;
        for (int value : telegram)
            results.append(lookup(value));
        QCOMPARE(results, application);
    }

    // Application value to telegram value; a value no row holds gives the
    // lookup's own default.
    void reverse_data()
    {
        // Input and expected columns swap roles compared with the forward table: the application
        // values are now what goes into the lookup.
        QTest::addColumn<std::function<int(int)>>("lookup");
        QTest::addColumn<QList<int>>("application");
        QTest::addColumn<QList<int>>("telegram");

        using L = std::function<int(int)>;
        const auto row = [](const char* pName, L lookup, QList<int> application, QList<int> telegram) {
            QTest::newRow(pName) << lookup << application << telegram;
        };
        // The unknown marker does not survive a round trip: telegram value 5 becomes -1, and -1
        // becomes 1, the first frame.
        row("frame index: 0..3 to 1..4, else 1", [](int v) { return int(V::frameIndexKey(v)); },
            {0, 1, 2, 3, 7, -1}, {1, 2, 3, 4, 1, 1});
        row("input index: 0..1 to 1..2, else 1", [](int v) { return int(V::inputIndexKey(v)); }, {0, 1, 2, -1},
            {1, 2, 1, 1});
        row("multiviewer index: 0..1 to 1..2, else 1", [](int v) { return int(V::multiviewerIndexKey(v)); },
            {0, 1, 2}, {1, 2, 1});
        // The fallback 0 is not the telegram value of any of the five types, so it stays
        // distinguishable. Types that collapsed on the way in do not come back: 3 reads as 0, and
        // 0 is sent as 5.
        row("input type: the five types to their telegram values, else 0 (nothing to send)",
            [](int v) { return int(V::inputTypeKey(A::InputType(v))); }, {0, 1, 2, 3, 4, 5, -1},
            {5, 1, 2, 4, 16, 0, 0});
        row("frame type: 0..1 to start and end, else start", [](int v) { return int(V::frameTypeKey(v)); },
            {0, 1, 2}, {1, 2, 1});
        row("animation status: same numbers, else stop",
            [](int v) { return int(V::animationStatusKey(A::AnimationStatus(v))); }, {0, 1, 2, 5}, {0, 1, 2, 0});
        row("movement mode: 0..5 to 1..6, else single",
            [](int v) { return int(V::movementModeKey(A::AnimationMode(v))); }, {0, 1, 2, 3, 4, 5, 6},
            {1, 2, 3, 4, 5, 6, 1});
        row("multiviewer mode: 0..3 to 1..4, else full preview",
            [](int v) { return int(V::multiviewerModeKey(A::MultiviewerMode(v))); }, {0, 1, 2, 3, 9},
            {1, 2, 3, 4, 1});
        row("multiviewer output assignment: 0..1 to 1..2, else 1",
            [](int v) { return int(V::multiviewerOutputAssignmentKey(v)); }, {0, 1, 2}, {1, 2, 1});
        // These lookups take a bool, so the wrapper converts the int first and there is no
        // out-of-range input to list.
        row("genlock mode: false 0, true 1", [](int v) { return int(V::genlockModeKey(v != 0)); }, {0, 1}, {0, 1});
        row("genlock termination: false 0, true 1", [](int v) { return int(V::genlockTerminationKey(v != 0)); },
            {0, 1}, {0, 1});
        row("multiviewer SDI output: false 0, true 1", [](int v) { return int(V::multiviewerSdiOutputKey(v != 0)); },
            {0, 1}, {0, 1});
    }
    void reverse()
    {
        QFETCH(std::function<int(int)>, lookup);
        QFETCH(QList<int>, application);
        QFETCH(QList<int>, telegram);
        QList<int> results;
        for (int value : application)
            results.append(lookup(value));
        QCOMPARE(results, telegram);
    }
};


// The guiless main creates a core application only, so the test runs without a display. The moc
// include after it is needed because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_tr40UtilsTelegramValues)
#include "tst_tr40UtilsTelegramValues.moc"
