// The configuration application as a process: the real program (and, where a
// user must act on the offscreen window, the same entry driven by a hook),
// against the simulated device in this test's own network namespace. Each
// run gets its own home, XDG folders, temporary folder and working
// directory, and its own copy of the program, whose folder holds the
// configuration file.

#include "programs/Tarn40/tr40Main.h"
#include "tests/Tarn-Common/support/tr4cTestFirmwareFile.h"
#include "tests/Tarn-Common/support/tr4cTestFrames.h"
#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekSlowFunction.h"

#include "tests/vekTestWait.h"

#include <QDir>
#include <QDirIterator>
#include <QLocalServer>
#include <QLocalSocket>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include <unistd.h>
#include <sys/stat.h>

using namespace Vek;

namespace {

constexpr int StatusPoll = 46;

QList<int> request(const simRequestLogEntry& entry)
{
    QList<int> result{entry.command};
    for (int parameter : entry.parameters)
        result.append(parameter);
    return result;
}

// One run's private world, with the program's own files named.
class Sandbox : public vekProgramSandbox
{
public:
    explicit Sandbox(const QString& program) : vekProgramSandbox(program) {}

    QString configurationFile() const { return path("bin/tarn40.configuration"); }
    // The program's data location: XDG data home and its name.
    QString settingsFile() const { return path("data/Tarn40/tarn40.settings"); }
    QString snapshotFolder() const { return path("data/Tarn40/DumpInput"); }
};

// The tables whose rows run side by side.

struct Ending
{
    const char* row;
    const char* action;
    bool withLink;
    bool stored;
};
QList<Ending> endingRows()
{
    return {{"close, device manager running", "close", true, true},
            {"close, no device manager", "close", false, true},
            {"exit action", "exit", true, true}};
}

// The log categories the start switches on, and VEK_LOG changing them.
struct Console
{
    const char* row;
    const char* logVariable;
    QStringList categories;
};
QList<Console> consoleRows()
{
    const QStringList defaults{"general", "telegram", "warning"};
    return {{"defaults", "", defaults},
            {"one added", "model", defaults + QStringList{"model"}},
            {"general switched off", "-general", {"telegram", "warning"}},
            {"all switched off", "-general,-telegram,-warning", {}}};
}

// Standard error of a run closed by its window: lines of the categories
// switched on only ("file:line:category [D]"; plain "file:line: [D]" lines
// belong to "general"), the goodbye once when "general" is on, and
// "Finalize", whatever the categories, as the last line.
void checkConsole(const QByteArray& errors, const QStringList& categories)
{
    static const QRegularExpression logLine(QStringLiteral("^\\S+:\\d+:(\\w[\\w.]*)? \\[[DW]\\] "));
    static const QRegularExpression finalize(QStringLiteral("^tcUtilsApplication\\.cpp:\\d+: \\[D\\] Finalize$"));
    static const QRegularExpression bye(QStringLiteral("^tr4cApplication\\.cpp:\\d+:general \\[D\\] Bye, bye \\.\\.\\.$"));
    const QStringList lines = QString::fromUtf8(errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty() && finalize.match(lines.last()).hasMatch(), errors.right(2000).constData());
    int byes = 0;
    for (const QString& line : lines.mid(0, lines.size() - 1)) {
        byes += bye.match(line).hasMatch() ? 1 : 0;
        const QRegularExpressionMatch match = logLine.match(line);
        if (!match.hasMatch())
            continue;
        const QString category = match.captured(1).isEmpty() ? QStringLiteral("general") : match.captured(1);
        QVERIFY2(categories.contains(category), qPrintable(line));
    }
    QCOMPARE(byes, categories.contains(QStringLiteral("general")) ? 1 : 0);
}

QList<QPair<const char*, const char*>> languageRows()
{
    return {{"File > Exit", "exit"}, {"close button", "close"}};
}

struct Leaving
{
    QByteArray row;
    QString leave;
    QString answers;
    int questions;
    bool stayed;
    bool saved;
};
QList<Leaving> leavingRows()
{
    QList<Leaving> rows;
    for (const char* leave : {"exit", "close"}) {
        const QString way = QLatin1String(leave);
        rows.append({QByteArray(leave) + ", Cancel then Discard", way, "cancel,discard", 2, true, false});
        rows.append({QByteArray(leave) + ", Discard", way, "discard", 1, false, false});
        rows.append({QByteArray(leave) + ", Save", way, "save", 1, false, true});
    }
    return rows;
}

QList<std::array<const char*, 4>> localeRows()
{
    return {{"Polish", "Polish,Poland", "pl_PL", "Polish,Poland"},
            {"Chinese (Taiwan)", "Chinese,Taiwan", "zh_TW", "Chinese,Taiwan"},
            {"German, not offered", "German,Germany", "en_US", "English,UnitedStates"}};
}

struct Configuration
{
    const char* row;
    QByteArray content; // empty: no file
    int interval;
};
QList<Configuration> configurationRows()
{
    return {{"first start", QByteArray(), 250},
            {"Refresh 500", QByteArray("<!DOCTYPE Tarn40Configuration>\n"
                                       "<Configuration Version=\"'1.0'\">\n"
                                       " <Communication Refresh=\"500\"/>\n"
                                       " <Paths Sessions=\"'/elsewhere'\"/>\n"
                                       "</Configuration>\n"), 500},
            {"not XML", QByteArray("Refresh=500 \x01\x02 <<<"), 250}};
}

} // namespace

class tst_Tarn40 : public QObject
{
    Q_OBJECT

    std::unique_ptr<simDevice> m_device;
    // The settings file the program writes at its first start.
    QByteArray m_firstSettings;

    // The device on the address, its firmware side included.
    bool startDevice(const QHostAddress& address)
    {
        m_device = std::make_unique<simDevice>();
        return m_device->start(address);
    }

