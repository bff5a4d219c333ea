// tarn40-bench-startup: how long the configuration application takes to come
// up against a simulated device. Run by hand, on loopback only, e.g.
//
//   unshare -n sh -c 'ip link set lo up && exec "$0" "$@"' tarn40-bench-startup
//
// Each run starts the real program offscreen in a scratch home and working
// directory, with its own link of the binary (the configuration file is
// written beside it), against a device simulated in this process on
// 127.0.0.2. Marks, from the moment the process is started:
// - window: the device sees the control connection; the program opens it
//   right after the first paint of its main window, shown maximised;
// - read-back: the device has answered the 53 reads of a new connection;
// - first poll: the device has answered the first status poll, which the
//   poll timer sends one refresh interval (250 ms) after the connection.
// The splash loop (101 rounds of at least 10 ms) is part of every start;
// the figures are also given without its nominal 1010 ms.
//
// The starts are repeated with the device answering after 0, 2 and 10 ms
// (--latencies). For each latency the read-back time runs from the
// connection to the last of the 53 answers: the 53rd read reaches the
// device once the program has applied the 52 answers before it, and its
// answer takes one latency more. It is given as a ratio to the floor of
// 53 round trips (53 x latency).
//
// --unpaced-too adds, for each start, one more start in turn with the main
// window's paints left unpaced (TARN40_BENCH_UNPACED_PAINTS), and gives its
// read-back beside the paced one's.

#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace Vek;

namespace {

constexpr int ReadBackAnswers = 53;
constexpr int StatusPoll = 46;
constexpr double SplashLoopMs = 101 * 10.0;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

struct Marks
{
    double window = -1;
    double readBack = -1;
    double firstPoll = -1;
};

struct Summary
{
    double median;
    double lowest;
    double highest;
};

Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

QString row(const QString& name, const std::vector<double>& values, double minus = 0)
{
    std::vector<double> shifted;
    for (double value : values)
        shifted.push_back(value - minus);
    const Summary s = summarise(shifted);
    return QStringLiteral("| %1 | median %2 ms (%3-%4) |")
        .arg(name)
        .arg(s.median, 0, 'f', 1)
        .arg(s.lowest, 0, 'f', 1)
        .arg(s.highest, 0, 'f', 1);
}

// One start of the program, until its first poll is answered.
bool measure(simDevice& device, const QString& program, Marks& marks, bool unpaced = false)
{
    vekProgramSandbox sandbox(program);
    if (!sandbox.isValid())
        return false;

    device.clearRequestLog();
    QElapsedTimer clock;
    int answered = 0;
    const auto since = [&clock] { return clock.nsecsElapsed() / 1e6; };
    QMetaObject::Connection opened = QObject::connect(&device, &simDevice::signalConnectionOpened, [&](int) {
        if (marks.window < 0)
            marks.window = since();
    });
    // The simulator answers a request as it logs it.
    QMetaObject::Connection requested = QObject::connect(&device, &simDevice::signalRequest,
                                                         [&](const simRequestLogEntry& entry) {
        if (entry.connection <= 0)
            return;
        if (entry.command == StatusPoll) {
            if (marks.firstPoll < 0)
                marks.firstPoll = since();
        } else if (++answered == ReadBackAnswers) {
            marks.readBack = since();
        }
    });

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    clock.start();
    QProcessEnvironment extra;
    if (unpaced)
        extra.insert(QStringLiteral("TARN40_BENCH_UNPACED_PAINTS"), QStringLiteral("1"));
    sandbox.start(process, {QStringLiteral("--address=127.0.0.2")}, extra);

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (marks.firstPoll >= 0 || process.state() == QProcess::NotRunning || clock.elapsed() > 30000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();

    QObject::disconnect(opened);
    QObject::disconnect(requested);
    process.kill();
    process.waitForFinished(5000);
    return marks.window >= 0 && marks.readBack >= 0 && marks.firstPoll >= 0;
}

// The program with the measuring hook, beside the benchmark.
QString windowProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tarn40-bench-startup-window");
}

// One start of the program with the measuring hook, until it quits with
// its results.
bool measureSwitches(QHash<QString, double>& rResults)
{
    vekProgramSandbox sandbox(windowProgram(), QStringLiteral("Tarn40"));
    if (!sandbox.isValid())
        return false;
    QProcess process;
    // The hook's results come on standard output; the program's console
    // lines on standard error, passed on.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sandbox.start(process, {QStringLiteral("--address=127.0.0.2")});
    QEventLoop loop;
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(90000, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3 && fields.at(0) == "result")
            rResults.insert(QString::fromLatin1(fields.at(1)), fields.at(2).toDouble());
    }
    return rResults.contains(QStringLiteral("switch_a")) && rResults.contains(QStringLiteral("switch_b"));
}

} // namespace

