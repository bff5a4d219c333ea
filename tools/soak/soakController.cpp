// tarn40-soak: a bounded soak run of the configuration application against a
// simulated device. Run by hand (tools/soak/soak.sh), on loopback only.
//
// The device is simulated in this process on 127.0.0.2; the application is
// tarn40-soak-app (the real program with a hook, see soakApplication.cpp),
// started offscreen in a scratch world. At random intervals one fault is
// injected: silence (a request never answered), a partial answer, a closed
// connection, a bad checksum, or a new latency. Before a fault that costs
// the connection, the device's name and ARM version change, as if someone
// had worked on the device meanwhile; the application must notice the loss,
// ask, reconnect on Yes, read everything back, and then hold the device's
// values. After a fault that keeps the connection it must still be
// connected and hold them.
//
// Once a minute a row: the application's resident memory and its anonymous
// part, its trace files, the longest queue and the longest event-loop stall
// of that minute, faults, recoveries that ended equal, mismatches. At the
// end: crashes, hangs (stalls over a second), growth, and an exit status of
// 0 only when there were none and every recovery ended equal.

#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"
#include "tools/simulator/simFault.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <functional>

using namespace Vek;

namespace {

// The command named GetDeviceStatus in the simulator's table. It is left out of the read-back
// count, because repeated polls would otherwise fill it up.
constexpr int StatusPoll = 46;
// Requests on a new connection, polls excluded, after which the read-back counts as complete. It
// has to match what the application reads after connecting: set too high, every recovery would run
// into its 30 s limit.
constexpr int ReadBackReads = 53;
constexpr qint64 HangMs = 1000;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Finds a line such as "VmRSS:   51200 kB" and returns 51200, the unit being dropped. The colon
// added to the name keeps a longer name with the same beginning from matching. The result is -1
// when the process is gone or has no such line.
qint64 statusValue(qint64 iPid, const QByteArray& rName)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(iPid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(rName + ':'))
            return line.mid(rName.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Counts the files directly in the folder, not those in folders below it. A folder that does not
// exist gives 0.
qint64 folderBytes(const QString& rFolder)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(rFolder).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

// What the application's last report said.
struct Tick
{
    qint64 stall = 0;
    int queue = 0;
    bool connected = false;
    QByteArray name;
    quint32 arm = 0;
    // Stays false until a first report has arrived, so judge() cannot accept the default values as
    // the application's.
    bool valid = false;
};

// Splits at spaces, which works because the name travels as hex: "name=536f616b2033" gives "Soak
// 3". Fields without an equals sign and unknown keys are skipped.
Tick parseTick(const QByteArray& rLine)
{
    Tick tick;
    for (const QByteArray& field : rLine.split(' ')) {
        const int equals = field.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = field.left(equals);
        const QByteArray value = field.mid(equals + 1);
        if (key == "stall")
            tick.stall = value.toLongLong();
        else if (key == "queue")
            tick.queue = value.toInt();
        else if (key == "connected")
            tick.connected = value == "1";
        else if (key == "name")
            tick.name = QByteArray::fromHex(value);
        else if (key == "arm")
            tick.arm = value.toUInt();
    }
    tick.valid = true;
    return tick;
}

// Plays one fault at a time, driven by timers: scheduleFault() leads to injectFault(), then to
// judge(), by way of waitForRecovery() if the connection is lost, and back to scheduleFault().
// Every path must end in scheduleFault() or the faults stop; only the end of the run breaks the
// circle.
class Soak : public QObject
{
public:
    // The device, process and sandbox are only referred to and must outlive this object. It is
    // created before the process starts, so the first connection and the first output are not
    // missed.
    Soak(simDevice& rDevice, QProcess& rProcess, const vekProgramSandbox& rSandbox, quint32 iSeed, int iMinutes)
        : m_device(rDevice), m_process(rProcess), m_sandbox(rSandbox), m_random(iSeed), m_minutes(iMinutes)
    {
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &Soak::readOutput);
        connect(&m_device, &simDevice::signalConnectionOpened, this, [this](int iConnection) {
            m_connection = iConnection;
            m_readBack = 0;
        });
        // Only requests on the newest connection count; discovery datagrams carry connection 0 and
        // are left out.
        connect(&m_device, &simDevice::signalRequest, this, [this](const simRequestLogEntry& rEntry) {
            if (rEntry.connection == m_connection && rEntry.connection > 0 && rEntry.command != StatusPoll)
                ++m_readBack;
        });
        connect(&m_minuteTimer, &QTimer::timeout, this, &Soak::minute);
        m_minuteTimer.setInterval(60000);
    }

    void start()
    {
        m_clock.start();
        m_minuteTimer.start();
        out() << "| minute | resident | anonymous | trace bytes | longest queue | longest stall | faults | "
                 "recoveries equal | mismatches | questions |"
              << Qt::endl
              << "|---|---|---|---|---|---|---|---|---|---|" << Qt::endl;
        scheduleFault();
        // Just after the last minute's row.
        QTimer::singleShot(qint64(m_minutes) * 60000 + 500, this, [this] { finish(); });
    }

    // One hang, mismatch or missing recovery is enough to fail the run, as is an application that
    // ended early.
    bool passed() const
    {
        return m_crashed.isEmpty() && m_hangs == 0 && m_mismatches == 0 && m_failedRecoveries == 0;
    }

private:
    // Takes complete lines only; the beginning of a line stays in the process's buffer until the
    // rest arrives. The 11 skipped characters are the prefix "soak: tick ".
    void readOutput()
    {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("soak: tick ")) {
                m_tick = parseTick(line.mid(11));
                m_longestQueue = qMax(m_longestQueue, m_tick.queue);
                m_longestStall = qMax(m_longestStall, m_tick.stall);
                if (m_tick.stall > HangMs) {
                    ++m_hangs;
                    out() << "hang: event loop stalled " << m_tick.stall << " ms at " << m_clock.elapsed() / 1000
                          << " s" << Qt::endl;
                }
            } else if (line == "soak: question") {
                ++m_questions;
            }
        }
    }

    // The pause of 2 to just under 8 seconds starts when the previous fault has been settled, so
    // faults do not overlap.
    void scheduleFault()
    {
        QTimer::singleShot(int(m_random.bounded(2000, 8000)), this, [this] { injectFault(); });
    }

    void injectFault()
    {
        if (m_finished)
            return;
        ++m_faults;
        m_faultClock.start();
        // Kinds 0 to 2 cost the connection, 3 and 4 keep it. A new kind has to be placed on the
        // right side of that limit.
        const int kind = int(m_random.bounded(5));
        const bool losesConnection = kind <= 2;
        if (losesConnection) {
            // Someone works on the device while the application is away.
            m_device.setValue(QStringLiteral("Name"), QByteArray("Soak ") + QByteArray::number(m_faults));
            // The bounds keep the value positive and within an int. Both values change before the
            // fault is set off, so the read-back after it can only match if it fetched them anew.
            m_device.setValue(QStringLiteral("VersionArm"), int(m_random.bounded(1, 0x7FFFFFFF)));
        }
        // Taken before the fault, so that any later connection is recognised as new by its number.
        const int before = m_connection;
        switch (kind) {
        case 0:
            m_device.injectNextFault(simFault::noAnswer());
            break;
        case 1:
            m_device.injectNextFault(simFault::partialAnswer());
            break;
        case 2:
            m_device.closeConnections();
            break;
        case 3:
            m_device.injectNextFault(simFault::wrongChecksum());
            break;
        default:
            // The latency, 0 to 39 ms, stays until this kind is drawn again, so the faults in
            // between run under it.
            m_device.setLatency(int(m_random.bounded(0, 40)));
            break;
        }
        if (losesConnection)
            waitForRecovery(before);
        else
            QTimer::singleShot(3000, this, [this] { judge(false); });
    }

    // A new connection and its whole read-back, then a moment for the models.
    void waitForRecovery(int iBefore)
    {
        auto* poll = new QTimer(this);
        poll->setInterval(50);
        connect(poll, &QTimer::timeout, this, [this, poll, iBefore] {
            if (m_finished) {
                poll->deleteLater();
                return;
            }
            // Both conditions are needed: until a new connection opens, the count still belongs to
            // the old one and may be past the limit already.
            if (m_connection != iBefore && m_readBack >= ReadBackReads) {
                poll->deleteLater();
                // Measured from the fault to the complete read-back, so it includes the time the
                // application took to notice the loss.
                m_recoveryMs = qMax(m_recoveryMs, m_faultClock.elapsed());
                // The application reports once a second, so after 1.5 seconds the last report
                // should come from after the read-back.
                QTimer::singleShot(1500, this, [this] { judge(true); });
            } else if (m_faultClock.elapsed() > 30000) {
                poll->deleteLater();
                // judge() is not called on this path, so a missing recovery is not counted as a
                // mismatch as well.
                ++m_failedRecoveries;
                out() << "no recovery within 30 s after fault " << m_faults << Qt::endl;
                scheduleFault();
            }
        });
        poll->start();
    }

    // Compares the application's last report with what the device holds now. The argument only
    // changes the wording of a mismatch.
    void judge(bool bRecovered)
    {
        if (m_finished)
            return;
        const QByteArray name = m_device.value(QStringLiteral("Name")).toByteArray();
        const quint32 arm = quint32(m_device.value(QStringLiteral("VersionArm")).toLongLong());
        const bool equal = m_tick.valid && m_tick.connected && m_tick.name == name && m_tick.arm == arm;
        if (equal) {
            ++m_equal;
        } else {
            ++m_mismatches;
            out() << "mismatch after fault " << m_faults << (bRecovered ? " (recovered)" : "") << ": model "
                  << m_tick.name << "/" << m_tick.arm << (m_tick.connected ? " connected" : " not connected")
                  << ", device " << name << "/" << arm << Qt::endl;
        }
        scheduleFault();
    }

    // The two longest values are those of the past minute and start again at 0; the other counts
    // run on from the start.
    void minute()
    {
        ++m_minute;
        const qint64 pid = m_process.processId();
        const qint64 rss = statusValue(pid, "VmRSS");
        // The growth is measured from the end of the first minute, which leaves the application's
        // start-up out of it.
        if (m_minute == 1)
            m_firstRss = rss;
        m_lastRss = rss;
        // The placeholder %10 is read as ten, not as %1 followed by a zero, since arg() takes up
        // to two digits.
        out() << QStringLiteral("| %1 | %2 KiB | %3 KiB | %4 | %5 | %6 ms | %7 | %8 | %9 | %10 |")
                         .arg(m_minute)
                         .arg(rss)
                         .arg(statusValue(pid, "RssAnon"))
                         .arg(folderBytes(m_sandbox.path(QStringLiteral("cwd"))))
                         .arg(m_longestQueue)
                         .arg(m_longestStall)
                         .arg(m_faults)
                         .arg(m_equal)
                         .arg(m_mismatches)
                         .arg(m_questions)
              << Qt::endl;
        m_longestQueue = 0;
        m_longestStall = 0;
    }

    void finish()
    {
        // Timers may still be pending; with this set, their handlers return without touching the
        // counts.
        m_finished = true;
        // main() kills the application only after the event loop has ended, so at this point it
        // must still be running.
        if (m_process.state() != QProcess::Running)
            m_crashed = QStringLiteral("the application ended early");
        out() << QStringLiteral("soak: %1 minutes, %2 faults, %3 recoveries equal, %4 mismatches, %5 without "
                                "recovery, %6 hangs, longest recovery %7 ms, resident %8 -> %9 KiB, crashes: %10")
                         .arg(m_minutes)
                         .arg(m_faults)
                         .arg(m_equal)
                         .arg(m_mismatches)
                         .arg(m_failedRecoveries)
                         .arg(m_hangs)
                         .arg(m_recoveryMs)
                         .arg(m_firstRss)
                         .arg(m_lastRss)
                         .arg(m_crashed.isEmpty() ? QStringLiteral("none") : m_crashed)
              << Qt::endl;
        QCoreApplication::exit(passed() ? 0 : 1);
    }

    simDevice& m_device;
    QProcess& m_process;
    const vekProgramSandbox& m_sandbox;
    QRandomGenerator m_random;
    int m_minutes;
    QElapsedTimer m_clock;
    QElapsedTimer m_faultClock;
    QTimer m_minuteTimer;
    Tick m_tick;
    int m_connection = 0;
    int m_readBack = 0;
    int m_minute = 0;
    int m_faults = 0;
    int m_equal = 0;
    int m_mismatches = 0;
    int m_failedRecoveries = 0;
    int m_questions = 0;
    int m_hangs = 0;
    int m_longestQueue = 0;
    qint64 m_longestStall = 0;
    qint64 m_recoveryMs = 0;
    qint64 m_firstRss = 0;
    qint64 m_lastRss = 0;
    bool m_finished = false;
    QString m_crashed;
};

} // namespace