    // The datagrams that reached the device's firmware side (UDP 18517).
    QList<QByteArray> firmwareDatagrams(simDevice* pDevice = nullptr) const
    {
        QList<QByteArray> datagrams;
        for (const simFirmwareLogEntry& entry : (pDevice ? pDevice : m_device.get())->firmware().requestLog()) {
            if (entry.connection == 0)
                datagrams.append(entry.message.encode());
        }
        return datagrams;
    }

    QList<simRequestLogEntry> controlRequests(const simDevice* pDevice = nullptr) const
    {
        QList<simRequestLogEntry> control;
        for (const simRequestLogEntry& entry : (pDevice ? pDevice : m_device.get())->requestLog()) {
            if (entry.connection > 0)
                control.append(entry);
        }
        return control;
    }

    int unicastEthernetRequests(const simDevice* pDevice = nullptr) const
    {
        int count = 0;
        for (const simRequestLogEntry& entry : (pDevice ? pDevice : m_device.get())->requestLog()) {
            if (entry.connection == 0 && entry.commandName == "ETH_REQ" && entry.raw.size() > 2
                && quint8(entry.raw.at(2)) == 0x81)
                ++count;
        }
        return count;
    }

    // The gaps between the status polls, in milliseconds.
    QList<qint64> pollGaps(const simDevice* pDevice = nullptr) const
    {
        QList<qint64> gaps;
        QDateTime previous;
        for (const simRequestLogEntry& entry : controlRequests(pDevice)) {
            if (entry.command != StatusPoll)
                continue;
            if (previous.isValid())
                gaps.append(previous.msecsTo(entry.time));
            previous = entry.time;
        }
        return gaps;
    }

    // One row's run of a program, started beside the other rows' runs, each
    // against a device of its own.
    struct Run
    {
        std::unique_ptr<simDevice> device;
        std::unique_ptr<Sandbox> sandbox;
        QString address;
        // Empty: "--address=" and the address.
        QStringList arguments;
        QProcessEnvironment environment;
        std::unique_ptr<QProcess> process;
        QByteArray output;
        QByteArray errors;
        int exitCode = -1;
        bool ended = false;
        // What the table needs of its own: an expected figure, an earlier
        // run's output, the device manager's server and what it got.
        int number = 0;
        QByteArray earlier;
        std::unique_ptr<QLocalServer> link;
        int connections = 0;
        QByteArray received;
    };
    // The runs of the current test function's table, by row; they and their
    // devices stay until the next function.
    std::map<QString, std::unique_ptr<Run>> m_runs;
    QString m_runsFunction;

    // The current row's run, once the first row has made (and run) them all.
    Run* currentRun()
    {
        const auto found = m_runs.find(QString::fromLatin1(QTest::currentDataTag()));
        return found == m_runs.end() ? nullptr : found->second.get();
    }

    // A run of the program with a sandbox and a device (127.0.0.2 on, one
    // per run of the table); false when either is missing.
    bool addRun(const QString& row, const QString& program, const QProcessEnvironment& environment = {})
    {
        auto run = std::make_unique<Run>();
        run->address = QStringLiteral("127.0.0.%1").arg(2 + m_runs.size());
        run->device = std::make_unique<simDevice>();
        run->sandbox = std::make_unique<Sandbox>(program);
        run->environment = environment;
        const bool made = run->device->start(QHostAddress(run->address)) && run->sandbox->isValid();
        m_runs[row] = std::move(run);
        return made;
    }

    // Starts each run's program (the driver with its action) and lets all run
    // until the condition holds for each or, without one, until each ended.
    static bool runTogether(const std::map<QString, std::unique_ptr<Run>>& runs, const QString& action,
                            const std::function<bool(const Run&)>& done = {})
    {
        for (const auto& entry : runs) {
            Run& run = *entry.second;
            QProcessEnvironment environment = run.environment;
            if (!action.isEmpty())
                environment.insert("TARN40_DRIVER_ACTION", action);
            run.process = std::make_unique<QProcess>();
            run.sandbox->start(*run.process,
                               run.arguments.isEmpty() ? QStringList{QStringLiteral("--address=") + run.address} : run.arguments,
                               environment);
        }
        auto finished = [&done](const Run& run) {
            return done ? done(run) : run.process->state() == QProcess::NotRunning;
        };
        const bool all = Vek::vekWaitFor([&] {
            return std::all_of(runs.begin(), runs.end(), [&](const auto& entry) { return finished(*entry.second); });
        }, 60000);
        for (const auto& entry : runs) {
            Run& run = *entry.second;
            run.ended = finished(run);
            stop(*run.process);
            run.output = run.process->readAllStandardOutput();
            run.errors = run.process->readAllStandardError();
            run.exitCode = run.process->exitStatus() == QProcess::NormalExit ? run.process->exitCode() : -1;
        }
        return all;
    }

    // Handles what has arrived (from a process that ended: all it sent).
    static void handleArrived()
    {
        for (int pass = 0; pass < 100; ++pass) {
            if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
                break;
        }
    }

