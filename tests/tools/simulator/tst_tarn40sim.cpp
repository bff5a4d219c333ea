/*
 * Starts the simulator executable named by SIM_PROGRAM as a child process and judges it from
 * outside: by its printed lines, its answers to a ControlClient and its exit code. The serving
 * tests wait for the startup lines before they connect, because a started process need not have
 * opened its sockets yet, and stop it with terminate(). The refusal tests run once per data row
 * and expect the process to end by itself with code 2.
 */
#include "tests/tools/simulator/simRawClient.h"

#include "tests/vekTestWait.h"

#include <QProcess>
#include <QtTest>

using namespace simTest;

// The program: what it prints, that it serves, and what it refuses.
class tst_tarn40sim : public QObject
{
    Q_OBJECT
private slots:
    void servesAndLogsEachRequest()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(SIM_PROGRAM),
                      { QStringLiteral("--bind"), QStringLiteral("127.0.0.3"), QStringLiteral("--bind"),
                        QStringLiteral("127.0.0.4"), QStringLiteral("--verbose") });
        QVERIFY(program.waitForStarted());
        QByteArray output;
        // readAll() drains the pipe, so each poll appends to output and counts the newlines of the
        // whole run, not just the new ones.
        const auto lines = [&] {
            output.append(program.readAll());
            return output.count('\n');
        };
        // Per device: identity, control and discovery, firmware service.
        VEK_TRY_VERIFY_WITH_TIMEOUT(lines() >= 6, 10000);
        // Two devices with three lines each make the six awaited above.
        QVERIFY2(output.contains("listening on 127.0.0.3 TCP 5002"), output.constData());
        QVERIFY2(output.contains("listening on 127.0.0.4 TCP 5002"), output.constData());
        QVERIFY2(output.contains("Tarn-40 (efbe:55aa)"), output.constData());
        QVERIFY2(output.contains("MAC 02:54:34:30:00:03"), output.constData());
        QVERIFY2(output.contains("firmware service on 127.0.0.4 UDP 18517 (discover) and TCP "), output.constData());

        ControlClient client;
        QVERIFY(client.connectTo(QHostAddress(QStringLiteral("127.0.0.4"))));
        QCOMPARE(client.request(175, { 2, 1 }).command, 175);
        VEK_TRY_VERIFY_WITH_TIMEOUT(lines() >= 7, 10000);
        // The six startup lines take indexes 0 to 5, so the request's line is at 6; the wait above
        // ensures it is complete. In the hex dump af is 175, followed by the payload 02 01.
        const QByteArray last = output.split('\n').at(6);
        QVERIFY2(last.contains("tcp#1") && last.contains("GetAnimationStatus [2 1]") && last.contains("0008aa04af0201b2"),
                 last.constData());

        program.terminate();
        QVERIFY(program.waitForFinished());
    }

    void answersLateWhenAsked()
    {
        QProcess program;
        program.start(QStringLiteral(SIM_PROGRAM),
                      { QStringLiteral("--bind"), QStringLiteral("127.0.0.5"), QStringLiteral("--latency"),
                        QStringLiteral("400") });
        QVERIFY(program.waitForStarted());
        QByteArray output;
        // append() returns the whole buffer, so the text is found even when it arrives split over
        // two reads.
        VEK_TRY_VERIFY_WITH_TIMEOUT(output.append(program.readAllStandardOutput()).contains("listening on 127.0.0.5"),
                                    10000);
        ControlClient client;
        QVERIFY(client.connectTo(QHostAddress(QStringLiteral("127.0.0.5"))));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(client.request(175, { 2, 1 }).command, 175);
        // Allows 10 ms less than the latency asked for; the clock started after connecting, so
        // only the request is timed.
        QVERIFY2(clock.elapsed() >= 390, qPrintable(QString::number(clock.elapsed())));
        program.terminate();
        QVERIFY(program.waitForFinished());
    }

    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("negative latency") << QStringList{ QStringLiteral("--latency"), QStringLiteral("-1") };
        QTest::newRow("latency not a number") << QStringList{ QStringLiteral("--latency"), QStringLiteral("slow") };
        QTest::newRow("port zero") << QStringList{ QStringLiteral("--port"), QStringLiteral("0") };
    }
    void refusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        // The address is a valid loopback one, which leaves the row's arguments as the reason to
        // refuse.
        program.start(QStringLiteral(SIM_PROGRAM), QStringList{ QStringLiteral("--bind"), QStringLiteral("127.0.0.6") } + arguments);
        // A program that accepted the arguments would keep serving and fail here after 10 seconds.
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
        const QByteArray error = program.readAllStandardError();
        QVERIFY2(error.contains("invalid"), error.constData());
    }

    void refusesAnAddressOutsideLoopback_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("device default") << "192.168.1.150";
        QTest::newRow("any") << "0.0.0.0";
        QTest::newRow("not an address") << "localhost";
    }
    void refusesAnAddressOutsideLoopback()
    {
        QFETCH(QString, address);
        QProcess program;
        program.start(QStringLiteral(SIM_PROGRAM), { QStringLiteral("--bind"), address });
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
        const QByteArray error = program.readAllStandardError();
        QVERIFY2(error.contains("refusing"), error.constData());
        // The "listening on" lines go to standard output, so an empty one shows that no device was
        // announced before the refusal.
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_tarn40sim)
#include "tst_tarn40sim.moc"
