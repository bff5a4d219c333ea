/*
 * Pins down the exact bytes and trace text that the engine produces for its request methods. Each
 * row pairs a callable with the envelope and the trace line expected from it. The single test
 * function runs the callable twice against a scripted server, so the same request is seen once
 * written directly and once sent from the queue after an accepted answer. Rows with literal hex
 * fix the wire format independently, while the others rely on the envelope helper.
 */
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"

#include "tests/Tarn-Common/support/tr4cScriptedServer.h"
#include "tests/Tarn-Common/support/tr4cTraceTail.h"
#include "tests/Tarn-Common/support/tr4cTestFrames.h"

#include "tests/vekTestWait.h"

#include <QtTest>

#include <functional>

using namespace Vek;

using Request = std::function<void(tr4cManagerProtocolTcp&)>;
// Lets addColumn and QFETCH carry the callable as test data. The macro has to stand at global
// scope, hence before the unnamed namespace.
Q_DECLARE_METATYPE(Request)

namespace {

// fromHex skips characters that are not hex digits, so a row may group its bytes with spaces.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Takes the parameters by value and returns the extended copy. The cast to quint8 keeps bytes from
// 0x80 up positive where char is signed: 0xE9 is added as 233, not -23.
QVector<int> withText(QVector<int> parameters, const QByteArray& rText)
{
    for (char byte : rText)
        parameters.append(quint8(byte));
    return parameters;
}

// The values must be streamed in the order of the columns in request_data. rTrace comes without
// the "request: " prefix, which the test adds.
void add(const char* pRow, const Request& rRequest, const QByteArray& rBytes, const QString& rTrace)
{
    QTest::newRow(pRow) << rRequest << rBytes << rTrace;
}

} // namespace

class tst_tr4cManagerProtocolTcpRequests : public QObject
{
    Q_OBJECT
private slots:
    // Each operation twice: the first is written, the second queued behind
    // it until the answer comes. The server must receive the exact bytes both times, and the trace
    // must show the request line before the engine's line for the same bytes.
    void request_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("trace");

        using E = tr4cManagerProtocolTcp;
        // 70 characters, longer than both string limits tested below (64 and 32).
        const QString name70 = QString(QStringLiteral("ABCDEFGHIJ")).repeated(7);