    static void stop(QProcess& process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Runs the driver to its end; false when it does not end in time.
    bool drive(const Sandbox& sandbox, const QString& action, QByteArray* output, QByteArray* errors,
               int* exitCode, const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment environment = extra;
        environment.insert("TARN40_DRIVER_ACTION", action);
        QProcess process;
        sandbox.start(process, {QStringLiteral("--address=127.0.0.2")}, environment);
        const bool ended = Vek::vekWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000);
        if (!ended)
            stop(process);
        *output = process.readAllStandardOutput();
        *errors = process.readAllStandardError();
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return ended;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(QStringLiteral(TARN40_PROGRAM)).isExecutable());
        QVERIFY(QFileInfo(QStringLiteral(TARN40_DRIVER)).isExecutable());
    }

    void init()
    {
        if (m_runsFunction != QLatin1String(QTest::currentTestFunction())) {
            m_runs.clear();
            m_runsFunction = QString::fromLatin1(QTest::currentTestFunction());
        }
    }

    void cleanup()
    {
        m_device.reset();
    }

    void cleanupTestCase()
    {
        m_runs.clear();
    }

    // The address reaches the control connection (53 reads in order), the
    // network-setting request and the firmware discover, joined to the
    // option or as the next argument.
    void connectsToTheAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("joined with =") << "127.0.0.2";
        QTest::newRow("separate argument") << "127.0.0.3";
    }
    void connectsToTheAddress()
    {
        QFETCH(QString, address);
        // Both rows' programs run side by side, from the first row on.
        if (!currentRun()) {
            m_runs.clear();
            QVERIFY(addRun(QStringLiteral("joined with ="), QStringLiteral(TARN40_PROGRAM)));
            QVERIFY(addRun(QStringLiteral("separate argument"), QStringLiteral(TARN40_PROGRAM)));
            Run& separate = *m_runs.at(QStringLiteral("separate argument"));
            separate.arguments = QStringList{QStringLiteral("--address"), separate.address};
            // On to the first status poll after the read-back (one refresh
            // interval later), so that a second discover or request would show.
            runTogether(m_runs, QString(), [this](const Run& run) {
                simDevice* device = run.device.get();
                return controlRequests(device).size() > 53 && unicastEthernetRequests(device) >= 2
                    && !firmwareDatagrams(device).isEmpty();
            });
            handleArrived();
        }
        Run* run = currentRun();
        QVERIFY(run);
        QCOMPARE(run->address, address);
        QVERIFY2(run->ended, run->errors.constData());
        m_device = std::move(run->device);

        QList<QList<int>> reads;
        for (const simRequestLogEntry& entry : controlRequests().mid(0, 53))
            reads.append(request(entry));
        QCOMPARE(reads, readBack());
        QCOMPARE(unicastEthernetRequests(), 2);
        for (const simRequestLogEntry& entry : m_device->requestLog())
            QCOMPARE(entry.peer.isLoopback(), true);

        QCOMPARE(firmwareDatagrams().size(), 1);
        const QByteArray discover = QByteArray::fromHex("1000010010000000") + QByteArray("Vek Key Server\0\0", 16);
        QCOMPARE(firmwareDatagrams().first().toHex(), discover.toHex());
        // Sound to the device, which answered it.
        QCOMPARE(m_device->firmware().protocolErrors(), QStringList());
    }

    // Qt's parser ends these before any window or connection.
    void refusedCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
        QTest::newRow("help is not offered") << QStringList{"--help"} << "Unknown option 'help'";
        QTest::newRow("address without value") << QStringList{"--address"} << "Missing value after '--address'";
    }
    void refusedCommandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QVERIFY(startDevice(QHostAddress(QStringLiteral("127.0.0.2"))));
        Sandbox sandbox(QStringLiteral(TARN40_PROGRAM));
        QVERIFY(sandbox.isValid());
        qputenv("TMPDIR", QFile::encodeName(sandbox.path("tmp")));
        QLocalServer link;
        QVERIFY(link.listen(QStringLiteral("WnLink")));

        QProcess process;
        sandbox.start(process, arguments);
        QVERIFY(Vek::vekWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000));
        handleArrived();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY(process.exitCode() != 0);
        QVERIFY2(process.readAllStandardError().contains(message.toUtf8()), qPrintable(message));
        QCOMPARE(m_device->requestLog().size(), 0);
        QCOMPARE(firmwareDatagrams().size(), 0);
        QVERIFY(!link.hasPendingConnections());
        QVERIFY(!QFile::exists(sandbox.configurationFile()));
        qunsetenv("TMPDIR");
    }

    // Closing the main window and the Exit action both store the settings
    // and say goodbye. The device manager's server, when it runs, gets one
    // connection and no bytes.
    void endings_data()
    {
        QTest::addColumn<bool>("withLink");
        QTest::addColumn<bool>("stored");
        for (const Ending& ending : endingRows())
            QTest::newRow(ending.row) << ending.withLink << ending.stored;
    }
    void endings()
    {
        QFETCH(bool, withLink);
        QFETCH(bool, stored);
        // The rows' programs run side by side, from the first row on.
        if (!currentRun()) {
            m_runs.clear();
            for (const Ending& ending : endingRows()) {
                QProcessEnvironment environment;
                environment.insert("TARN40_DRIVER_ACTION", ending.action);
                QVERIFY(addRun(ending.row, QStringLiteral(TARN40_DRIVER), environment));
                if (!ending.withLink)
                    continue;
                Run* run = m_runs.at(ending.row).get();
                qputenv("TMPDIR", QFile::encodeName(run->sandbox->path("tmp")));
                run->link = std::make_unique<QLocalServer>();
                const bool listening = run->link->listen(QStringLiteral("WnLink"));
                qunsetenv("TMPDIR");
                QVERIFY(listening);
                QVERIFY(run->link->fullServerName().startsWith(run->sandbox->path("tmp")));
                connect(run->link.get(), &QLocalServer::newConnection, this, [this, run] {
                    while (QLocalSocket* socket = run->link->nextPendingConnection()) {
                        ++run->connections;
                        connect(socket, &QLocalSocket::readyRead, this, [run, socket] { run->received += socket->readAll(); });
                    }
                });
            }
            QVERIFY(runTogether(m_runs, QString()));
            handleArrived();
            // A first start's settings, for the tables that start with them.
            QFile first(m_runs.at(endingRows().at(1).row)->sandbox->settingsFile());
            if (m_firstSettings.isEmpty() && first.open(QIODevice::ReadOnly))
                m_firstSettings = first.readAll();
        }
        Run* run = currentRun();
        QVERIFY(run && run->ended);
        const QByteArray& output = run->output;
        const QByteArray& errors = run->errors;
        QCOMPARE(run->exitCode, 0);
        QVERIFY2(output.contains("driver: version=1.0.13932"), output.constData());
        // The protocol code can freeze the windows and ask to reconnect.
        QVERIFY2(output.contains("driver: interface=widgets"), output.constData());
        // The dark look: Fusion, 11-pixel font, message boxes decorated.
        QVERIFY2(output.contains("driver: look=fusion 11 decorated"), output.constData());
        QVERIFY2(output.contains("driver: icons=own"), output.constData());
        QCOMPARE(QFile::exists(run->sandbox->settingsFile()), stored);
        QCOMPARE(errors.contains("Bye, bye ..."), stored);
        if (withLink) {
            QCOMPARE(run->connections, 1);
            QCOMPARE(run->received, QByteArray());
        }
        // The program came up fully either way.
        QVERIFY(QFile::exists(run->sandbox->configurationFile()));
    }

    // Closed by its window, the program prints the lines of the categories
    // its start switches on (VEK_LOG changes them), its goodbye with
    // "general", and "Finalize" last.
    void consoleLines_data()
    {
        QTest::addColumn<QString>("logVariable");
        QTest::addColumn<QStringList>("categories");
        for (const Console& row : consoleRows())
            QTest::newRow(row.row) << QString::fromLatin1(row.logVariable) << row.categories;
    }
    void consoleLines()
    {
        QFETCH(QStringList, categories);
        // The rows' programs run side by side, from the first row on.
        if (!currentRun()) {
            m_runs.clear();
            for (const Console& row : consoleRows()) {
                QProcessEnvironment environment;
                environment.insert(QStringLiteral("TARN40_DRIVER_ACTION"), QStringLiteral("close"));
                environment.insert(QStringLiteral("VEK_LOG"), QLatin1String(row.logVariable));
                QVERIFY(addRun(row.row, QStringLiteral(TARN40_DRIVER), environment));
            }
            QVERIFY(runTogether(m_runs, QString()));
        }
        Run* run = currentRun();
        QVERIFY(run && run->ended);
        QVERIFY2(run->exitCode == 0, run->errors.right(2000).constData());
        QStringList enabled;
        for (const QByteArray& line : run->output.split('\n')) {
            if (line.startsWith("driver: log="))
                enabled = QString::fromUtf8(line.mid(12)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        }
        enabled.sort();
        categories.sort();
        QCOMPARE(enabled, categories);
        checkConsole(run->errors, categories);
    }

    // The start-up wiring brings the device's values to the configuration
    // panels.
    void panelsFollowTheDevice()
    {
        QVERIFY(startDevice(QHostAddress(QStringLiteral("127.0.0.2"))));
        m_device->state().setValue(QStringLiteral("Name"), QByteArray("Studio"));
        m_device->state().setValue(QStringLiteral("VersionArm"), 6699);
        Sandbox sandbox(QStringLiteral(TARN40_DRIVER));
        QVERIFY(sandbox.isValid());
        QByteArray output;
        QByteArray errors;
        int exitCode = -1;
        QVERIFY2(drive(sandbox, QStringLiteral("panels"), &output, &errors, &exitCode), errors.constData());
        QCOMPARE(exitCode, 0);
        QVERIFY2(output.contains("driver: panel-name=Studio\n"), output.constData());
        QVERIFY2(output.contains("driver: panel-firmware=ARM: 00001A2B "), output.constData());
        QVERIFY2(!errors.contains("no sender"), errors.constData());
    }

    // The whole application against the device: the window shows what the
    // device holds, every row of the wiring whose widget exists finds it,
    // and Exit ends the program with 0.
    void wholeApplication()
    {
        QVERIFY(startDevice(QHostAddress(QStringLiteral("127.0.0.2"))));
        simDeviceState& state = m_device->state();
        state.setValue(QStringLiteral("Name"), QByteArray("Studio"));
        const char* names[] = {"Morning show", "Interview", "Panel debate", "Closing credits"};
        for (int slot = 1; slot <= 4; ++slot)
            state.setValue(QStringLiteral("Preset%1/Name").arg(slot), QByteArray(names[slot - 1]));
        // Frame A of input 1 (3840 x 2160): 2000 x 1000 of 7680 x 4320.
        state.setValue(QStringLiteral("Track1/Frame1/StartLeft"), 1000);
        state.setValue(QStringLiteral("Track1/Frame1/StartRight"), 2999);
        state.setValue(QStringLiteral("Track1/Frame1/StartTop"), 500);
        state.setValue(QStringLiteral("Track1/Frame1/StartBottom"), 1499);
        Sandbox sandbox(QStringLiteral(TARN40_DRIVER));
        QVERIFY(sandbox.isValid());
        QByteArray output;
        QByteArray errors;
        int exitCode = -1;
        QVERIFY2(drive(sandbox, QStringLiteral("whole"), &output, &errors, &exitCode), errors.constData());
        QCOMPARE(exitCode, 0);
        QVERIFY2(output.contains("driver: tabs=Connection|Channel A|Channel B\n"), output.constData());
        QVERIFY2(output.contains("driver: presets=Morning show|Interview|Panel debate|Closing credits\n"),
                 output.constData());
        QVERIFY2(output.contains("|1000.00|500.00\n"), output.constData());
        QVERIFY2(output.contains("driver: name=Studio\n"), output.constData());
        QVERIFY2(output.contains("driver: input-a="), output.constData());
        QVERIFY2(output.contains("|3840x2160|"), output.constData());
        // Exit stores the settings.
        QVERIFY(QFile::exists(sandbox.settingsFile()));

        const int at = output.indexOf("driver: classes=");
        QVERIFY(at >= 0);
        const QList<QByteArray> classes = output.mid(at + 16, output.indexOf('\n', at) - at - 16).split(' ');
        QVERIFY(classes.contains("Vek::tr4cPanelPresets"));
        // A warning would name a row whose widget is missing.
        const QRegularExpression warning(QStringLiteral("no receiver for sender: .* row (\\d+) (\\S*) \\S+"));
        QRegularExpressionMatchIterator matches = warning.globalMatch(QString::fromUtf8(errors));
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            QVERIFY2(!classes.contains(match.captured(2).toLatin1()), qPrintable(match.captured(0)));
        }
        QVERIFY2(!errors.contains("no receiver") && !errors.contains("no sender"), errors.constData());
    }

    // A firmware update as a user runs it from the window (configuration,
    // the firmware panel's Change, the file, Update) against the device's
    // firmware side: the transfer window shows, the device reboots into the
    // new image and the completion notice follows; then the program offers
    // to connect to the rebooted device, and Yes reads it back once more.
    void firmwareUpdateFromTheWindow()
    {
        QVERIFY(startDevice(QHostAddress(QStringLiteral("127.0.0.2"))));
        tr4cTestFirmwareFile file;
        file.blocks[0] = {0x20100, 0x01000000, 0x00400000};
        file.blocks[1] = {0x10000, 0x02000000, 0x00000000};
        Sandbox sandbox(QStringLiteral(TARN40_DRIVER));
        QVERIFY(sandbox.isValid());
        const QString path = sandbox.path(QStringLiteral("home/update.wntf"));
        QVERIFY(file.write(path));
        QProcessEnvironment extra;
        extra.insert("TARN40_DRIVER_FIRMWARE", path);
        QByteArray output;
        QByteArray errors;
        int exitCode = -1;
        QVERIFY2(drive(sandbox, QStringLiteral("firmware"), &output, &errors, &exitCode, extra), (output + errors).constData());
        QCOMPARE(exitCode, 0);
        QVERIFY2(output.contains("driver: firmware-file=loaded\n"), output.constData());
        QVERIFY2(output.contains("driver: firmware-transfer=shown\n"), output.constData());
        QVERIFY2(output.contains("driver: firmware-message=Firmware update is completed.\n"), output.constData());
        QVERIFY2(output.contains("driver: firmware-question=The device restarts with its new firmware.|Do you want to connect to it again?\n"), output.constData());
        QVERIFY2(output.contains("driver: firmware-reconnected=Connected\n"), output.constData());
        QMap<int, int> perConnection;
        for (const simRequestLogEntry& entry : controlRequests())
            ++perConnection[entry.connection];
        QCOMPARE(perConnection.size(), 2);
        QVERIFY2(perConnection.last() >= 53, qPrintable(QString::number(perConnection.last())));

        simFirmwareDevice& firmware = m_device->firmware();
        QCOMPARE(firmware.protocolErrors(), QStringList());
        QCOMPARE(firmware.rebootCount(), 1);
        for (int block : {0, 1}) {
            const auto& entry = file.blocks[size_t(block)];
            QCOMPARE(firmware.memory().read(entry.relocationAddress, int(entry.size)),
                     tr4cTestFirmwareFile::blockData(block, entry.size));
        }
    }

    // A language chosen from the menu speaks at once in the window and the
    // dialogs, and is the language of the next start, whichever way the
    // program was left.
    void languageFromTheMenu_data()
    {
        QTest::addColumn<QString>("leave");
        for (const auto& row : languageRows())
            QTest::newRow(row.first) << row.second;
    }
    void languageFromTheMenu()
    {
        // The rows' programs run side by side, from the first row on: the
        // choice, then the next start.
        if (!currentRun()) {
            m_runs.clear();
            for (const auto& row : languageRows()) {
                QProcessEnvironment extra;
                extra.insert(QStringLiteral("TARN40_DRIVER_LEAVE"), row.second);
                QVERIFY(addRun(row.first, QStringLiteral(TARN40_DRIVER), extra));
            }
            QVERIFY(runTogether(m_runs, QStringLiteral("polish")));
            for (auto& entry : m_runs) {
                Run& run = *entry.second;
                QCOMPARE(run.exitCode, 0);
                run.earlier = run.output;
                QFile file(run.sandbox->settingsFile());
                QVERIFY(file.open(QIODevice::ReadOnly));
                run.number = file.readAll().contains("Polish,Poland");
                run.environment = QProcessEnvironment();
            }
            QVERIFY(runTogether(m_runs, QStringLiteral("close")));
        }
        Run* run = currentRun();
        QVERIFY(run && run->ended);
        const QByteArray& output = run->earlier;
        QVERIFY2(output.contains("driver: locale=en_US"), output.constData());
        QVERIFY2(output.contains(QStringLiteral("driver: polish-tabs=Połączenie|Kanał A|Kanał B\n").toUtf8()),
                 output.constData());
        QVERIFY2(output.contains("driver: polish-dialog=Anuluj\n"), output.constData());
        // Stored as it was left.
        QVERIFY(run->number);

        QCOMPARE(run->exitCode, 0);
        QVERIFY2(run->output.contains("driver: locale=pl_PL"), run->output.constData());
        QVERIFY2(run->output.contains(QStringLiteral("driver: tabs=Połączenie|Kanał A|Kanał B\n").toUtf8()),
                 run->output.constData());
    }

    // An edited session is asked about on either way out, as Load asks:
    // Cancel (or a closed box) stays, Discard leaves without a file, Save
    // leaves once the file is written. An unedited one, just read back from
    // the device, asks nothing.
    void leavingAsksAboutTheSession_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("stayed");
        QTest::addColumn<bool>("saved");
        for (const Leaving& row : leavingRows())
            QTest::newRow(row.row.constData()) << row.questions << row.stayed << row.saved;
    }
    void leavingAsksAboutTheSession()
    {
        QFETCH(int, questions);
        QFETCH(bool, stayed);
        QFETCH(bool, saved);
        // The rows' programs run side by side, from the first row on.
        if (!currentRun()) {
            m_runs.clear();
            for (const Leaving& row : leavingRows()) {
                QProcessEnvironment extra;
                extra.insert(QStringLiteral("TARN40_DRIVER_LEAVE"), row.leave);
                extra.insert(QStringLiteral("TARN40_DRIVER_ANSWERS"), row.answers);
                QVERIFY(addRun(QString::fromLatin1(row.row), QStringLiteral(TARN40_DRIVER), extra));
                Run& run = *m_runs.at(QString::fromLatin1(row.row));
                run.environment.insert(QStringLiteral("TARN40_DRIVER_SESSION"), run.sandbox->path("home/left.tarn40session"));
            }
            QVERIFY(runTogether(m_runs, QStringLiteral("leave")));
        }
        Run* run = currentRun();
        QVERIFY(run);
        const QByteArray& output = run->output;
        const QByteArray& errors = run->errors;
        QVERIFY2(run->ended, (output + errors).constData());
        QCOMPARE(run->exitCode, 0);
        QVERIFY2(output.contains("driver: leave-read modified=0\ndriver: leave-edited modified=1\n"), output.constData());
        QCOMPARE(output.count("driver: leave-question=Session not saved "), questions);
        QCOMPARE(output.contains("driver: leave-stayed\n"), stayed);
        QCOMPARE(QFile::exists(run->sandbox->path("home/left.tarn40session")), saved);
        // Left the way the window's closing leaves: settings stored.
        QVERIFY(QFile::exists(run->sandbox->settingsFile()));
        QVERIFY(errors.contains("Bye, bye ..."));
    }

    // File > Save writes the session where the user chose; File > Load,
    // after the question, brings the saved frame back, the session is then
    // unmodified on that file, also once the device's values are read
    // back, and the device holds the loaded frame.
    void sessionThroughTheFileMenu()
    {
        QVERIFY(startDevice(QHostAddress(QStringLiteral("127.0.0.2"))));
        Sandbox sandbox(QStringLiteral(TARN40_DRIVER));
        QVERIFY(sandbox.isValid());
        const QString file = sandbox.path("home/s1.tarn40session");
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("TARN40_DRIVER_SESSION"), file);
        QByteArray output;
        QByteArray errors;
        int exitCode = -1;
        const bool ended = drive(sandbox, QStringLiteral("session"), &output, &errors, &exitCode, extra);
        QVERIFY2(ended, (output + errors).constData());
        QCOMPARE(exitCode, 0);
        const QByteArray expected = "driver: session-dialog=Save File\n"
                                    "driver: session-saved=" + file.toUtf8() + " modified=0\n"
                                    "driver: session-question=Session not saved\n"
                                    "driver: session-dialog=Open File\n"
                                    "driver: session-loaded=" + file.toUtf8() + " modified=0 x=0.5 y=-0.5\n";
        QVERIFY2(output.contains(expected), output.constData());
        // What the device sends back of the loaded session is the session:
        // closing asks nothing.
        QVERIFY2(output.contains("driver: session-closing modified=0\n"), output.constData());
        QCOMPARE(output.count("driver: session-question="), 1);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("<!DOCTYPE Tarn40Session>\n<Session "));

        const int at = output.indexOf("driver: session-device=");
        QVERIFY(at >= 0);
        const QList<QByteArray> numbers = output.mid(at + 23, output.indexOf('\n', at) - at - 23).split(' ');
        QCOMPARE(numbers.size(), 4);
        auto held = [&](const char* pKey) { return m_device->state().number(simDeviceState::frameKey(1, 1, pKey)); };
        QCOMPARE(held("StartLeft"), numbers.at(0).toLongLong());
        QCOMPARE(held("StartTop"), numbers.at(1).toLongLong());
        QCOMPARE(held("StartRight"), numbers.at(2).toLongLong());
        QCOMPARE(held("StartBottom"), numbers.at(3).toLongLong());
    }

    // The stored locale is the one in use at the next start; one that is not
    // offered gives US English, which is then what is stored.
    void storedLocale_data()
    {
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QString>("storedAfter");
        for (const auto& row : localeRows())
            QTest::newRow(row[0]) << row[2] << row[3];
    }
    void storedLocale()
    {
        QFETCH(QString, inUse);
        QFETCH(QString, storedAfter);
        // The rows' programs run side by side, from the first row on.
        if (!currentRun()) {
            m_runs.clear();
            // A first run writes a settings file in the current form, the
            // same for every row.
            if (m_firstSettings.isEmpty()) {
                QVERIFY(addRun(QStringLiteral("first"), QStringLiteral(TARN40_DRIVER)));
                QVERIFY(runTogether(m_runs, QStringLiteral("close")));
                QFile first(m_runs.at(QStringLiteral("first"))->sandbox->settingsFile());
                QVERIFY(first.open(QIODevice::ReadOnly));
                m_firstSettings = first.readAll();
                m_runs.clear();
            }
            for (const auto& row : localeRows()) {
                QVERIFY(addRun(QString::fromLatin1(row[0]), QStringLiteral(TARN40_DRIVER)));
                QByteArray text = m_firstSettings;
                QVERIFY2(text.contains("English,UnitedStates"), text.constData());
                text.replace("English,UnitedStates", row[1]);
                QFile file(m_runs.at(QString::fromLatin1(row[0]))->sandbox->settingsFile());
                QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(text);
            }
            QVERIFY(runTogether(m_runs, QStringLiteral("close")));
        }
        Run* run = currentRun();
        QVERIFY(run && run->ended);
        QCOMPARE(run->exitCode, 0);
        QVERIFY2(run->output.contains("driver: locale=" + inUse.toUtf8()), run->output.constData());
        QFile file(run->sandbox->settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(storedAfter.toUtf8()));
    }

    // At exit the snapshot a track names is removed; a file elsewhere that a
    // track names (a session may name any path) is kept.
    void backgroundPictures()
    {
        QVERIFY(startDevice(QHostAddress(QStringLiteral("127.0.0.2"))));
        Sandbox sandbox(QStringLiteral(TARN40_DRIVER));
        QVERIFY(sandbox.isValid());
        QVERIFY(QDir().mkpath(sandbox.snapshotFolder()));
        const QString snapshot = sandbox.snapshotFolder() + QStringLiteral("/dumpinput0__127_0_0_2.jpg");
        const QString elsewhere = sandbox.path("cwd/dumpinput1__127_0_0_2.jpg");
        for (const QString& path : {snapshot, elsewhere}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\xff\xd8 picture");
        }

        QProcessEnvironment environment;
        environment.insert("TARN40_DRIVER_BACKGROUND0", snapshot);
        environment.insert("TARN40_DRIVER_BACKGROUND1", elsewhere);
        QByteArray output;
        QByteArray errors;
        int exitCode = -1;
        QVERIFY(drive(sandbox, QStringLiteral("close"), &output, &errors, &exitCode, environment));
        QCOMPARE(exitCode, 0);
        QVERIFY(!QFile::exists(snapshot));
        QVERIFY(QFile::exists(elsewhere));
    }

    // Which paths count as the program's own snapshots.
    void snapshotPaths_data()
    {
        QTest::addColumn<QString>("path"); // relative to a scratch folder
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("snapshot") << "DumpInput/dumpinput0__127_0_0_2.jpg" << true;
        QTest::newRow("other track") << "DumpInput/dumpinput1__10_0_0_7.jpg" << true;
        QTest::newRow("other name") << "DumpInput/holiday.jpg" << false;
        QTest::newRow("no track number") << "DumpInput/dumpinput__127_0_0_2.jpg" << false;
        QTest::newRow("other suffix") << "DumpInput/dumpinput0__127_0_0_2.jpg.txt" << false;
        QTest::newRow("outside the folder") << "dumpinput0__127_0_0_2.jpg" << false;
        QTest::newRow("sub-folder") << "DumpInput/x/dumpinput0__127_0_0_2.jpg" << false;
        QTest::newRow("back out with ..") << "DumpInput/../dumpinput0__127_0_0_2.jpg" << false;
        QTest::newRow("in and out with ..") << "DumpInput/x/../dumpinput0__127_0_0_2.jpg" << true;
        QTest::newRow("through a link") << "Linked/dumpinput0__127_0_0_2.jpg" << false;
    }
    void snapshotPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, snapshot);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("DumpInput/x")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Other")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Other")), dir.filePath(QStringLiteral("Linked"))));
        QCOMPARE(tr40Main::isSnapshotPath(dir.filePath(path), dir.filePath(QStringLiteral("DumpInput"))), snapshot);
    }

    // A user's start waits out the splash (101 steps of 10 ms) before the
    // window shows and the device is asked; tests shorten it.
    void startWaitsForTheSplash()
    {
        VEK_SLOW_FUNCTION();
        QVERIFY(startDevice(QHostAddress(QStringLiteral("127.0.0.2"))));
        Sandbox sandbox(QStringLiteral(TARN40_PROGRAM));
        QVERIFY(sandbox.isValid());
        QProcessEnvironment real;
        real.insert(QStringLiteral("VEK_SPLASH_STEP_MS"), QString());
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        sandbox.start(process, {QStringLiteral("--address=127.0.0.2")}, real);
        const bool asked = Vek::vekWaitFor([&] { return !controlRequests().isEmpty(); }, 30000);
        const qint64 took = clock.elapsed();
        stop(process);
        QVERIFY2(asked, process.readAllStandardError().constData());
        QVERIFY2(took >= 1010, QByteArray::number(took).constData());
    }

    // The configuration file beside the program: written with the defaults
    // at the first start, read at the next (the poll interval follows its
    // "Refresh"), and rewritten when it is not XML.
    void configurationFile_data()
    {
        QTest::addColumn<int>("interval");
        for (const Configuration& row : configurationRows())
            QTest::newRow(row.row) << row.interval;
    }
    void configurationFile()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(int, interval);
        // The rows' programs run side by side, from the first row on.
        if (!currentRun()) {
            m_runs.clear();
            for (const Configuration& row : configurationRows()) {
                QVERIFY(addRun(row.row, QStringLiteral(TARN40_PROGRAM)));
                Run& run = *m_runs.at(row.row);
                run.number = row.interval;
                if (!row.content.isEmpty()) {
                    QFile file(run.sandbox->configurationFile());
                    QVERIFY(file.open(QIODevice::WriteOnly));
                    file.write(row.content);
                }
            }
            // Polls over about one and a half seconds once the read-back is
            // through, five gaps at least for the median.
            runTogether(m_runs, QString(), [this](const Run& run) {
                return pollGaps(run.device.get()).size() >= qMax(5, 1500 / run.number);
            });
        }
        Run* run = currentRun();
        QVERIFY(run);
        const QByteArray& errors = run->errors;
        QVERIFY2(run->ended, errors.constData());
        // The program itself: lines of the categories its start switches
        // on only, plain ones under "general".
        static const QRegularExpression logLine(QStringLiteral("^\\S+:\\d+:(\\w[\\w.]*)? \\[[DW]\\] "));
        for (const QString& line : QString::fromUtf8(errors).split(QLatin1Char('\n'))) {
            const QString category = logLine.match(line).captured(1);
            QVERIFY2(!logLine.match(line).hasMatch()
                             || QStringList({"", "general", "telegram", "warning"}).contains(category),
                     qPrintable(line));
        }

        QList<qint64> gaps = pollGaps(run->device.get());
        std::sort(gaps.begin(), gaps.end());
        const qint64 median = gaps.at(gaps.size() / 2);
        QVERIFY2(median > interval * 7 / 10 && median < interval * 14 / 10, qPrintable(QString::number(median)));

        QFile file(run->sandbox->configurationFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY2(written.startsWith("<!DOCTYPE Tarn40Configuration>"), written.constData());
        QVERIFY2(written.contains(QStringLiteral("<Communication Refresh=\"%1\"/>").arg(interval).toUtf8()),
                 written.constData());
        // The data folder stand-in is where sessions and pictures go; a
        // file's own Paths are not taken over.
        QVERIFY2(written.contains(QStringLiteral("Sessions=\"'%1/Sessions'\"").arg(run->sandbox->path("data-folder")).toUtf8()),
                 written.constData());
        QVERIFY(written.contains("MinResolution=\"256,144\""));
    }

    // Settings that cannot be stored when the program ends are lost with a
    // word: one warning, at that moment, naming the file and why; the
    // program still ends as always, and a pipe in the file's place stays.
    void settingsNotStoredIsSaid_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("settings folder read-only") << "read-only";
        QTest::newRow("settings file is a named pipe") << "pipe";
    }
    void settingsNotStoredIsSaid()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(QString, place);
        QVERIFY(startDevice(QHostAddress(QStringLiteral("127.0.0.2"))));
        Sandbox sandbox(QStringLiteral(TARN40_DRIVER));
        QVERIFY(sandbox.isValid());
        const QString folder = QFileInfo(sandbox.settingsFile()).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        QProcessEnvironment environment = sandbox.environment();
        environment.insert(QStringLiteral("TARN40_DRIVER_ACTION"), QStringLiteral("polish"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(sandbox.path("cwd"));
        if (place == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(sandbox.settingsFile()).constData(), 0600), 0);
            process.start(sandbox.program(), {QStringLiteral("--address=127.0.0.2")});
        } else {
            if (!sandbox.startWithFolderReadOnly(process, folder, {QStringLiteral("--address=127.0.0.2")}))
                QSKIP("no mount namespace here");
        }
        // A start, the menu and the closing notice under the sanitizers on a
        // busy machine.
        const bool ended = Vek::vekWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000);
        stop(process);
        const QByteArray output = process.readAllStandardOutput();
        const QByteArray errors = process.readAllStandardError();
        QVERIFY2(ended, errors.constData());
        QCOMPARE(process.exitCode(), 0);
        // The choice was made in the window.
        QVERIFY2(output.contains(QStringLiteral("driver: polish-tabs=Połączenie|Kanał A|Kanał B\n").toUtf8()),
                 output.constData());
        QStringList notices;
        for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("driver: notice=")))
                notices.append(line.mid(15));
        }
        QCOMPARE(notices.size(), 1);
        const QStringList notice = notices.first().split(QLatin1Char('|'));
        // QMessageBox::Warning.
        QCOMPARE(notice.value(0).toInt(), 2);
        // In the language chosen.
        QCOMPARE(notice.value(1), QStringLiteral("Nie zapisano ustawień"));
        QVERIFY2(notices.first().contains(QStringLiteral("tarn40.settings")), qPrintable(notices.first()));
        QCOMPARE(errors.count("Bye, bye ..."), 1);
        if (place == QLatin1String("pipe")) {
            const QFileInfo pipe(sandbox.settingsFile());
            QVERIFY(pipe.exists() && !pipe.isFile());
        } else {
            QVERIFY(!QFileInfo::exists(sandbox.settingsFile()));
        }
    }

    // An install folder that cannot be written: the configuration goes to
    // the user's configuration folder instead, and nothing is lost.
    void configurationFileReadOnlyFolder()
    {
        VEK_SLOW_FUNCTION();
        QVERIFY(startDevice(QHostAddress(QStringLiteral("127.0.0.2"))));
        Sandbox sandbox(QStringLiteral(TARN40_PROGRAM));
        QVERIFY(sandbox.isValid());
        // A read-only bind mount of the program folder in a mount namespace
        // of its own: permissions alone do not stop root.
        const QString wrapper = QStringLiteral(
                "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"");
        QProcess probe;
        probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), wrapper,
                                                 sandbox.path("bin"), QStringLiteral("true")});
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
            QSKIP("no mount namespace here");

        QProcess process;
        process.setProcessEnvironment(sandbox.environment());
        process.setWorkingDirectory(sandbox.path("cwd"));
        process.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), wrapper,
                                                   sandbox.path("bin"), sandbox.program(),
                                                   QStringLiteral("--address=127.0.0.2")});
        auto written = [&] {
            QDirIterator it(sandbox.path("config"), {QStringLiteral("tarn40.configuration")}, QDir::Files,
                            QDirIterator::Subdirectories);
            return it.hasNext() ? it.next() : QString();
        };
        const bool found = Vek::vekWaitFor([&] { return !written().isEmpty() && pollGaps().size() >= 2; }, 30000);
        stop(process);
        QVERIFY2(found, process.readAllStandardError().constData());
        QVERIFY(!QFile::exists(sandbox.configurationFile()));
        QFile file(written());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("<!DOCTYPE Tarn40Configuration>"));
    }

};

QTEST_GUILESS_MAIN(tst_Tarn40)
#include "tst_Tarn40.moc"
