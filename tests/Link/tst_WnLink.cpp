// The device manager as a process: its entry driven by a hook that acts on
// the offscreen main window, against simulated devices in this test's own
// network namespace. Each run gets its own home, XDG folders, temporary
// folder and working directory, and its own link to the program, beside
// which the plug-in folder lies.

#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekSlowFunction.h"

#include "tests/vekTestWait.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

#include <csignal>

#include <unistd.h>

using namespace Vek;

namespace {

const QString LoopbackNetworks = QStringLiteral("loopback,ethernet,127.0.0.1,127.255.255.255");

// One private world, shared by the copies started in it.
class Sandbox : public vekProgramSandbox
{
public:
    Sandbox() : vekProgramSandbox(QStringLiteral(WNLINK_DRIVER), QStringLiteral("WnLink"))
    {
        linkBeside(QStringLiteral(PLUGIN_FOLDER), QStringLiteral("WnLinkPlugins"));
        setVariable(QStringLiteral("VEK_NETWORKS"), LoopbackNetworks);
    }

    // The program's data location: XDG data home and its name.
    QString settingsFile() const { return path("data/WnLink/wnlink.settings"); }

    void start(QProcess& process, const QString& action, const QProcessEnvironment& extra = {}) const
    {
        QProcessEnvironment environment = extra;
        if (!environment.contains(QStringLiteral("WNLINK_DRIVER_ACTION")))
            environment.insert(QStringLiteral("WNLINK_DRIVER_ACTION"), action);
        vekProgramSandbox::start(process, {}, environment);
    }
};

// The driver's lines ("driver: key=value"), by key.
QStringList values(const QByteArray& output, const QString& key)
{
    QStringList result;
    const QString prefix = QStringLiteral("driver: ") + key + QLatin1Char('=');
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            result.append(line.mid(prefix.size()));
    }
    return result;
}

int countOf(const QByteArray& text, const QByteArray& part)
{
    return text.count(part);
}

void stop(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Runs to the end; false when the process does not end in time.
bool finish(QProcess& process, int timeout = 60000)
{
    const bool ended = Vek::vekWaitFor([&] { return process.state() == QProcess::NotRunning; }, timeout);
    if (!ended)
        stop(process);
    return ended;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True while the process has not ended (a zombie has ended).
bool isRunning(qint64 id)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int state = line.lastIndexOf(')') + 2;
    return state > 1 && state < line.size() && line.at(state) != 'Z' && line.at(state) != 'X';
}

// Ends a program the test started through the manager, should it still run.
struct ProgramGuard
{
    qint64 id;
    ~ProgramGuard()
    {
        if (id > 0 && isRunning(id))
            ::kill(pid_t(id), SIGKILL);
    }
};

bool waitForLine(QProcess& process, QByteArray& output, const QByteArray& line, int timeout = 30000)
{
    return Vek::vekWaitFor([&] {
        output += process.readAllStandardOutput();
        return output.contains(line) || process.state() == QProcess::NotRunning;
    }, timeout) && output.contains(line);
}

// Standard error of a run closed by its window: lines of the categories
// switched on only ("file:line:category [D]"; plain "file:line: [D]" lines
// belong to "general"), then the goodbye and "Finalize" as the last line,
// which print whatever the categories.
void checkConsole(const QByteArray& errors, const QStringList& categories)
{
    static const QRegularExpression logLine(QStringLiteral("^\\S+:\\d+:(\\w[\\w.]*)? \\[[DW]\\] (.*)$"));
    QStringList lines = QString::fromUtf8(errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty(), "nothing on standard error");
    QVERIFY2(QRegularExpression(QStringLiteral("^tcUtilsApplication\\.cpp:\\d+: \\[D\\] Finalize$")).match(lines.last()).hasMatch(),
             qPrintable(lines.last()));
    static const QRegularExpression bye(QStringLiteral("^klApplication\\.cpp:\\d+: \\[D\\] Bye, bye \\.\\.\\.$"));
    int byes = 0;
    for (const QString& line : lines.mid(0, lines.size() - 1)) {
        if (bye.match(line).hasMatch()) {
            ++byes;
            continue;
        }
        const QRegularExpressionMatch match = logLine.match(line);
        if (!match.hasMatch())
            continue;
        const QString category = match.captured(1).isEmpty() ? QStringLiteral("general") : match.captured(1);
        QVERIFY2(categories.contains(category), qPrintable(line));
    }
    QVERIFY2(byes == 1, errors.right(2000).constData());
}

} // namespace