        // Read requests.
        add("device status", [](E& e) { e.requestGetDeviceStatus(); }, hex("0006AA022E2E"),
            "command[2e] (device status / get)");
        // Read byte by byte: length 0006 counting itself, start byte AA, count 02 for command and
        // checksum, command A7, checksum A7. Without parameters the checksum equals the command.
        add("genlock configuration", [](E& e) { e.requestGetGenlockConfiguration(); }, hex("0006AA02A7A7"),
            "command[a7] (genlock configuration / get)");
        add("genlock status", [](E& e) { e.requestGetGenlockStatus(); }, envelope(41, {}),
            "command[29] (genlock status / get)");
        add("temperature and fan status", [](E& e) { e.requestGetTemperatureAndFanStatus(); }, envelope(43, {}),
            "command[2b] (temperature and fan status / get)");
        add("track select", [](E& e) { e.requestGetTrackSelect(); }, envelope(173, {}),
            "command[ad] (track select / get)");
        add("gpo configuration", [](E& e) { e.requestGetGpoConfiguration(2); }, envelope(172, {2}),
            "command[ac] gpo[2] (gpo configuration / get)");
        add("input configuration", [](E& e) { e.requestGetInputConfiguration(2); }, envelope(154, {2}),
            "command[9a] input[2] (input configuration / get)");
        add("inputs status", [](E& e) { e.requestGetInputsStatus(1); }, envelope(37, {1}),
            "command[25] input[1] (inputs status / get)");
        add("outputs configuration", [](E& e) { e.requestGetOutputsConfiguration(5); }, envelope(155, {5}),
            "command[9b] output[5] (outputs configuration / get)");
        // The checksum adds command and parameters: AF + 01 + 03 = B3. The count byte 04 covers
        // these three bytes and the checksum.
        add("animation status", [](E& e) { e.requestGetAnimationStatus(1, 3); }, hex("0008AA04AF0103B3"),
            "command[af] input[1] frame[3] (animation status / get)");
        add("track rectangle", [](E& e) { e.requestGetTrackRectangle(2, 4); }, envelope(161, {2, 4}),
            "command[a1] input[2] frame[4] (track rectangle / get)");
        add("track speed", [](E& e) { e.requestGetTrackSpeed(1, 2); }, envelope(162, {1, 2}),
            "command[a2] input[1] frame[2] (track speed / get)");
        // The three multiviewer reads share command 164 and differ only in the fixed second
        // parameter: 1 for mode, 2 for output assignment, 3 for sdi output.
        add("multiviewer mode", [](E& e) { e.requestGetMultiviewerMode(2); }, envelope(164, {2, 1}),
            "command[a4] multiviewer[2] mvcommand[1] (multiviewer mode / get)");
        add("multiviewer output assignment", [](E& e) { e.requestGetMultiviewerOutputAssignment(1); },
            envelope(164, {1, 2}), "command[a4] multiviewer[1] mvcommand[2] (multiviewer mode / get)");
        add("multiviewer sdi output", [](E& e) { e.requestGetMultiviewerSdiOutput(2); }, envelope(164, {2, 3}),
            "command[a4] multiviewer[2] mvcommand[3] (multiviewer mode / get)");
        // The caller gives just the input; size, quality and chunk are the engine's own. 960 x 540
        // goes high byte first as 03C0 021C, 74 is 4A and 25 is 19. The sum is 0x16F, of which the
        // checksum keeps 6F.
        add("dump input", [](E& e) { e.requestDumpInput(1); }, hex("000DAA092A0103C0021C4A196F"),
            "command[2a] input[1] size[960x540] quality[74] chunk[25] (dump input / get)");
        add("discover mac address", [](E& e) { e.requestDiscoverMacAddress(); }, envelope(28, {2}),
            "command[1c] parameter[2] (discover / mac address)");
        add("discover ip port mask", [](E& e) { e.requestDiscoverIpPortMask(); }, envelope(28, {3}),
            "command[1c] parameter[3] (discover / ip port mask)");
        // Discover requests trace their parameter in hexadecimal, so 17 appears as 11. Other
        // requests print their parameters in decimal.
        add("discover name", [](E& e) { e.requestDiscoverName(); }, hex("0007AA031C112D"),
            "command[1c] parameter[11] (discover / name)");
        add("discover default name", [](E& e) { e.requestDiscoverDefaultName(); }, envelope(28, {18}),
            "command[1c] parameter[12] (discover / default name)");
        add("discover version", [](E& e) { e.requestDiscoverVersion(); }, envelope(28, {19}),
            "command[1c] parameter[13] (discover / version)");
        // Preset indexes count from 0 and are added to 33 (0x21), so index 3 in the next row asks
        // for parameter 36 (0x24).
        add("discover preset name 0", [](E& e) { e.requestDiscoverPresetName(0); }, hex("0007AA031C213D"),
            "command[1c] parameter[21] (discover / preset name)");
        add("discover preset name 3", [](E& e) { e.requestDiscoverPresetName(3); }, envelope(28, {36}),
            "command[1c] parameter[24] (discover / preset name)");
        // 33 + 20 = 53 (0x35) lies past the preset names, and even past the video format parameter
        // 49. The request is sent all the same, so keeping the index in range is up to the caller.
        add("discover preset name beyond 14 unchecked", [](E& e) { e.requestDiscoverPresetName(20); },
            envelope(28, {53}), "command[1c] parameter[35] (discover / preset name)");
        add("discover video format", [](E& e) { e.requestDiscoverVideoFormat(); }, envelope(28, {49}),
            "command[1c] parameter[31] (discover / video format)");