// Returns 2 when the run could not begin, otherwise the 0 or 1 that finish() passes to the event
// loop.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption minutesOption(QStringLiteral("minutes"), QStringLiteral("Length of the run."),
                                           QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the fault schedule."),
                                        QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption appOption(QStringLiteral("app"), QStringLiteral("The tarn40-soak-app binary."),
                                       QStringLiteral("path"),
                                       application.applicationDirPath() + QStringLiteral("/tarn40-soak-app"));
    parser.addOption(minutesOption);
    parser.addOption(seedOption);
    parser.addOption(appOption);
    parser.addHelpOption();
    parser.process(application);

    // The canonical path is empty if the file does not exist, which makes it the test for the
    // program as well.
    const QString program = QFileInfo(parser.value(appOption)).canonicalFilePath();
    if (program.isEmpty()) {
        out() << "No program at " << parser.value(appOption) << Qt::endl;
        return 2;
    }
    // The device listens before the application starts, so that its first attempt to connect can
    // succeed.
    simDevice device;
    if (!device.start(QHostAddress(QStringLiteral("127.0.0.2")))) {
        out() << "The simulated device cannot listen on 127.0.0.2 (run inside a network namespace)" << Qt::endl;
        return 2;
    }
    vekProgramSandbox sandbox(program);
    if (!sandbox.isValid())
        return 2;
    QProcess process;
    // Error output goes straight through to the console, while standard output stays readable for
    // the soak's reports.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const int minutes = qMax(1, parser.value(minutesOption).toInt());
    const quint32 seed = parser.value(seedOption).toUInt();
    Soak soak(device, process, sandbox, seed, minutes);
    // Reports an early end at the moment it happens; the run itself goes on to its planned end,
    // where finish() turns it into a failure.
    const QMetaObject::Connection ended = QObject::connect(
            &process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     [&](int iCode, QProcess::ExitStatus eStatus) {
                         out() << "crash: the application ended, "
                               << (eStatus == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                  : QStringLiteral("exit code %1").arg(iCode))
                               << Qt::endl;
                     });
    out() << "soak: " << minutes << " minutes, seed " << seed << ", " << program << Qt::endl;
    sandbox.start(process, {QStringLiteral("--address=127.0.0.2")});
    if (!process.waitForStarted(10000))
        return 2;
    soak.start();
    const int status = application.exec();
    // Has to come before the kill, which would otherwise be reported as a crash.
    QObject::disconnect(ended);
    process.kill();
    process.waitForFinished(5000);
    return status;
}
