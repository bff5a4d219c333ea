// tarn40-bench-lossy: the real configuration program on a device that
// loses requests. Run by hand, on loopback only, e.g.
//
//   unshare -rn sh -c 'ip link set lo up && exec "$0" "$@"' tarn40-bench-lossy
//
// Each run starts the program with the hook of tarn40-bench-lossy-window
// (its own entry, window and wiring, offscreen, in a scratch world) against
// a device simulated in this process on 127.0.0.2 that answers after the
// latency and leaves one request in N unanswered (--drops, by chance from
// --seed; seed 0 drops exactly every N-th). The hook answers every
// reconnect question with Yes and, once the pages can be edited, makes its
// edits through the window's controls. Per run it prints when the pages
// became editable after the first connection, the connections the device
// saw, the edits made and the attempts a disabled control blocked, and
// whether (and how long after the last edit) the device held every edit.

#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"
#include "tools/simulator/simDeviceState.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QTextStream>
#include <QTimer>

using namespace Vek;

namespace {

// One shared stream, built on first use. It buffers, so text shows up only on a flush or when the
// stream is destroyed at exit.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Splits at commas and skips empty parts, so "10,,50" gives 10 and 50. A part that is not a number
// becomes 0, as toInt returns on failure.
QList<int> numbers(const QString& rList)
{
    QList<int> values;
    for (const QString& part : rList.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values.append(part.toInt());
    return values;
}

// The result of one run. A -1 means the event was not seen. The two "At" times are read from the
// clock in measure, while editable is the figure the program itself printed, so it is not on the
// same time base.
struct Run
{
    qint64 editable = -1;
    int made = -1;
    int blocked = 0;
    qint64 lastEditAt = -1;
    qint64 heldAt = -1;
    int connections = 0;
    int dropped = 0;
};

// Compares the simulated device's current state with the expected edits. It keeps a reference, so
// each call of holds sees the state at that moment.
class Device
{
public:
    explicit Device(simDevice& rDevice) : m_device(rDevice) {}

    // The device holds what the window's last edits stand for; a rectangle
    // to a pixel, as the window's position is a fraction of the canvas.
    bool holds(const QMap<QString, int>& rValues, const QMap<QPair<int, int>, QRect>& rFrames) const
    {
        // Values are compared as integers and the first mismatch ends the check. Two empty maps
        // count as held, which is why the caller asks only after the program has reported its
        // edits as finished.
        for (auto it = rValues.constBegin(); it != rValues.constEnd(); ++it) {
            if (m_device.value(it.key()).toInt() != it.value())
                return false;
        }
        for (auto it = rFrames.constBegin(); it != rFrames.constEnd(); ++it) {
            auto number = [&](const char* pKey) {
                return m_device.value(simDeviceState::frameKey(it.key().first, it.key().second, pKey)).toInt();
            };
            // Built from two corner points, so right and bottom are the stored edges themselves,
            // with no width or height to convert.
            const QRect device(QPoint(number("StartLeft"), number("StartTop")),
                               QPoint(number("StartRight"), number("StartBottom")));
            const QRect& wanted = it.value();
            // Each edge may be off by one on its own: for a wanted left of 100, the device may
            // hold 99 to 101, and 102 fails.
            if (qAbs(device.left() - wanted.left()) > 1 || qAbs(device.top() - wanted.top()) > 1
                || qAbs(device.right() - wanted.right()) > 1 || qAbs(device.bottom() - wanted.bottom()) > 1)
                return false;
        }
        return true;
    }

private:
    simDevice& m_device;
};

// Performs one run and fills rRun, which must come in fresh because connections are counted up
// from its start value. If the sandbox is not valid it returns false with rRun untouched.
bool measure(simDevice& rDevice, const QString& rProgram, int iOneIn, quint32 iSeed, int iLatency, int iEdits,
             int iHoldSeconds, Run& rRun)
{
    vekProgramSandbox sandbox(rProgram, QStringLiteral("Tarn40"));
    if (!sandbox.isValid())
        return false;
    rDevice.clearFaults();
    rDevice.setLatency(iLatency);
    rDevice.setDropOneIn(iOneIn, iSeed);
    QElapsedTimer clock;
    // The device outlives this call and the lambda writes to the caller's rRun, so the handle is
    // kept to disconnect it before returning. Otherwise a later run's connections would still be
    // counted into an old result.
    const QMetaObject::Connection opened =
            QObject::connect(&rDevice, &simDevice::signalConnectionOpened, [&](int) { ++rRun.connections; });

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("BENCH_EDITS"), QString::number(iEdits));
    extra.insert(QStringLiteral("VEK_LOG"), QStringLiteral("-warning,-telegram,-general"));
    QMap<QString, int> values;
    QMap<QPair<int, int>, QRect> frames;
    // A read can end in the middle of a line, so the unfinished tail waits here. "edits 12"
    // followed by " 0\n" is parsed once, as a whole line.
    QByteArray pending;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&]() {
        pending += process.readAllStandardOutput();
        int end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QList<QByteArray> fields = pending.left(end).split(' ');
            pending.remove(0, end + 1);
            // The first word and the field count must both match; other output of the program is
            // ignored. Splitting an empty line still gives one field, so at(0) is valid.
            if (fields.at(0) == "editable" && fields.size() == 2) {
                rRun.editable = fields.at(1).toLongLong();
            } else if (fields.at(0) == "expect" && fields.size() == 3) {
                // A later edit of the same key replaces the earlier one, so only the final value
                // is expected from the device.
                values[QString::fromLatin1(fields.at(1))] = fields.at(2).toInt();
                rRun.lastEditAt = clock.elapsed();
            } else if (fields.at(0) == "frame" && fields.size() == 7) {
                // The first two numbers form the key, the rest are left, top, right and bottom:
                // "frame 1 2 10 20 109 69" expects 100 by 50 pixels at (10, 20) under key (1, 2).
                frames[qMakePair(fields.at(1).toInt(), fields.at(2).toInt())] =
                        QRect(QPoint(fields.at(3).toInt(), fields.at(4).toInt()),
                              QPoint(fields.at(5).toInt(), fields.at(6).toInt()));
                rRun.lastEditAt = clock.elapsed();
            } else if (fields.at(0) == "edits" && fields.size() == 3) {
                // Setting made to zero or more is what tells the poll below that the edits are
                // over.
                rRun.made = fields.at(1).toInt();
                rRun.blocked = fields.at(2).toInt();
            }
        }
    });
    clock.start();
    sandbox.start(process, {QStringLiteral("--address=127.0.0.2")}, extra);

    const Device device(rDevice);
    QEventLoop loop;
    QTimer poll;
    qint64 doneAt = -1;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Tested first, so a program that has ended by itself fails the run: heldAt stays -1 even
        // if the device already has the values.
        if (process.state() == QProcess::NotRunning) {
            loop.quit();
            return;
        }
        if (rRun.made >= 0 && doneAt < 0)
            doneAt = clock.elapsed();
        // Waits for the closing "edits" line, since a match against half-filled maps would prove
        // nothing. With a poll every 10 ms, heldAt can be late by about that much.
        if (doneAt >= 0 && device.holds(values, frames)) {
            rRun.heldAt = clock.elapsed();
            loop.quit();
        } else if (doneAt >= 0 && clock.elapsed() - doneAt > iHoldSeconds * 1000) {
            // The edits were made but the device did not take them all within iHoldSeconds,
            // counted from doneAt.
            loop.quit();
        } else if (rRun.made < 0 && clock.elapsed() > 600000) {
            // Gives up after ten minutes if the program never reports its edits.
            loop.quit();
        }
    });
    poll.start(10);
    loop.exec();
    rRun.dropped = rDevice.dropped();
    QObject::disconnect(opened);
    process.kill();
    // On most paths the program is still running here. The maps and the buffer that the output
    // handler writes to are declared after process and so destroyed before it; waiting lets the
    // process end while they still exist.
    process.waitForFinished(5000);
    rDevice.setDropOneIn(0);
    rDevice.setLatency(0);
    // The number of edits must match too: 11 made out of 12 fails the run even when the device
    // holds all 11.
    return rRun.editable >= 0 && rRun.made == iEdits && rRun.heldAt >= 0;
}

} // namespace

