// tarn40-bench-memory: what the configuration application holds while it
// sits idle against a device. Run by hand, on loopback only, e.g.
//
//   unshare -n sh -c 'ip link set lo up && exec "$0" "$@"' tarn40-bench-memory --minutes 10
//
// Starts the real program offscreen in a scratch home and working directory
// against a device simulated in this process on 127.0.0.2, waits for its
// first status poll, and then, once a minute, reads from /proc the
// program's resident memory (all of it, and its anonymous part: heap and
// the like), its data segment, the bytes of its telegram trace files and the
// polls the device has answered. The last line compares the last minute
// with the first. --smaps FILE keeps a copy of the program's
// /proc/<pid>/smaps as it was at the last sample.

#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

using namespace Vek;

namespace {

constexpr int StatusPoll = 46;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

struct Sample
{
    double minutes = 0;
    qint64 rss = 0;
    qint64 anonymous = 0;
    qint64 data = 0;
    qint64 trace = 0;
    int polls = 0;
};

// A "Name:   1234 kB" line of /proc/<pid>/status, in KiB.
qint64 statusValue(const QByteArray& rStatus, const QByteArray& rName)
{
    for (const QByteArray& line : rStatus.split('\n')) {
        if (line.startsWith(rName + ':'))
            return line.mid(rName.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 folderBytes(const QString& rFolder)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(rFolder).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

QString row(const Sample& rSample)
{
    return QStringLiteral("| %1 | %2 KiB | %3 KiB | %4 KiB | %5 | %6 |")
        .arg(rSample.minutes, 0, 'f', 0)
        .arg(rSample.rss)
        .arg(rSample.anonymous)
        .arg(rSample.data)
        .arg(rSample.trace)
        .arg(rSample.polls);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QCommandLineOption minutesOption(QStringLiteral("minutes"), QStringLiteral("Idle minutes to watch."),
                                           QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption smapsOption(QStringLiteral("smaps"),
                                         QStringLiteral("Keep the program's smaps of the last sample in this file."),
                                         QStringLiteral("file"));
    int minutes = 0;
    QString smapsPath;
    const QString program = vekProgramSandbox::parseCommandLine(QStringLiteral("Tarn40"), minutesOption, minutes,
                                                                &smapsOption, &smapsPath);
    if (program.isEmpty())
        return 1;
    simDevice device;
    if (!device.start(QHostAddress(QStringLiteral("127.0.0.2")))) {
        out() << "The simulated device cannot listen on 127.0.0.2 (run inside a network namespace)" << Qt::endl;
        return 1;
    }
    int polls = 0;
    QObject::connect(&device, &simDevice::signalRequest, [&](const simRequestLogEntry& entry) {
        if (entry.connection > 0 && entry.command == StatusPoll)
            ++polls;
    });

    vekProgramSandbox sandbox(program);
    if (!sandbox.isValid())
        return 1;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sandbox.start(process, {QStringLiteral("--address=127.0.0.2")});

    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (polls > 0 || process.state() == QProcess::NotRunning || clock.elapsed() > 30000)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    poll.stop();
    if (polls == 0) {
        out() << "The program did not reach its first poll" << Qt::endl;
        return 1;
    }

    const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
    out() << "program: " << program << ", idle against the simulated device for " << minutes << " minutes"
          << Qt::endl;
    out() << "| minute | resident | resident anonymous | data segment | trace bytes | polls answered |" << Qt::endl
          << "|---|---|---|---|---|---|" << Qt::endl;
    QList<Sample> samples;
    clock.start();
    for (int minute = 1; minute <= minutes; ++minute) {
        QTimer::singleShot(qMax<qint64>(0, minute * 60000 - clock.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
        if (process.state() == QProcess::NotRunning) {
            out() << "The program ended" << Qt::endl;
            return 1;
        }
        QFile file(status);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray text = file.readAll();
        Sample sample;
        sample.minutes = minute;
        sample.rss = statusValue(text, "VmRSS");
        sample.anonymous = statusValue(text, "RssAnon");
        sample.data = statusValue(text, "VmData");
        sample.trace = folderBytes(sandbox.path(QStringLiteral("cwd")));
        sample.polls = polls;
        samples.append(sample);
        out() << row(sample) << Qt::endl;
        if (minute == minutes && !smapsPath.isEmpty()) {
            QFile smaps(QStringLiteral("/proc/%1/smaps").arg(process.processId()));
            QFile copy(smapsPath);
            if (!smaps.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || copy.write(smaps.readAll()) < 0)
                out() << "The smaps could not be kept in " << smapsPath << Qt::endl;
        }
    }
    process.kill();
    process.waitForFinished(5000);
    const Sample& first = samples.first();
    const Sample& last = samples.last();
    out() << QStringLiteral("minute %1 against minute 1: resident %2%3 KiB, anonymous %4%5 KiB, trace %6 bytes")
                 .arg(minutes)
                 .arg(last.rss >= first.rss ? "+" : "")
                 .arg(last.rss - first.rss)
                 .arg(last.anonymous >= first.anonymous ? "+" : "")
                 .arg(last.anonymous - first.anonymous)
                 .arg(last.trace - first.trace)
          << Qt::endl;
    return 0;
}