int main(int argc, char** argv)
{
    // An option of this benchmark alone, taken out before the shared parser sees it.
    const char* const unpacedOption = "--unpaced-too";
    bool unpacedToo = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && qstrcmp(argv[i], unpacedOption) == 0)
            unpacedToo = true;
        else
            arguments.push_back(argv[i]);
    }
    int argumentCount = int(arguments.size());
    arguments.push_back(nullptr);
    QCoreApplication application(argumentCount, arguments.data());
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Starts to measure."), QStringLiteral("N"),
                                  QStringLiteral("10"));
    const QCommandLineOption latencyOption(QStringLiteral("latencies"),
                                           QStringLiteral("Device latencies in ms, separated by commas."),
                                           QStringLiteral("list"), QStringLiteral("0,2,10"));
    int count = 0;
    QString latencyList;
    const QString program = vekProgramSandbox::parseCommandLine(QStringLiteral("Tarn40"), runs, count,
                                                                &latencyOption, &latencyList);
    if (program.isEmpty())
        return 1;
    simDevice device;
    if (!device.start(QHostAddress(QStringLiteral("127.0.0.2")))) {
        out() << "The simulated device cannot listen on 127.0.0.2 (run inside a network namespace)" << Qt::endl;
        return 1;
    }

    QList<int> latencies;
    for (const QString& text : latencyList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int latency = text.trimmed().toInt(&ok);
        if (!ok || latency < 0) {
            out() << "--latencies takes milliseconds separated by commas" << Qt::endl;
            return 1;
        }
        latencies.append(latency);
    }
    if (latencies.isEmpty())
        latencies.append(0);

    // The start-up figures come from the first latency; the read-back from each.
    std::vector<double> window, readBack, firstPoll;
    QStringList readBackRows;
    for (int latency : latencies) {
        device.setLatency(latency);
        std::vector<double> fromConnect, unpacedFromConnect;
        for (int i = 0; i < count; ++i) {
            if (unpacedToo) {
                Marks marks;
                if (!measure(device, program, marks, true)) {
                    out() << "unpaced run " << i + 1 << " at " << latency << " ms did not reach its first poll"
                          << Qt::endl;
                    return 1;
                }
                unpacedFromConnect.push_back(marks.readBack - marks.window + latency);
            }
            Marks marks;
            if (!measure(device, program, marks)) {
                out() << "run " << i + 1 << " at " << latency << " ms did not reach its first poll" << Qt::endl;
                return 1;
            }
            if (latency == latencies.first()) {
                window.push_back(marks.window);
                readBack.push_back(marks.readBack);
                firstPoll.push_back(marks.firstPoll);
            }
            fromConnect.push_back(marks.readBack - marks.window + latency);
        }
        const double floor = ReadBackAnswers * double(latency);
        const auto ratio = [floor](double value) {
            return floor > 0 ? QStringLiteral("%1").arg(value / floor, 0, 'f', 2) : QStringLiteral("-");
        };
        const auto cells = [&ratio](const std::vector<double>& values) {
            const Summary s = summarise(values);
            return QStringLiteral("median %1 ms (%2-%3) | %4 (%5-%6)")
                .arg(s.median, 0, 'f', 1)
                .arg(s.lowest, 0, 'f', 1)
                .arg(s.highest, 0, 'f', 1)
                .arg(ratio(s.median), ratio(s.lowest), ratio(s.highest));
        };
        QString line = QStringLiteral("| %1 ms | %2 ms | %3 |").arg(latency).arg(floor, 0, 'f', 0).arg(cells(fromConnect));
        if (unpacedToo)
            line += QStringLiteral(" %1 |").arg(cells(unpacedFromConnect));
        readBackRows.append(line);
    }
    // The first switches to the channel tabs.
    device.setLatency(latencies.first());
    std::vector<double> switchA, switchB, switchAgain, switchACpu, switchBCpu, switchAgainCpu;
    for (int i = 0; i < count; ++i) {
        QHash<QString, double> results;
        if (!measureSwitches(results)) {
            out() << "run " << i + 1 << " of the tab switches gave no result" << Qt::endl;
            return 1;
        }
        switchA.push_back(results.value(QStringLiteral("switch_a")));
        switchB.push_back(results.value(QStringLiteral("switch_b")));
        switchAgain.push_back(results.value(QStringLiteral("switch_a_again")));
        switchACpu.push_back(results.value(QStringLiteral("switch_a_cpu")));
        switchBCpu.push_back(results.value(QStringLiteral("switch_b_cpu")));
        switchAgainCpu.push_back(results.value(QStringLiteral("switch_a_again_cpu")));
    }
    device.setLatency(0);

    out() << "program: " << program << ", " << count << " starts at " << latencies.first() << " ms latency"
          << Qt::endl;
    out() << "| measurement | result |" << Qt::endl << "|---|---|" << Qt::endl;
    out() << row(QStringLiteral("start to main window shown (connection opened)"), window) << Qt::endl;
    out() << row(QStringLiteral("same, without the splash loop"), window, SplashLoopMs) << Qt::endl;
    out() << row(QStringLiteral("start to 53 reads answered"), readBack) << Qt::endl;
    out() << row(QStringLiteral("start to first status poll answered"), firstPoll) << Qt::endl;
    out() << row(QStringLiteral("same, without the splash loop"), firstPoll, SplashLoopMs) << Qt::endl;
    out() << Qt::endl << "read-back, connection to the 53rd answer, " << count << " starts per latency" << Qt::endl;
    if (unpacedToo) {
        out() << "| latency | floor (53 x latency) | read-back, paced | ratio | read-back, unpaced | ratio |"
              << Qt::endl << "|---|---|---|---|---|---|" << Qt::endl;
    } else {
        out() << "| latency | floor (53 x latency) | read-back | ratio to the floor |" << Qt::endl
              << "|---|---|---|---|" << Qt::endl;
    }
    for (const QString& line : readBackRows)
        out() << line << Qt::endl;
    const auto median = [](const std::vector<double>& values) {
        return QString::number(summarise(values).median, 'f', 1);
    };
    out() << Qt::endl
          << "tab switches, " << count << " starts of " << windowProgram() << " at " << latencies.first()
          << " ms latency" << Qt::endl;
    out() << "first switch to channel A: " << median(switchA) << " ms, channel B: " << median(switchB) << " ms"
          << Qt::endl;
    out() << row(QStringLiteral("first switch to channel A"), switchA) << Qt::endl;
    out() << row(QStringLiteral("first switch to channel B"), switchB) << Qt::endl;
    out() << row(QStringLiteral("channel A again"), switchAgain) << Qt::endl;
    out() << row(QStringLiteral("first switch to channel A, processor time"), switchACpu) << Qt::endl;
    out() << row(QStringLiteral("first switch to channel B, processor time"), switchBCpu) << Qt::endl;
    out() << row(QStringLiteral("channel A again, processor time"), switchAgainCpu) << Qt::endl;
    return 0;
}
