/*
 * Checks how the TCP protocol engine treats what a device sends back: the text it traces for a
 * decoded answer, the hook it calls, and how an answer releases the next queued telegram. The
 * dispatch and incompleteOrBroken tests hand bytes straight to processAnswer and need no socket.
 * The other two connect to a scripted server, because a telegram can only be released from the
 * queue in a real exchange. A recording subclass notes hook calls that the trace would not show,
 * and a trace tail supplies the lines to compare.
 */
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"

#include "tests/Tarn-Common/support/tr4cScriptedServer.h"
#include "tests/Tarn-Common/support/tr4cTraceTail.h"
#include "tests/Tarn-Common/support/tr4cTestFrames.h"

#include "tests/vekTestWait.h"

#include <QtTest>

using namespace Vek;

namespace {

// width, height, format, mode, rate in thousandths.
QVector<int> videoBlock(int iWidth, int iHeight, int iFormat, int iMode, quint32 iRate)
{
    // Width and height go low byte first, so 1920 (0x0780) becomes 0x80, 0x07. The rate keeps its
    // thousandths: 59940 stands for 59.94.
    return QVector<int>{iWidth & 0xFF, iWidth >> 8, iHeight & 0xFF, iHeight >> 8, iFormat, iMode} + le32(iRate);
}

// Records the hooks that write no trace line of their own.
class RecordingEngine : public tr4cManagerProtocolTcp
{
public:
    // Hands on to the base after recording, so the normal handling still runs. The dispatch row
    // for this answer expects no trace line from it.
    void answerGetDeviceStatus(const QByteArray& rAnswer) override
    {
        m_calls.append(QStringLiteral("device status"));
        tr4cManagerProtocolTcp::answerGetDeviceStatus(rAnswer);
    }
    // Only records, without calling the base. rPackage is the request that was answered, not the
    // answer itself; acceptedAndError compares it with the bytes the server received.
    void answerAccepted(const QByteArray& rPackage) override
    {
        m_calls.append(QStringLiteral("accepted"));
        m_packages.append(rPackage);
    }
    void answerError(const QByteArray& rPackage) override
    {
        m_calls.append(QStringLiteral("error"));
        m_packages.append(rPackage);
    }

    // A device status adds to m_calls but not to m_packages, so the two lists do not always share
    // their indexes.
    QStringList m_calls;
    QList<QByteArray> m_packages;
};

} // namespace

