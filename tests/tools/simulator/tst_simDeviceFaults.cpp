/*
 * Injects faults into a simulated device and checks which bytes a client then receives over TCP,
 * or over UDP for discovery. Each test arms a fault, sends a request the fault applies to, and
 * compares the answer with the regular one. It often follows with another request, to show that
 * the connection survived and that a fault with a count is used up. A fault must be armed before
 * the request is sent. As answers keep the order of the requests, a later answer arriving first
 * proves that an earlier request got none.
 */
#include "tests/tools/simulator/simRawClient.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace Vek;
using namespace simTest;

namespace {

// Length 6, two fixed bytes, command 0x2e (46) and a checksum, which equals the command when there
// are no parameters. Ready-made bytes let a test send several requests before it reads an answer.
const QByteArray StatusRequest = QByteArray::fromHex("0006aa022e2e");
const QByteArray StatusAnswer = envelope(46, QVector<int>(19, 0));
const QByteArray GenlockRequest = QByteArray::fromHex("0006aa02a7a7");
// The pair is 1, 1 on a freshly started device. Command 39 changes it, so reading it with 167
// shows whether a set was carried out.
const QByteArray GenlockAnswer = envelope(167, { 1, 1 });
const QByteArray PictureRequest = envelope(42, { 1, 0x03, 0xC0, 0x02, 0x1C, 74, 1 }); // 1 KiB chunks

// Reads a little-endian number by starting at the highest byte: f0 ff ff ff gives 0xFFFFFFF0. The
// quint8 cast keeps a byte above 0x7f from being sign-extended over the others. Four bytes must be
// present from iOffset on, so callers wait for them first.
quint32 le32At(const QByteArray& rBytes, int iOffset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(rBytes.at(iOffset + i));
    return value;
}

} // namespace