        // Setting requests.
        add("set input configuration", [](E& e) { e.requestSetInputConfiguration(2, 128); },
            envelope(26, {2, 128}), "command[1a] input[2] type[128] (input configuration / set)");
        add("set outputs configuration", [](E& e) { e.requestSetOutputsConfiguration(3, 12); },
            envelope(27, {3, 12}), "command[1b] output[3] type[12] (outputs configuration / set)");
        // There is no command of its own for this: the level goes out as an outputs configuration
        // with the fixed output 16, and the trace line reads accordingly.
        add("set mapping level", [](E& e) { e.requestSetMappingLevel(2); }, hex("0008AA041B10022D"),
            "command[1b] output[16] type[2] (outputs configuration / set)");
        // A length byte stands between type and text: 11, then 03, then 61 62 63 for "abc".
        add("set string", [](E& e) { e.requestSetString(17, QStringLiteral("abc")); },
            hex("000BAA071D110361626357"), "command[1d] type[17] string[abc] (string / set)");
        // The limit depends on the type: 64 bytes for type 17, 32 for type 33 below. Only the wire
        // is cut, the trace still shows all 70 characters. name70 is captured by value because the
        // callable runs after request_data has returned.
        add("set string, name cut to 64 bytes", [name70](E& e) { e.requestSetString(17, name70); },
            envelope(29, withText({17, 64}, name70.left(64).toLatin1())),
            QStringLiteral("command[1d] type[17] string[%1] (string / set)").arg(name70));
        add("set string, preset name cut to 32 bytes", [name70](E& e) { e.requestSetString(33, name70); },
            envelope(29, withText({33, 32}, name70.left(32).toLatin1())),
            QStringLiteral("command[1d] type[33] string[%1] (string / set)").arg(name70));
        // An empty or null string still sends its length byte, as 0, with no text after it.
        add("set string, empty", [](E& e) { e.requestSetString(17, QString()); }, envelope(29, {17, 0}),
            "command[1d] type[17] string[] (string / set)");
        // The corner points are regrouped as left, right, top, bottom. Right and bottom are the
        // last column and row inside, so 1379 goes out as 0563 and not as 1380.
        add("set track rectangle",
            [](E& e) {
                e.requestSetTrackRectangle(1, 1, QRect(QPoint(100, 200), QPoint(1379, 919)),
                                           QRect(QPoint(0, 0), QPoint(7679, 4319)));
            },
            hex("0018AA1421010100640563 00C80397 0000 1DFF 0000 10DF 5C"),
            "command[21] input[1] frame[1] srect[L: 100, R: 1379, T: 200, B: 919] "
            "erect[L: 0, R: 7679, T: 0, B: 4319] (track rectangle / set)");
        // -1 becomes 65535 and 70000 becomes 70000 - 65536 = 4464 (0x1170). A null QRect has right
        // and bottom at -1, so it gives 0, 65535, 0, 65535. The trace shows the values after this
        // reduction.
        add("set track rectangle, values modulo 65536",
            [](E& e) { e.requestSetTrackRectangle(2, 4, QRect(QPoint(-1, 70000), QPoint(10, 10)), QRect()); },
            envelope(33, {2, 4, 0xFF, 0xFF, 0x00, 0x0A, 0x11, 0x70, 0x00, 0x0A, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF}),
            "command[21] input[2] frame[4] srect[L: 65535, R: 10, T: 4464, B: 10] "
            "erect[L: 0, R: 65535, T: 0, B: 65535] (track rectangle / set)");
        // 0x1234 loses its top four bits and leaves 0x234, which is 564 in the trace. The second
        // speed is not masked this way.
        add("set track speed, first speed cut to 12 bits",
            [](E& e) { e.requestSetTrackSpeed(1, 2, 3, 0x1234, 0x0100, 5); }, hex("000EAA0A22010203023401000564"),
            "command[22] input[1] frame[2] mode[3] speed[564,256] triggers[5] (track speed / set)");
        // 4096 (0x1000) is the first value whose lower 12 bits are all zero, so it is sent as 0.
        // The second speed keeps 16 bits: 70000 turns into 4464.
        add("set track speed, second speed modulo 65536",
            [](E& e) { e.requestSetTrackSpeed(1, 1, 1, 4096, 70000, 0); },
            envelope(34, {1, 1, 1, 0x00, 0x00, 0x11, 0x70, 0}),
            "command[22] input[1] frame[1] mode[1] speed[0,4464] triggers[0] (track speed / set)");
        add("set track reset", [](E& e) { e.requestSetTrackReset(2, 3, 1); }, envelope(35, {2, 3, 1}),
            "command[23] input[2] frame[3] type[1] (track reset / set)");
        add("set multiviewer mode", [](E& e) { e.requestSetMultiviewerMode(1, 4); }, envelope(36, {1, 1, 4}),
            "command[24] multiviewer[1] mvcommand[1] mode[4] (multiviewer mode / set)");
        // The trace of a set request labels the value mode for every sub-command, unlike the
        // answer to a get, which says assignment or sdioutput.
        add("set multiviewer output assignment", [](E& e) { e.requestSetMultiviewerOutputAssignment(2, 1); },
            hex("0009AA052402020129"), "command[24] multiviewer[2] mvcommand[2] mode[1] (multiviewer mode / set)");
        add("set multiviewer sdi output", [](E& e) { e.requestSetMultiviewerSdiOutput(1, 1); },
            envelope(36, {1, 3, 1}), "command[24] multiviewer[1] mvcommand[3] mode[1] (multiviewer mode / set)");
        add("set genlock configuration", [](E& e) { e.requestSetGenlockConfiguration(1, 0); },
            envelope(39, {1, 0}), "command[27] mode[1] termination[0] (genlock configuration / set)");
        add("set gpo configuration", [](E& e) { e.requestSetGpoConfiguration(2, 9); }, envelope(44, {2, 9}),
            "command[2c] gpo[2] triggers[9] (gpo configuration / set)");
        add("set track select", [](E& e) { e.requestSetTrackSelect(1, 4, 2); }, envelope(45, {1, 4, 2}),
            "command[2d] input[1] frame[4] type[2] (track select / set)");
        add("set animation status", [](E& e) { e.requestSetAnimationStatus(2, 1, 1); }, envelope(47, {2, 1, 1}),
            "command[2f] input[2] frame[1] status [1] (animation status / set)");
        // Load and save share command 25 and differ in the first parameter: 2 loads, 1 saves.
        // Swapping them would overwrite a preset instead of recalling it.
        add("preset load", [](E& e) { e.requestPresetLoad(1); }, hex("0008AA041902011C"),
            "command[19] slot[1] (preset / load)");
        add("preset save", [](E& e) { e.requestPresetSave(4); }, hex("0008AA041901041E"),
            "command[19] slot[4] (preset / save)");