// Runs every drop rate with every latency on one shared device, by default 2 x 2 x 1 = 4 runs. A
// failed run does not stop the rest, but turns the exit code to 1.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "The configuration program on a device on 127.0.0.2 that loses requests (loopback only)."));
    parser.addHelpOption();
    const QCommandLineOption dropsOption(QStringLiteral("drops"),
                                         QStringLiteral("One request in N unanswered, a list (10,50)."),
                                         QStringLiteral("list"), QStringLiteral("10,50"));
    const QCommandLineOption latenciesOption(QStringLiteral("latencies"),
                                             QStringLiteral("Device latencies in ms, a list (0,200)."),
                                             QStringLiteral("list"), QStringLiteral("0,200"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the drops; 0 drops every N-th request (1)."),
                                        QStringLiteral("seed"), QStringLiteral("1"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs of each case (1); each run "
                                                                               "takes the next seed."),
                                        QStringLiteral("count"), QStringLiteral("1"));
    const QCommandLineOption editsOption(QStringLiteral("edits"), QStringLiteral("Edits per run (12)."),
                                         QStringLiteral("count"), QStringLiteral("12"));
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("The window program."),
                                           QStringLiteral("path"),
                                           QCoreApplication::applicationDirPath()
                                                   + QStringLiteral("/tarn40-bench-lossy-window"));
    parser.addOptions({dropsOption, latenciesOption, seedOption, runsOption, editsOption, programOption});
    parser.process(application);

    simDevice device;
    if (!device.start(QHostAddress(QStringLiteral("127.0.0.2")))) {
        out() << "no simulated device: " << device.errorString() << '\n';
        return 1;
    }
    // Text that is not a number gives 0 and so selects the exact every N-th pattern.
    const quint32 seed = parser.value(seedOption).toUInt();
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const int edits = qMax(1, parser.value(editsOption).toInt());
    bool ok = true;
    for (int oneIn : numbers(parser.value(dropsOption))) {
        for (int latency : numbers(parser.value(latenciesOption))) {
            for (int run = 0; run < runs; ++run) {
                // Seed 0 must stay 0, since adding the run number would switch the second run to
                // random drops. Seed 1 with three runs uses 1, 2 and 3.
                const quint32 runSeed = seed == 0 ? 0 : seed + quint32(run);
                Run result;
                const bool held = measure(device, parser.value(programOption), oneIn, runSeed, latency, edits,
                                          120, result);
                ok = ok && held;
                // The closing words depend on heldAt alone, so a run short of edits can read as
                // held and still fail. An editable time of -1 means the program never reported it.
                out() << QStringLiteral("1 in %1 dropped (seed %2), %3 ms: editable %4 ms after the first "
                                        "connection; %5 connections, %6 requests dropped; %7 edits made, %8 "
                                        "attempts blocked; the device %9\n")
                                 .arg(oneIn)
                                 .arg(runSeed)
                                 .arg(latency)
                                 .arg(result.editable)
                                 .arg(result.connections)
                                 .arg(result.dropped)
                                 .arg(qMax(0, result.made))
                                 .arg(result.blocked)
                                 .arg(result.heldAt >= 0 ? QStringLiteral("held every edit %1 ms after the last")
                                                                   .arg(result.heldAt - result.lastEditAt)
                                                         : QStringLiteral("DID NOT HOLD every edit"));
                // Shows each result as its run ends, since a single run may take more than ten
                // minutes.
                out().flush();
            }
        }
    }
    return ok ? 0 : 1;
}