// Every fault, as a raw client sees it.
class tst_simDeviceFaults : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY2(m_device.start(Loopback2), qPrintable(m_device.errorString()));
        QVERIFY(m_client.connectTo());
    }
    void cleanup()
    {
        // Aborting drops the connection at once, along with an answer or transfer a test has left
        // unfinished.
        m_client.socket().abort();
        m_device.stop();
    }

    void noAnswer()
    {
        m_device.injectFault(46, simFault::noAnswer(), 1);
        m_client.send(StatusRequest);
        m_client.send(GenlockRequest);
        // The device reads on; the first answer is the second request's.
        QCOMPARE(m_client.takeEnvelope(), GenlockAnswer);
        // The unanswered request is logged too: it was received, only not replied to.
        QCOMPARE(m_device.requestLog().size(), 2);
        QCOMPARE(m_client.request(46).command, 46);
    }

    void noAnswerLeavesTheStateAlone()
    {
        m_device.injectNextFault(simFault::noAnswer());
        m_client.send(envelope(39, { 0, 0 }));
        // Had command 39 been carried out, the pair would read 0, 0. The extra parentheses keep
        // the macro from splitting its arguments at the comma inside the braces.
        QCOMPARE(m_client.request(167).parameters, (QVector<int>{ 1, 1 }));
    }

    // A lossy device: which of eight requests go unanswered, exactly every
    // n-th or by chance from a seed that repeats its choice; an injected
    // fault comes first and is not counted; clearing the faults ends the
    // losses.
    void dropOneIn_data()
    {
        QTest::addColumn<int>("oneIn");
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("injected");
        QTest::addColumn<QList<int>>("dropped");
        QTest::newRow("every third") << 3 << quint32(0) << false << QList<int>{ 3, 6 };
        // Request 1 takes the injected error and is not counted, so request 6 is the fifth counted
        // one. The next loss would be request 11, beyond the eight sent.
        QTest::newRow("every fifth, the first answered with an error") << 5 << quint32(0) << true << QList<int>{ 6 };
        // A seed other than 0 selects losses by chance. The list stays empty because this row only
        // compares two runs with each other.
        QTest::newRow("one in three by chance") << 3 << quint32(58) << false << QList<int>();
    }
    void dropOneIn()
    {
        QFETCH(int, oneIn);
        QFETCH(quint32, seed);
        QFETCH(bool, injected);
        QFETCH(QList<int>, dropped);
        // Each answer names its request: the rectangle read's input and frame.
        auto unanswered = [&]() {
            // Setting the same seed again has to restart the sequence, or the second run would
            // continue the first instead of repeating it.
            m_device.setDropOneIn(oneIn, seed);
            if (injected)
                m_device.injectNextFault(simFault::errorAnswer());
            QList<int> result;
            for (int i = 1; i <= 8; ++i) {
                // Eight requests become the distinct pairs 1,1 to 1,4 and 2,1 to 2,4; request 6,
                // for example, asks for input 2, frame 2.
                const int input = (i - 1) / 4 + 1;
                const int frame = (i - 1) % 4 + 1;
                m_client.send(envelope(161, { input, frame }));
                const Answer answer = decode(m_client.takeEnvelope(500));
                // An answer fits if it repeats the pair just asked for. The error answer, 64, is
                // accepted for the first request only, and only when it was injected.
                const bool expected = answer.command == 161
                        ? answer.parameters.mid(0, 2) == QVector<int>{ input, frame }
                        : answer.command == 64 && injected && i == 1;
                // A negative command means that no answer came, which counts as a loss. A wrong
                // answer is entered as -i, so it cannot match a row's list and shows which request
                // it was.
                if (answer.command < 0)
                    result.append(i);
                else if (!expected)
                    result.append(-i);
            }
            return result;
        };
        const QList<int> first = unanswered();
        // Both counters are read before the seeded row runs again, as that sends eight more
        // requests.
        QCOMPARE(m_device.dropped(), first.size());
        QCOMPARE(m_device.requestLog().size(), 8);
        if (seed == 0) {
            QCOMPARE(first, dropped);
        } else {
            // Losing none or all eight would make the comparison of the two runs meaningless.
            QVERIFY(!first.isEmpty() && first.size() < 8);
            QCOMPARE(unanswered(), first);
        }
        m_device.clearFaults();
        QCOMPARE(m_device.dropOneIn(), 0);
        // Six in a row is more than the longest interval used, five, so a loss still in force at
        // that interval would show up.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(m_client.request(46).parameters.size(), 19);
    }

    void partialAnswerThenSilence_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("sent");
        // With -1 the device itself cuts the answer in half; an odd size is rounded down.
        QTest::newRow("half") << -1 << StatusAnswer.size() / 2;
        QTest::newRow("length field only") << 2 << 2;
        QTest::newRow("all but the checksum") << StatusAnswer.size() - 1 << StatusAnswer.size() - 1;
    }
    void partialAnswerThenSilence()
    {
        QFETCH(int, bytes);
        QFETCH(int, sent);
        m_device.injectFault(46, simFault::partialAnswer(bytes), 1);
        m_client.send(StatusRequest);
        m_client.send(GenlockRequest);
        QVERIFY(m_client.waitForBytes(sent + GenlockAnswer.size()));
        // The next answer follows directly on the cut one: the missing rest is never sent, and the
        // connection stays open.
        QCOMPARE(m_client.received(), StatusAnswer.left(sent) + GenlockAnswer);
    }

    void splitAnswerArrivesInPieces()
    {
        m_device.injectFault(46, simFault::splitAnswer(3, 250));
        QList<int> reads;
        // Notes how many bytes are there at each readyRead. It is connected before the request so
        // that the first piece is not missed, and disconnected afterwards because the lambda
        // refers to the local list.
        const QMetaObject::Connection watch = connect(&m_client.socket(), &QTcpSocket::readyRead, this,
                                                      [&reads, this] { reads.append(m_client.received().size()); });
        m_client.send(StatusRequest);
        const QByteArray answer = m_client.takeEnvelope();
        disconnect(watch);
        QCOMPARE(answer, StatusAnswer);
        // TCP may merge pieces on the way, so two reads are enough even though the fault asks for
        // three.
        QVERIFY2(reads.size() >= 2, "the answer came in one piece");
        QVERIFY(reads.first() < StatusAnswer.size());
    }

    void wrongChecksum()
    {
        m_device.injectFault(167, simFault::wrongChecksum(), 1);
        QByteArray expected = GenlockAnswer;
        // The device sends the right checksum plus one; going through quint8 makes 255 wrap to 0.
        // The length is intact, so the client still gets a complete envelope, and only decode
        // finds it invalid.
        expected[expected.size() - 1] = char(quint8(expected.at(expected.size() - 1)) + 1);
        m_client.send(GenlockRequest);
        const QByteArray answer = m_client.takeEnvelope();
        QCOMPARE(answer, expected);
        QVERIFY(!decode(answer).valid);
        QCOMPARE(m_client.request(167).valid, true);
    }

    void errorAnswerInsteadOfCarryingOut()
    {
        m_device.injectFault(39, simFault::errorAnswer(), 1);
        // 64 is the error answer, 128 the accepted one. The first attempt must leave the pair at
        // 1, 1; the second, with the fault used up, sets it to 0, 0.
        QCOMPARE(m_client.request(39, { 0, 0 }).command, 64);
        QCOMPARE(m_client.request(167).parameters, (QVector<int>{ 1, 1 }));
        QCOMPARE(m_client.request(46).parameters, QVector<int>(19, 0));
        // The fault was for one request only.
        QCOMPARE(m_client.request(39, { 0, 0 }).command, 128);
        QCOMPARE(m_client.request(167).parameters, (QVector<int>{ 0, 0 }));
    }

    void errorAnswerToAGet()
    {
        m_device.injectNextFault(simFault::errorAnswer());
        QCOMPARE(m_client.request(161, { 1, 1 }).command, 64);
    }

    void extraFrame_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QByteArray>("expected");
        // Without bytes of its own, the fault sends an accepted answer, command 0x80.
        QTest::newRow("accepted, in the same write") << QByteArray() << 0 << QByteArray::fromHex("0006aa028080");
        QTest::newRow("status answer, later") << StatusAnswer << 100 << StatusAnswer;
    }
    void extraFrame()
    {
        QFETCH(QByteArray, extra);
        QFETCH(int, delay);
        QFETCH(QByteArray, expected);
        m_device.injectFault(167, simFault::extraFrame(extra, delay), 1);
        m_client.send(GenlockRequest);
        QCOMPARE(m_client.takeEnvelope(), GenlockAnswer);
        QCOMPARE(m_client.takeEnvelope(), expected);
        // The extra frame has been taken by now. Left unread, it would pass for the answer to this
        // request.
        QCOMPARE(m_client.request(167).command, 167);
    }

    void closeMidAnswer()
    {
        QSignalSpy disconnected(&m_client.socket(), &QTcpSocket::disconnected);
        QSignalSpy closed(&m_device, &simDevice::signalConnectionClosed);
        m_device.injectFault(46, simFault::closeMidAnswer(5), 1);
        m_client.send(StatusRequest);
        QVERIFY(disconnected.wait());
        QCOMPARE(m_client.received(), StatusAnswer.left(5));
        // The device notices the end of the connection on its own side, possibly later than the
        // client, so this is waited for separately.
        VEK_TRY_COMPARE(closed.size(), 1);
        QVERIFY(m_device.connections().isEmpty());
    }

    void rawTransferWithAGap()
    {
        const int gap = 300;
        m_device.injectFault(42, simFault::rawGap(gap, 2));
        m_client.send(PictureRequest);
        // Two chunks, then nothing for the length of the gap.
        QVERIFY(m_client.waitForBytes(8));
        // A chunk is an eight-byte header, whose first four bytes hold the data length, and the
        // data. With 1024 bytes of data the second header would start at 1032.
        const int first = int(le32At(m_client.received(), 0)) + 8;
        QVERIFY(m_client.waitForBytes(first + 8));
        const int second = int(le32At(m_client.received(), first)) + 8;
        QVERIFY(m_client.waitForBytes(first + second));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(m_client.waitForBytes(first + second + 1));
        // The clock starts when the client has the second chunk, slightly after the device began
        // its pause. Hence the allowance: 225 of the 300 ms are enough, and a single further byte
        // ends the wait.
        QVERIFY2(clock.elapsed() >= gap * 3 / 4, qPrintable(QString::number(clock.elapsed())));

        // The transfer still ends with its marker.
        VEK_TRY_VERIFY(isTransferComplete(m_client.received()));
    }

    void chunkWithAHugeLength()
    {
        m_device.injectFault(42, simFault::hugeChunkLength());
        m_client.send(PictureRequest);
        QVERIFY(m_client.waitForBytes(8));
        // Only the length field is falsified. The second field is still 0 and the picture data
        // follows unchanged, so the length cannot be used to find the next chunk.
        QCOMPARE(le32At(m_client.received(), 0), 0xFFFFFFF0u);
        QCOMPARE(le32At(m_client.received(), 4), 0u);
        // A JPEG starts right behind the header.
        QVERIFY(m_client.waitForBytes(10));
        QCOMPARE(m_client.received().mid(8, 2), QByteArray::fromHex("ffd8"));
    }

    // Short latencies are waited out past the timer; never an answer early.
    void latencyDelaysEveryAnswer_data()
    {
        QTest::addColumn<int>("latency");
        QTest::newRow("200 ms") << 200;
        QTest::newRow("2 ms") << 2;
        QTest::newRow("1 ms") << 1;
    }
    void latencyDelaysEveryAnswer()
    {
        QFETCH(int, latency);
        m_device.setLatency(latency);
        DiscoveryClient discovery;
        QVERIFY(discovery.bind());
        // Several rounds show that the delay applies again to later answers, not just to the
        // first.
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(m_client.request(46).command, 46);
            // Compared in nanoseconds, 1 ms being 1000000, so an answer that comes a fraction
            // early is reported exactly. There is no upper limit, as a busy machine may take
            // longer.
            QVERIFY2(clock.nsecsElapsed() >= latency * qint64(1000000), qPrintable(QString::number(clock.nsecsElapsed())));
        }
        QElapsedTimer clock;
        clock.start();
        discovery.send(discoveryRequest(0x81, 0, "ETH_REQ"));
        QVERIFY(discovery.receive().isValid());
        QVERIFY2(clock.elapsed() >= latency, qPrintable(QString::number(clock.elapsed())));
    }

    void nextFaultTakesPrecedenceOnce()
    {
        // Injected without a count, this fault stays until it is cleared. The one for the next
        // request goes first, whatever the command, and is then gone.
        m_device.injectFault(46, simFault::errorAnswer());
        m_device.injectNextFault(simFault::wrongChecksum());
        QVERIFY(!m_client.request(46).valid);
        QCOMPARE(m_client.request(46).command, 64);
        QCOMPARE(m_client.request(46).command, 64); // until cleared
        m_device.clearFaults();
        QCOMPARE(m_client.request(46).command, 46);
    }

    void faultsQueuePerCommand()
    {
        m_device.injectFault(167, simFault::errorAnswer(), 2);
        m_device.injectFault(167, simFault::wrongChecksum(), 1);
        QCOMPARE(m_client.request(167).command, 64);
        // Another command in between is answered normally and uses up nothing of the queue: two
        // errors, one wrong checksum, then regular answers.
        QCOMPARE(m_client.request(46).command, 46);
        QCOMPARE(m_client.request(167).command, 64);
        QVERIFY(!m_client.request(167).valid);
        QVERIFY(m_client.request(167).valid);
    }

    void discoveryFaults()
    {
        DiscoveryClient discovery;
        QVERIFY(discovery.bind());
        m_device.injectDiscoveryFault("ETH_REQ", simFault::noAnswer(), 1);
        m_device.injectDiscoveryFault("GET_PRESET_COUNT", simFault::partialAnswer(3), 1);
        discovery.send(discoveryRequest(0x81, 0, "ETH_REQ"));
        discovery.send(discoveryRequest(0x81, 67, "GET_PRESET_COUNT"));
        // The first reply is already the second request's, cut to three of its six bytes. After
        // that ETH_REQ is answered in full again, with 4 + 44 bytes.
        QCOMPARE(discovery.receive().data(), QByteArray::fromHex("000681"));
        discovery.send(discoveryRequest(0x81, 0, "ETH_REQ"));
        QCOMPARE(discovery.receive().data().size(), 48);
    }

private:
    // Declared before the client, so the device is destroyed after it.
    simDevice m_device;
    ControlClient m_client;
};

QTEST_GUILESS_MAIN(tst_simDeviceFaults)
#include "tst_simDeviceFaults.moc"