        // Values wider than their byte: the wire keeps the low 8 bits, the
        // engine checks no range.
        add("input beyond a byte, trace shows it whole", [](E& e) { e.requestGetInputConfiguration(300); },
            envelope(154, {300 & 0xFF}), "command[9a] input[300] (input configuration / get)");
        // 300 & 0xFF is 44, which is what the device receives, while the trace still says 300.
        // Trace and wire can thus differ for values that do not fit.
        add("setting beyond a byte, trace shows it whole", [](E& e) { e.requestSetGpoConfiguration(2, 300); },
            envelope(44, {2, 300 & 0xFF}), "command[2c] gpo[2] triggers[300] (gpo configuration / set)");
        // 261 is 0x105, so slot 5 is sent. Here the value is reduced before tracing, so the trace
        // agrees with the wire.
        add("preset slot beyond a byte, trace shows the low byte", [](E& e) { e.requestPresetLoad(261); },
            envelope(25, {2, 5}), "command[19] slot[5] (preset / load)");
    }
    void request()
    {
        QFETCH(Request, request);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, trace);

        tr4cScriptedServer server;
        QVERIFY(server.isListening());
        tr4cManagerProtocolTcp engine;
        // An output change holds its caller for the freeze interval, as the simulator test
        // measures. Zero spares the rows that send one this wait.
        engine.setFreezeInterval(0);
        engine.setRawInterval(20);
        QVERIFY(engine.createSocket());
        engine.connectToHost(server.address(), server.port());
        VEK_TRY_VERIFY(server.isPeerConnected());
        // Both ends must see the connection before the first request, so that it is written
        // directly and not affected by a connection still being set up.
        VEK_TRY_COMPARE(engine.state(), QAbstractSocket::ConnectedState);

        tr4cTraceTail tail;
        request(engine);
        request(engine);
        // The first copy is checked before any answer is sent. The accepted answer then ends the
        // exchange and lets the second copy go.
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        // Both sides are compared as hex text, so a failure prints bytes in the same form as the
        // rows.
        QCOMPARE(server.envelopes().at(0).toHex(), bytes.toHex());
        server.send(tr4cScriptedServer::accepted());
        VEK_TRY_COMPARE(server.envelopes().size(), 2);
        QCOMPARE(server.envelopes().at(1).toHex(), bytes.toHex());

        // Lines for incoming data are dropped, and the rest must match in full and in order, so an
        // extra write or buffer line fails the row.
        QStringList lines;
        for (const QString& line : tail.lines()) {
            // What came back is not the request's business.
            if (!line.startsWith(QLatin1String("read: ")) && !line.startsWith(QLatin1String("answer: ")))
                lines.append(line);
        }
        // Five lines are expected: request and write for the first copy, then request, buffer and
        // write for the second. The request is traced when the method is called, even if its bytes
        // have to wait.
        const QString requestLine = QStringLiteral("request: ") + trace;
        const QString data = QString::fromLatin1(bytes.toHex());
        // The queued copy is written when the answer releases it.
        QCOMPARE(lines, QStringList() << requestLine << QStringLiteral("write: ") + data << requestLine
                                      << QStringLiteral("buffer: ") + data << QStringLiteral("write: ") + data);
    }
};

QTEST_GUILESS_MAIN(tst_tr4cManagerProtocolTcpRequests)
#include "tst_tr4cManagerProtocolTcpRequests.moc"