class tst_WnLink : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<simDevice>> m_devices;

    simDevice* startDevice(const char* address)
    {
        auto device = std::make_unique<simDevice>();
        if (!device->start(QHostAddress(QLatin1String(address))))
            return nullptr;
        m_devices.push_back(std::move(device));
        return m_devices.back().get();
    }

    static QList<simRequestLogEntry> discovery(const simDevice* device, const QByteArray& name)
    {
        QList<simRequestLogEntry> result;
        for (const simRequestLogEntry& entry : device->requestLog(0)) {
            if (entry.commandName == name)
                result.append(entry);
        }
        return result;
    }

    // Ethernet requests are broadcasts (0x80) or, for the occupancy check,
    // unicast (0x81).
    static int ethernetRequests(const simDevice* device, char kind)
    {
        int count = 0;
        for (const simRequestLogEntry& entry : discovery(device, "ETH_REQ"))
            count += entry.raw.size() > 2 && entry.raw.at(2) == kind ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(QStringLiteral(WNLINK_DRIVER)).isExecutable());
        QVERIFY(QFileInfo(QStringLiteral(PLUGIN_FOLDER)).isDir());
    }
    void cleanup()
    {
        m_devices.clear();
    }

    // A second copy shows one box, ends with 0 and does nothing else; once
    // the first copy is killed a new one starts, whatever its lock left.
    void secondCopy()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        QProcess first;
        sandbox.start(first, QStringLiteral("wait"));
        QByteArray firstOutput;
        QVERIFY(waitForLine(first, firstOutput, "driver: shown"));

        QProcess second;
        sandbox.start(second, QStringLiteral("close"));
        QVERIFY(finish(second));
        const QByteArray output = second.readAllStandardOutput();
        const QByteArray errors = second.readAllStandardError();
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(values(output, QStringLiteral("box")), QStringList{QStringLiteral("Another instance is running.")});
        QVERIFY2(!output.contains("driver: splash") && !output.contains("driver: shown"), output.constData());
        QVERIFY(!errors.contains("Bye, bye"));
        QVERIFY(!QFileInfo::exists(sandbox.settingsFile()));

        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QProcess third;
        sandbox.start(third, QStringLiteral("close"));
        QVERIFY(finish(third));
        const QByteArray thirdOutput = third.readAllStandardOutput();
        QVERIFY2(thirdOutput.contains("driver: shown"), thirdOutput.constData());
        QVERIFY(values(thirdOutput, QStringLiteral("box")).isEmpty());
        QCOMPARE(third.exitCode(), 0);
    }

    // Polish chosen in the menu is stored when the program ends and comes
    // back at the next start; Exit ends with 0 and stores too.
    void languageKeptAndExit()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        QProcess polish;
        sandbox.start(polish, QStringLiteral("polish"));
        QVERIFY(finish(polish));
        QCOMPARE(values(polish.readAllStandardOutput(), QStringLiteral("locale")),
                 QStringList({QStringLiteral("en_US"), QStringLiteral("pl_PL")}));
        QFile file(sandbox.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("<Locale Locale=\"Polish,Poland\""), content.constData());
        file.close();
        QVERIFY(QFile::remove(sandbox.settingsFile()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        QProcess exit;
        sandbox.start(exit, QStringLiteral("exit"));
        QVERIFY(finish(exit));
        QCOMPARE(exit.exitStatus(), QProcess::NormalExit);
        QCOMPARE(exit.exitCode(), 0);
        QCOMPARE(values(exit.readAllStandardOutput(), QStringLiteral("locale")), QStringList{QStringLiteral("pl_PL")});
        QVERIFY(QFileInfo(sandbox.settingsFile()).isFile());
        QVERIFY(exit.readAllStandardError().contains("Bye, bye ..."));
    }

    // Settings that cannot be stored when the program ends are lost with a
    // word: one warning, at that moment, naming the file and why, in the
    // language chosen; the program still ends as always, and a pipe in the
    // file's place stays.
    void settingsNotStoredIsSaid_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("settings folder read-only") << "read-only";
        QTest::newRow("settings file is a named pipe") << "pipe";
    }
    void settingsNotStoredIsSaid()
    {
        QFETCH(QString, place);
        Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        const QString folder = QFileInfo(sandbox.settingsFile()).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        QProcessEnvironment environment = sandbox.environment();
        environment.insert(QStringLiteral("WNLINK_DRIVER_ACTION"), QStringLiteral("polish"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(sandbox.path("cwd"));
        if (place == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(sandbox.settingsFile()).constData(), 0600), 0);
            process.start(sandbox.program(), QStringList());
        } else {
            if (!sandbox.startWithFolderReadOnly(process, folder, {}))
                QSKIP("no mount namespace here");
        }
        QVERIFY(finish(process));
        const QByteArray output = process.readAllStandardOutput();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(values(output, QStringLiteral("locale")), QStringList({QStringLiteral("en_US"), QStringLiteral("pl_PL")}));
        const QStringList boxes = values(output, QStringLiteral("box"));
        QCOMPARE(boxes.size(), 1);
        const QStringList box = boxes.first().split(QLatin1Char('|'));
        // QMessageBox::Warning, titled in the language chosen.
        QCOMPARE(box.value(0).toInt(), 2);
        QCOMPARE(box.value(1), QStringLiteral("Nie zapisano ustawień"));
        QVERIFY2(boxes.first().contains(QStringLiteral("wnlink.settings")), qPrintable(boxes.first()));
        QCOMPARE(countOf(process.readAllStandardError(), "Bye, bye ..."), 1);
        if (place == QLatin1String("pipe")) {
            const QFileInfo pipe(sandbox.settingsFile());
            QVERIFY(pipe.exists() && !pipe.isFile());
        } else {
            QVERIFY(!QFileInfo::exists(sandbox.settingsFile()));
        }
    }

    // Without the About action the wiring warns once, naming the window,
    // and goes on: Exit still ends the program.
    void missingAboutAction()
    {
        Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        QProcess process;
        sandbox.start(process, QStringLiteral("noabout"));
        QVERIFY(finish(process));
        const QByteArray errors = process.readAllStandardError();
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(countOf(errors, "no sender for receiver:"), 1);
        QCOMPARE(countOf(errors, "no receiver for sender:"), 0);
        const int warning = errors.indexOf("no sender for receiver:");
        QVERIFY(errors.mid(warning, errors.indexOf('\n', warning) - warning).contains("Vek::klScreen1"));
        QVERIFY(errors.contains("Bye, bye ..."));
    }

    // Two devices on the loopback network: listed with their names, types,
    // versions and preset names, every query from 127.0.0.1, after one
    // broadcast at start-up: its selection, network and device refreshes
    // come within a second, and a network is asked at most once a second.
    void discoversTwoDevices()
    {
        simDevice* first = startDevice("127.0.0.2");
        simDevice* second = startDevice("127.0.0.3");
        QVERIFY(first && second);
        Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        QProcess process;
        sandbox.start(process, QStringLiteral("devices"));
        QVERIFY(finish(process, 30000));
        const QByteArray output = process.readAllStandardOutput();
        const QByteArray errors = process.readAllStandardError();
        QVERIFY2(process.exitCode() == 0, errors.right(3000).constData());
        QCOMPARE(values(output, QStringLiteral("device")),
                 QStringList({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}));
        const QStringList items = values(output, QStringLiteral("item"));
        const QStringList panels = values(output, QStringLiteral("panel"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(panels.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QString address = QStringLiteral("127.0.0.%1").arg(i + 2);
            // Type caption, name and address in the list.
            QCOMPARE(items[i].split(QLatin1Char('|')), QStringList({"Tarn-40", "Tarn-40", address}));
            // The panel: name, address and MAC, firmware, preset names.
            const QStringList panel = panels[i].split(QLatin1Char('|'));
            QCOMPARE(panel.first(), QStringLiteral("Tarn-40"));
            for (const QString& text : {address, QStringLiteral("02:54:34:30:00:0%1").arg(i + 2),
                                        QStringLiteral("00030107"), QStringLiteral("20240611"),
                                        QStringLiteral("Wide stage"), QStringLiteral("Speaker close"),
                                        QStringLiteral("Split view"), QStringLiteral("Audience")})
                QVERIFY2(panel.contains(text), qPrintable(panels[i] + " lacks " + text));
        }

        for (simDevice* device : {first, second}) {
            for (const QByteArray& name : {QByteArray("ETH_REQ"), QByteArray("GET_MODEL"), QByteArray("GET_VERSION"),
                                           QByteArray("GET_MODEL_NAME"), QByteArray("GET_PRESET_COUNT"),
                                           QByteArray("GET_PRESET_NAME")})
                QVERIFY2(!discovery(device, name).isEmpty(), name.constData());
            for (const simRequestLogEntry& entry : device->requestLog(0))
                QCOMPARE(entry.peer, QHostAddress(QStringLiteral("127.0.0.1")));
            // Once at start (a loaded machine may stretch the start past
            // a second): never two within a second.
            QList<QDateTime> broadcasts;
            for (const simRequestLogEntry& entry : discovery(device, "ETH_REQ")) {
                if (entry.raw.size() > 2 && entry.raw.at(2) == char(0x80))
                    broadcasts.append(entry.time);
            }
            QVERIFY(!broadcasts.isEmpty());
            for (int i = 1; i < broadcasts.size(); ++i)
                QVERIFY2(broadcasts.at(i - 1).msecsTo(broadcasts.at(i)) >= 950,
                         qPrintable(QStringLiteral("%1 broadcasts, %2 ms apart")
                                            .arg(broadcasts.size())
                                            .arg(broadcasts.at(i - 1).msecsTo(broadcasts.at(i)))));
        }
    }

    // The run button of the device on 127.0.0.2 checks by one unicast
    // Ethernet request that nobody holds it, then starts the real
    // configuration program, which reads the device back. Asking again
    // while it runs only sends "show"; when it ends the button comes back.
    void runsTheConfigurationProgram()
    {
        simDevice* device = startDevice("127.0.0.2");
        QVERIFY(device && startDevice("127.0.0.3"));
        Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        // Where the manager looks for the program's own server.
        QLocalServer program;
        QVERIFY(program.listen(sandbox.path("tmp/Tarn40_127.0.0.2")));
        QByteArray received;
        connect(&program, &QLocalServer::newConnection, this, [&] {
            QLocalSocket* socket = program.nextPendingConnection();
            connect(socket, &QLocalSocket::readyRead, this, [socket, &received] { received += socket->readAll(); });
        });

        QProcess process;
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("WNLINK_DRIVER_PROGRAMS"), QStringLiteral(TARN40_FOLDER));
        extra.insert(QStringLiteral("WNLINK_DRIVER_STOP_FILE"), sandbox.path("stop"));
        sandbox.start(process, QStringLiteral("run"), extra);
        QByteArray output;
        if (!waitForLine(process, output, "driver: second request")) {
            QByteArray errors;
            for (const QByteArray& line : process.readAllStandardError().split('\n')) {
                if (!line.contains("tcUtilsData"))
                    errors += line + " / ";
            }
            for (const simRequestLogEntry& entry : device->requestLog())
                errors += entry.toString().toUtf8() + " / ";
            QFAIL((output.replace('\n', " / ") + errors.right(3000)).constData());
        }
        QCOMPARE(values(output, QStringLiteral("started processes")), QStringList{QStringLiteral("1 run-enabled=0")});
        QCOMPARE(values(output, QStringLiteral("second request processes")), QStringList{QStringLiteral("1")});

        // The program's read-back reaches the device; "show" reaches the
        // program's server once.
        QVERIFY(Vek::vekWaitFor([&] { return device->requestLog(1).size() >= 53; }, 30000));
        QVERIFY(Vek::vekWaitFor([&] { return received == "show"; }, 10000));
        QCOMPARE(device->connections().size(), 1);

        // The manager's requests come from the port of its broadcasts; the
        // configuration program sends its own from another.
        const QList<simRequestLogEntry> requests = discovery(device, "ETH_REQ");
        quint16 managerPort = 0;
        for (const simRequestLogEntry& entry : requests) {
            if (entry.raw.size() > 2 && entry.raw.at(2) == char(0x80))
                managerPort = entry.peerPort;
        }
        const QDateTime connected = device->requestLog(1).first().time;
        int checks = 0;
        for (const simRequestLogEntry& entry : requests) {
            if (entry.peerPort == managerPort && entry.raw.at(2) == char(0x81) && entry.time <= connected)
                ++checks;
        }
        QCOMPARE(checks, 1);

        QFile stop(sandbox.path("stop"));
        QVERIFY(stop.open(QIODevice::WriteOnly));
        stop.close();
        QVERIFY(finish(process));
        output += process.readAllStandardOutput();
        QCOMPARE(values(output, QStringLiteral("ended processes")), QStringList{QStringLiteral("0 run-enabled=1")});
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(received, QByteArray("show"));
    }

    // Closing the window while a configuration program it started runs
    // ends the manager as always, but not the program: the user's session
    // goes on, its output on the same console, until it ends by itself.
    void closingLeavesTheProgramRunning()
    {
        simDevice* device = startDevice("127.0.0.2");
        QVERIFY(device);
        Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        QProcess process;
        // Files, as a console: the program writes on after the manager ended.
        process.setStandardOutputFile(sandbox.path("stdout.txt"));
        process.setStandardErrorFile(sandbox.path("stderr.txt"));
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("WNLINK_DRIVER_PROGRAMS"), QStringLiteral(STUB_FOLDER));
        extra.insert(QStringLiteral("VEK_STUB_RECORD"), sandbox.path("record.txt"));
        extra.insert(QStringLiteral("VEK_STUB_LIFETIME"), QStringLiteral("30000"));
        sandbox.start(process, QStringLiteral("leave"), extra);
        const bool ended = finish(process);
        const QByteArray output = readFile(sandbox.path("stdout.txt"));
        const QByteArray errors = readFile(sandbox.path("stderr.txt"));
        QVERIFY2(ended && process.exitCode() == 0, (output + errors.right(3000)).constData());
        const qint64 program = values(output, QStringLiteral("program")).value(0).toLongLong();
        QVERIFY2(program > 0, output.constData());
        ProgramGuard guard{program};

        // Still there after the manager's end, and still serving.
        QVERIFY(isRunning(program));
        QLocalSocket server;
        server.connectToServer(sandbox.path("tmp/Tarn40_127.0.0.2"));
        QVERIFY(server.waitForConnected(5000));
        QVERIFY(isRunning(program));
        // The manager closed as it does without programs.
        checkConsole(errors, {QStringLiteral("network"), QStringLiteral("device"), QStringLiteral("model"),
                              QStringLiteral("warning")});
        QVERIFY2(!errors.contains("[W]") && !errors.contains("QProcess"), errors.right(3000).constData());

        // The user closes it: it ends by itself, with its own last lines.
        server.write("quit");
        server.flush();
        QVERIFY(Vek::vekWaitFor([&] { return !isRunning(program); }, 10000));
        QVERIFY(readFile(sandbox.path("record.txt")).endsWith("bye\n"));
        QVERIFY(readFile(sandbox.path("stdout.txt")).endsWith("Tarn40 stand-in 127.0.0.2: bye\n"));
    }

    // The set-up's run goes through its helper, which stays until the
    // manager and every program it started have ended, so the simulators
    // and the display stay as long as a configuration program is open.
    void setUpRunWaitsForTheProgramsStarted()
    {
        QVERIFY(startDevice("127.0.0.2"));
        Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        QProcessEnvironment environment = sandbox.environment();
        environment.insert(QStringLiteral("WNLINK_DRIVER_ACTION"), QStringLiteral("leave"));
        environment.insert(QStringLiteral("WNLINK_DRIVER_PROGRAMS"), QStringLiteral(STUB_FOLDER));
        environment.insert(QStringLiteral("VEK_STUB_RECORD"), sandbox.path("record.txt"));
        environment.insert(QStringLiteral("VEK_STUB_LIFETIME"), QStringLiteral("30000"));
        QProcess helper;
        helper.setProcessEnvironment(environment);
        helper.setWorkingDirectory(sandbox.path("cwd"));
        helper.setStandardOutputFile(sandbox.path("stdout.txt"));
        helper.setStandardErrorFile(sandbox.path("stderr.txt"));
        helper.start(QStringLiteral(REAPER_PROGRAM), {sandbox.program()});
        QVERIFY(helper.waitForStarted());

        // The manager has closed and ended; the helper says it waits on.
        const auto waiting = [&] { return readFile(sandbox.path("stderr.txt")).contains("waiting for the programs it started"); };
        const bool said = Vek::vekWaitFor([&] { return waiting() || helper.state() == QProcess::NotRunning; }, 60000) && waiting();
        const QByteArray output = readFile(sandbox.path("stdout.txt"));
        const qint64 program = values(output, QStringLiteral("program")).value(0).toLongLong();
        ProgramGuard guard{program};
        QVERIFY2(said && program > 0, (output + readFile(sandbox.path("stderr.txt")).right(3000)).constData());
        QVERIFY(isRunning(program));
        QCOMPARE(helper.state(), QProcess::Running);

        // The user closes the program: then the helper ends, with the
        // manager's code.
        QLocalSocket server;
        server.connectToServer(sandbox.path("tmp/Tarn40_127.0.0.2"));
        QVERIFY(server.waitForConnected(5000));
        server.write("quit");
        server.flush();
        QVERIFY(finish(helper, 10000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
        QVERIFY(!isRunning(program));
        QVERIFY(readFile(sandbox.path("record.txt")).endsWith("bye\n"));
    }

    // A German system still starts in US English, after the whole splash;
    // closing writes the settings. The console: the categories the start
    // switches on, VEK_LOG changing them, and whatever they are, the goodbye
    // and then "Finalize" as the last line.
    void freshStart_data()
    {
        QTest::addColumn<QString>("logVariable");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<bool>("realSplash"); // else without its pauses
        const QStringList defaults{"network", "device", "model", "warning"};
        QTest::newRow("defaults") << "" << defaults << true;
        QTest::newRow("general added") << "general" << defaults + QStringList{"general"} << false;
        QTest::newRow("all switched off") << "-network,-device,-model,-warning" << QStringList() << false;
    }
    void freshStart()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(QString, logVariable);
        QFETCH(QStringList, categories);
        QFETCH(bool, realSplash);
        Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        QProcess process;
        QProcessEnvironment german;
        german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        german.insert(QStringLiteral("VEK_LOG"), logVariable);
        // A user's splash: 101 steps of 10 ms.
        german.insert(QStringLiteral("VEK_SPLASH_STEP_MS"), realSplash ? QString() : QStringLiteral("0"));
        QElapsedTimer clock;
        clock.start();
        sandbox.start(process, QStringLiteral("close"), german);
        QVERIFY(finish(process));
        if (realSplash)
            QVERIFY2(clock.elapsed() >= 1010, QByteArray::number(clock.elapsed()).constData());
        const QByteArray output = process.readAllStandardOutput();
        const QByteArray errors = process.readAllStandardError();
        QVERIFY2(process.exitCode() == 0, (output + errors.right(3000)).constData());
        QVERIFY2(output.contains("driver: splash"), output.constData());
        // The splash ran to its end and was gone when the window showed.
        QCOMPARE(values(output, QStringLiteral("splash-progress")), QStringList{QStringLiteral("100 visible=0")});
        QCOMPARE(values(output, QStringLiteral("locale")), QStringList{QStringLiteral("en_US")});
        QCOMPARE(values(output, QStringLiteral("version")), QStringList{QStringLiteral("1.0.13932")});
        QCOMPARE(values(output, QStringLiteral("name")), QStringList{QStringLiteral("WnLink")});
        QCOMPARE(values(output, QStringLiteral("selection")), QStringList{QStringLiteral("0,0")});
        QVERIFY(QFileInfo(sandbox.settingsFile()).isFile());

        QStringList enabled = values(output, QStringLiteral("log")).value(0).split(QLatin1Char(','), Qt::SkipEmptyParts);
        enabled.sort();
        categories.sort();
        QCOMPARE(enabled, categories);
        checkConsole(errors, categories);
    }

};

QTEST_GUILESS_MAIN(tst_WnLink)
#include "tst_WnLink.moc"