// Each row builds its own engine, and its own server where one is needed, so no queue, connection
// or recorded call carries over to the next.
class tst_tr4cManagerProtocolTcpAnswers : public QObject
{
    Q_OBJECT
private slots:
    // One answer of every command (and of each discover parameter and
    // multiviewer sub-command), and the answer line it leaves: the command
    // in hexadecimal without leading zeros, every other number decimal.
    void dispatch_data()
    {
        // Names and types must match the QFETCH lines in dispatch. An empty list is a claim too:
        // nothing traced, or nothing recorded.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("calls");

        // pLine comes without the "answer: " prefix. Null leaves the list empty, and since
        // dispatch compares the whole trace, a stray line then fails the row.
        const auto row = [](const char* pName, int iCommand, const QVector<int>& rParameters, const char* pLine,
                            const QStringList& rCalls = QStringList()) {
            QStringList lines;
            if (pLine)
                lines << QStringLiteral("answer: ") + QString::fromUtf8(pLine);
            QTest::newRow(pName) << envelope(iCommand, rParameters) << lines << rCalls;
        };

        // With command 28 the first parameter says what kind of answer follows, and so decides the
        // fields and the text in the brackets.
        row("discover password", 28, text({1}, "abcd", 17), "command[1c] password[abcd] (discover / password)");
        row("discover mac address", 28, {2, 0x02, 0x54, 0x34, 0x30, 0x0A, 0xFF},
            "command[1c] mac[02:54:34:30:0A:FF] (discover / mac address)");
        row("discover ip port mask", 28, {3, 192, 168, 1, 150, 255, 255, 255, 0, 192, 168, 1, 1},
            "command[1c] address[192.168.1.150] mask[255.255.255.0] gateway[192.168.1.1] (discover / ip port mask)");
        row("discover name", 28, text({17}, "Stage left"), "command[1c] name[Stage left] (discover / name)");
        row("discover default name", 28, text({18}, "Tarn-40-0002"),
            "command[1c] name[Tarn-40-0002] (discover / default name)");
        // The four version words are traced as plain decimal numbers: 0x00030107 is 3 * 65536 +
        // 263 = 196871.
        row("discover version", 28, QVector<int>{19} + le32(0x00030107) + le32(0x20240611) + le32(65541) + le32(11),
            "command[1c] arm[196871] fpga[539231761] nios[65541] hardware[11] (discover / version)");
        row("discover presets count", 28, {32, 4}, "command[1c] count[4] (discover / presets count)");
        // Parameters 33 to 47 carry preset names. The rows take both ends and one between, so a
        // range that is off by one shows up. The trace prints the parameter, not the slot: name 8
        // appears as preset[40].
        row("discover preset name 1", 28, text({33}, "Wide"),
            "command[1c] preset[33] name[Wide] (discover / preset name)");
        row("discover preset name 8", 28, text({40}, "Close"),
            "command[1c] preset[40] name[Close] (discover / preset name)");
        row("discover preset name 15", 28, text({47}, "Last"),
            "command[1c] preset[47] name[Last] (discover / preset name)");
        // Four blocks follow each other: input 1, input 2, output, multiviewer. Rates are divided
        // by 1000 and cut to six significant digits, so 59936 gives 59.936 while 1000001
        // (1000.001) prints as 1000.
        row("discover video format", 28,
            QVector<int>{49} + videoBlock(1920, 1080, 10, 0, 50000) + videoBlock(1280, 720, 8, 0, 59940)
                    + videoBlock(1920, 1080, 4, 1, 59936) + videoBlock(3840, 2160, 17, 0, 1000001),
            "command[1c] in1res[1920 x 1080] in1format[10] in1mode[0] in1fps[50] "
            "in2res[1280 x 720] in2format[8] in2mode[0] in2fps[59.94] "
            "outres[1920 x 1080] outformat[4] outmode[1] outfps[59.936] "
            "mvres[3840 x 2160] mvformat[17] mvmode[0] mvfps[1000] (discover / video format)");
        row("animation status", 175, {1, 2, 1}, "command[af] input[1] track[2] status[1] (animation status / get)");
        row("device status", 46, QVector<int>(19, 1), nullptr, {QStringLiteral("device status")});
        // A rectangle travels as left, right, top, bottom, not as corner points or sizes. Both
        // edges belong to it: 2880 to 4799 is 1920 columns.
        row("frame rectangle", 160, QVector<int>{1, 2} + be16(2880) + be16(4799) + be16(1620) + be16(2699),
            "command[a0] input[1] frame[2] rect[L: 2880, R: 4799, T: 1620, B: 2699] (frame rectangle / get)");
        row("genlock configuration", 167, {1, 0}, "command[a7] mode[1] termination[0] (genlock configuration / get)");
        row("genlock status", 41, {1, 1, 10}, "command[29] signal[1] lock[1] format[10] (genlock status / get)");
        row("gpo configuration", 172, {2, 5}, "command[ac] gpo[2] triggers[5] (gpo configuration / get)");
        row("input configuration", 154, {2, 2}, "command[9a] input[2] type[2] (input configuration / get)");
        row("inputs status", 37, {1, 1, 0, 0, 0, 1, 255},
            "command[25] input[1] sdi1[1] sdi2[0] sdi3[0] sdi4[0] hdmi[1] dp[255] (inputs status / get)");
        // The second parameter is the sub-command and names the third field in the trace: 1 gives
        // mode, 2 assignment, 3 sdioutput.
        row("multiviewer mode", 164, {2, 1, 3},
            "command[a4] multiviewer[2] mvcommand[1] mode[3] (multiviewer mode / get)");
        row("multiviewer output assignment", 164, {1, 2, 2},
            "command[a4] multiviewer[1] mvcommand[2] assignment[2] (multiviewer mode / get)");
        row("multiviewer sdi output", 164, {1, 3, 1},
            "command[a4] multiviewer[1] mvcommand[3] sdioutput[1] (multiviewer mode / get)");
        row("outputs configuration", 155, {3, 10}, "command[9b] output[3] type[10] (outputs configuration / get)");
        // The spelling is the trace's own.
        row("temperature and fans", 43, QVector<int>{45, 38, 40, 99} + be16(3000) + be16(3100),
            "command[2b] tempfpga[45] temppcb[38] templm63[40] fan1[3000] fan2[3100] "
            "(temperatur and fan status / get)");
        // The four values of the second rectangle all differ, so two swapped edges would be
        // noticed; in the first one left and top are both 0.
        row("track rectangle", 161,
            QVector<int>{2, 4} + be16(0) + be16(1919) + be16(0) + be16(1079) + be16(5760) + be16(7679) + be16(3240)
                    + be16(4319),
            "command[a1] input[2] frame[4] srect[L: 0, R: 1919, T: 0, B: 1079] "
            "erect[L: 5760, R: 7679, T: 3240, B: 4319] (track rectangle / get)");
        row("track select", 173, {2, 3, 1}, "command[ad] input[2] frame[3] type[1] (track select / get)");
        // 65535 must not come out as -1: the speeds are read as unsigned 16-bit values.
        row("track speed", 162, QVector<int>{1, 2, 3} + be16(300) + be16(65535) + QVector<int>{9},
            "command[a2] input[1] frame[2] mode[3] speed[300,65535] triggers[9] (track speed / get)");

        // Answers that a class holds not valid are traced with what arrived.
        row("short inputs status", 37, {2, 1}, "command[25] input[2] sdi1[1] sdi2[0] sdi3[0] sdi4[0] hdmi[0] dp[0] "
                                                "(inputs status / get)");

        // Consumed without a handler.
        row("frame colour", 166, {1, 1, 0, 0, 255}, nullptr);
        row("genlock shift", 168, {0, 5, 0, 7}, nullptr);
        row("a setting command", 33, QVector<int>(18, 0), nullptr);
        // 20 comes right after the version parameter 19, and 48 lies between the last preset name
        // (47) and the video format (49), so both probe the edges of the handled ranges.
        row("discover parameter 20", 28, {20, 1, 2}, nullptr);
        row("discover parameter 48", 28, {48, 1}, nullptr);
        row("discover without parameter", 28, {}, nullptr);
        // 4 is the first sub-command past the three handled ones. In the next row the sub-command
        // itself is absent, and the answer must still be consumed quietly.
        row("multiviewer sub-command 4", 164, {1, 4, 1}, nullptr);
        row("multiviewer with one parameter", 164, {1}, nullptr);
    }
    void dispatch()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, calls);

        RecordingEngine engine;
        tr4cTraceTail trace;
        // The engine works on a copy so that the original is left to compare with: a dispatched
        // answer returns 0 and its bytes stay in the buffer unchanged.
        QByteArray buffer = answer;
        QCOMPARE(engine.processAnswer(buffer), 0);
        QCOMPARE(buffer, answer);
        QCOMPARE(trace.lines(), lines);
        QCOMPARE(engine.m_calls, calls);
    }

    // Nothing is dispatched before the whole envelope is there; a whole
    // envelope whose frame does not parse is consumed without a trace.
    void incompleteOrBroken_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<int>("result");

        // The whole envelope has 25 bytes: two for the length, which counts itself, then start
        // byte, count byte, command, 19 parameters and checksum. Each cut below leaves fewer than
        // announced, or only half the length, and must give -2.
        const QByteArray status = envelope(46, QVector<int>(19, 1));
        QTest::newRow("length bytes only") << status.left(2) << -2;
        QTest::newRow("one byte") << status.left(1) << -2;
        QTest::newRow("one byte short") << status.left(status.size() - 1) << -2;
        QByteArray checksum = status;
        // The checksum is the low byte of the sum of command and parameters, here 46 + 19 = 65.
        // Raising it to 66 breaks the frame while the length still fits.
        checksum[checksum.size() - 1] = char(checksum.at(checksum.size() - 1) + 1);
        QTest::newRow("checksum wrong") << checksum << 0;
        // The length of 6 is met, but the frame opens with 0x11 where 0xAA is expected.
        QTest::newRow("no start byte") << QByteArray::fromHex("00061122332e") << 0;
        QTest::newRow("unknown command") << envelope(3, {1}) << 0;
        // The length counts its own two bytes, so 2 announces a whole envelope with no frame in
        // it.
        QTest::newRow("empty envelope") << QByteArray::fromHex("0002") << 0;
    }
    void incompleteOrBroken()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(int, result);

        RecordingEngine engine;
        tr4cTraceTail trace;
        QByteArray copy = buffer;
        QCOMPARE(engine.processAnswer(copy), result);
        QVERIFY(trace.lines().isEmpty());
        QVERIFY(engine.m_calls.isEmpty());
    }

    // Accepted and error answers are traced and handed on with the
    // telegram in flight; each completes its exchange.
    void acceptedAndError_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("call");
        QTest::newRow("accepted") << envelope(128, {}) << "answer: command[80] (accepted)" << "accepted";
        QTest::newRow("error") << envelope(64, {}) << "answer: command[40] (error)" << "error";
    }
    void acceptedAndError()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, line);
        QFETCH(QString, call);

        tr4cScriptedServer server;
        QVERIFY(server.isListening());
        RecordingEngine engine;
        QVERIFY(engine.createSocket());
        engine.connectToHost(server.address(), server.port());
        VEK_TRY_VERIFY(server.isPeerConnected());
        VEK_TRY_COMPARE(engine.state(), QAbstractSocket::ConnectedState);

        tr4cTraceTail trace;
        // This telegram is written and stays in flight, so the next one has to wait in the queue.
        // The arrival of the second at the server is what proves that the exchange ended.
        engine.requestSetGenlockConfiguration(1, 0);
        engine.requestGetTrackSelect();
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        server.send(answer);
        // The answer released the queued telegram.
        VEK_TRY_COMPARE(server.envelopes().size(), 2);
        QCOMPARE(engine.m_calls, QStringList{call});
        // The hook gets the genlock request as it was written, length bytes included.
        QCOMPARE(engine.m_packages, QList<QByteArray>{server.envelopes().first()});
        QCOMPARE(trace.lines(QStringLiteral("answer")), QStringList{line});
    }

    // A frame with a wrong checksum inside a whole envelope is dropped; the
    // exchange completes and the next telegram goes out.
    void brokenFrameCompletesTheExchange()
    {
        tr4cScriptedServer server;
        QVERIFY(server.isListening());
        RecordingEngine engine;
        QVERIFY(engine.createSocket());
        engine.connectToHost(server.address(), server.port());
        VEK_TRY_VERIFY(server.isPeerConnected());

        tr4cTraceTail trace;
        engine.requestGetDeviceStatus();
        engine.requestGetTrackSelect();
        VEK_TRY_COMPARE(server.envelopes().size(), 1);
        QByteArray status = envelope(46, QVector<int>(19, 1));
        // Flipping the lowest bit turns the checksum 65 into 64. The length is untouched, so the
        // engine sees a complete envelope and not one it should keep waiting for.
        status[status.size() - 1] = char(status.at(status.size() - 1) ^ 0x01);
        server.send(status);
        VEK_TRY_COMPARE(server.envelopes().size(), 2);
        // These checks for absence come after the second telegram has arrived. Any earlier they
        // could pass just because the broken answer had not been read yet.
        QVERIFY(engine.m_calls.isEmpty());
        QVERIFY(trace.lines(QStringLiteral("answer")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_tr4cManagerProtocolTcpAnswers)
#include "tst_tr4cManagerProtocolTcpAnswers.moc"
