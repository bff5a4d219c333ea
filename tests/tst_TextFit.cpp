// Both programs, started as they start, in each of their languages, against
// simulated devices that report the longest texts the protocol carries: every
// window, page and dialog is opened at its minimum size and on 1366x728 and
// 1280x680 screens, and no text may be cut and no two widgets may overlap (the
// program drivers' "fit" action, tests/common/widgets/support/tcTestTextFit.h).

#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"

#include "tests/vekTestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <unistd.h>

using namespace Vek;

namespace {

// The longest each text can be on the wire; 'W' is the widest letter.
const QByteArray LongName(64, 'W');
const QByteArray LongPresetName(32, 'W');
const QByteArray LongModelName(16, 'W');
const QByteArray LongDhcpName(15, 'W');

bool startDevice(simDevice& rDevice, const QString& rAddress)
{
    if (!rDevice.start(QHostAddress(rAddress)))
        return false;
    simDeviceState& state = rDevice.state();
    bool set = state.setValue(QStringLiteral("Name"), LongName) != simDeviceState::Result_Refused
            && state.setValue(QStringLiteral("ModelName"), LongModelName) != simDeviceState::Result_Refused
            && state.setValue(QStringLiteral("DhcpName"), LongDhcpName) != simDeviceState::Result_Refused;
    for (int slot = 1; slot <= simDeviceState::PresetCount; ++slot)
        set = set && state.setValue(QStringLiteral("Preset%1/Name").arg(slot), LongPresetName) != simDeviceState::Result_Refused;
    return set;
}

// One run's private world, with the driver linked under the program's name
// (and the device plug-ins beside it for the device manager).
class Sandbox : public vekProgramSandbox
{
public:
    Sandbox(const QString& rDriver, const QString& rName) : vekProgramSandbox(rDriver, rName)
    {
        linkBeside(QStringLiteral(PLUGIN_FOLDER), QStringLiteral("WnLinkPlugins"));
        setVariable(QStringLiteral("VEK_NETWORKS"), QStringLiteral("loopback,ethernet,127.0.0.1,127.255.255.255"));
    }

    // Where the program keeps its settings (the language among them).
    QString settingsFile(const QString& rProgram) const
    {
        return path(QStringLiteral("data/%1/%2.settings").arg(rProgram, rProgram.toLower()));
    }

    void start(QProcess& rProcess, const QString& rAction, const QStringList& rArguments) const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("TARN40_DRIVER_ACTION"), rAction);
        environment.insert(QStringLiteral("WNLINK_DRIVER_ACTION"), rAction);
        vekProgramSandbox::start(rProcess, rArguments, environment);
    }
};

bool run(const Sandbox& rSandbox, const QString& rAction, const QStringList& rArguments, QByteArray* pOutput)
{
    QProcess process;
    rSandbox.start(process, rAction, rArguments);
    const bool ended = Vek::vekWaitFor([&] { return process.state() == QProcess::NotRunning; }, 120000);
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    // Standard error first: a failing run says why before the message is cut.
    *pOutput = QByteArray("exit ") + QByteArray::number(process.exitCode())
            + (process.exitStatus() == QProcess::NormalExit ? " normal\n" : " crashed\n")
            + process.readAllStandardError() + process.readAllStandardOutput();
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList values(const QByteArray& rOutput, const QString& rKey)
{
    QStringList result;
    const QString prefix = QStringLiteral("driver: ") + rKey + QLatin1Char('=');
    for (const QString& line : QString::fromUtf8(rOutput).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            result.append(line.mid(prefix.size()));
    }
    return result;
}

struct Language
{
    const char* locale;
    const char* stored;
};
const Language Languages[] = {{"en_US", "English,UnitedStates"}, {"zh_CN", "Chinese,China"}, {"zh_TW", "Chinese,Taiwan"},
                              {"pl_PL", "Polish,Poland"},        {"ja_JP", "Japanese,Japan"}};

// Settings as the first start wrote them, in the language named.
bool storeLanguage(const Sandbox& rSandbox, const QString& rProgram, const QByteArray& rFirstSettings,
                   const QString& rStored)
{
    QByteArray text = rFirstSettings;
    if (!text.contains("English,UnitedStates"))
        return false;
    text.replace("English,UnitedStates", rStored.toLatin1());
    QFile settings(rSandbox.settingsFile(rProgram));
    if (!QDir().mkpath(QFileInfo(settings).absolutePath()) || !settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return settings.write(text) == text.size();
}

} // namespace

class tst_TextFit : public QObject
{
    Q_OBJECT

    // The settings file a first start of each program writes.
    QHash<QString, QByteArray> m_firstSettings;
    // What the configuration program's runs printed, by locale: they run
    // side by side at its first row, each against a device of its own (it
    // talks to the device it is given only; the device manager finds every
    // device on the network, so its runs stay one at a time).
    QHash<QString, QByteArray> m_configurationOutputs;

    // The first start's settings of the program.
    bool firstSettings(const Sandbox& rSandbox, const QString& rProgram, const QStringList& rArguments, QByteArray* pOutput)
    {
        if (m_firstSettings.contains(rProgram))
            return true;
        if (!run(rSandbox, QStringLiteral("close"), rArguments, pOutput))
            return false;
        QFile first(rSandbox.settingsFile(rProgram));
        if (!first.open(QIODevice::ReadOnly))
            return false;
        m_firstSettings.insert(rProgram, first.readAll());
        return true;
    }

    void runConfigurationProgramInEveryLanguage()
    {
        struct Run
        {
            std::unique_ptr<simDevice> device;
            std::unique_ptr<Sandbox> sandbox;
            std::unique_ptr<QProcess> process;
        };
        std::vector<Run> runs;
        for (const Language& language : Languages) {
            Run run;
            const QString address = QStringLiteral("127.0.0.%1").arg(10 + int(runs.size()));
            run.device = std::make_unique<simDevice>();
            QVERIFY(startDevice(*run.device, address));
            run.sandbox = std::make_unique<Sandbox>(QStringLiteral(TARN40_DRIVER), QStringLiteral("Tarn40"));
            QVERIFY(run.sandbox->isValid());
            QVERIFY(storeLanguage(*run.sandbox, QStringLiteral("Tarn40"), m_firstSettings.value(QStringLiteral("Tarn40")),
                                  QLatin1String(language.stored)));
            run.process = std::make_unique<QProcess>();
            run.sandbox->start(*run.process, QStringLiteral("fit"), {QStringLiteral("--address=") + address});
            runs.push_back(std::move(run));
        }
        Vek::vekWaitFor([&] {
            return std::all_of(runs.begin(), runs.end(), [](const Run& rRun) { return rRun.process->state() == QProcess::NotRunning; });
        }, 240000);
        for (size_t i = 0; i < runs.size(); ++i) {
            QProcess& process = *runs[i].process;
            const bool ended = process.state() == QProcess::NotRunning;
            if (!ended) {
                process.kill();
                process.waitForFinished(5000);
            }
            const bool passed = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
            // As run() gives it; no output when the run failed.
            const QByteArray output = QByteArray("exit ") + QByteArray::number(process.exitCode())
                    + (process.exitStatus() == QProcess::NormalExit ? " normal\n" : " crashed\n")
                    + process.readAllStandardError() + process.readAllStandardOutput();
            m_configurationOutputs.insert(QLatin1String(Languages[i].locale), passed ? output : QByteArray("failed\n") + output);
        }
    }

private slots:
    void textFits_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("windows");
        const QStringList configuration{
                QStringLiteral("main window connection"), QStringLiteral("main window channel A frame 1"),
                QStringLiteral("main window channel A frame 4"), QStringLiteral("main window channel B frame 1"),
                QStringLiteral("about"), QStringLiteral("configuration"), QStringLiteral("device name"),
                QStringLiteral("network"), QStringLiteral("SDI output"), QStringLiteral("triggers"),
                QStringLiteral("firmware"), QStringLiteral("frame positions"), QStringLiteral("preset save"),
                QStringLiteral("session file"), QStringLiteral("firmware file"), QStringLiteral("retrieving data"),
                QStringLiteral("transfer")};
        const QStringList manager{QStringLiteral("main window"), QStringLiteral("about")};
        for (const Language& language : Languages) {
            QTest::addRow("Tarn40 %s", language.locale)
                    << QStringLiteral(TARN40_DRIVER) << QStringLiteral("Tarn40") << QString::fromLatin1(language.locale)
                    << QString::fromLatin1(language.stored) << configuration;
            QTest::addRow("WnLink %s", language.locale)
                    << QStringLiteral(WNLINK_DRIVER) << QStringLiteral("WnLink") << QString::fromLatin1(language.locale)
                    << QString::fromLatin1(language.stored) << manager;
        }
    }

    void textFits()
    {
        QFETCH(QString, driver);
        QFETCH(QString, program);
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QStringList, windows);
        simDevice first;
        simDevice second;
        QVERIFY(startDevice(first, QStringLiteral("127.0.0.2")));
        QVERIFY(startDevice(second, QStringLiteral("127.0.0.3")));

        Sandbox sandbox(driver, program);
        QVERIFY(sandbox.isValid());
        const QStringList arguments =
                program == QLatin1String("Tarn40") ? QStringList{QStringLiteral("--address=127.0.0.2")} : QStringList();
        // The language is the one the settings name, as after a start in it.
        // A first start writes the same file in every language: one start
        // per program gives it.
        QByteArray output;
        QVERIFY2(firstSettings(sandbox, program, arguments, &output), output.constData());
        if (program == QLatin1String("Tarn40")) {
            if (!m_configurationOutputs.contains(locale))
                runConfigurationProgramInEveryLanguage();
            output = m_configurationOutputs.value(locale);
            QVERIFY2(!output.isEmpty() && !output.startsWith("failed\n"), output.constData());
        } else {
            QVERIFY(storeLanguage(sandbox, program, m_firstSettings.value(program), stored));
            QVERIFY2(run(sandbox, QStringLiteral("fit"), arguments, &output), output.constData());
        }
        QCOMPARE(values(output, QStringLiteral("locale")).value(0), locale);

        // Every window at both sizes.
        const QStringList checked = values(output, QStringLiteral("fit-window"));
        for (const QString& window : windows) {
            for (const char* size : {"|minimum ", "|screen "}) {
                const bool found = std::any_of(checked.begin(), checked.end(), [&](const QString& rLine) {
                    return rLine.startsWith(window + QLatin1String(size));
                });
                QVERIFY2(found, qPrintable(QStringLiteral("%1 %2 not checked").arg(window, QLatin1String(size))));
            }
        }
        // window | size | widget | reason, with the language.
        QStringList problems;
        for (const QString& problem : values(output, QStringLiteral("fit"))) {
            const QStringList parts = problem.split(QLatin1Char('|'));
            problems.append(QStringLiteral("%1 (%2, %3): %4: %5")
                                    .arg(parts.value(0), locale, parts.value(1), parts.value(2), parts.mid(3).join('|')));
        }
        // Each on its own line: a failure message is cut at a length.
        for (const QString& problem : problems)
            qWarning().noquote() << problem;
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 texts cut or widgets overlapping, the first: %2")
                                                        .arg(problems.size())
                                                        .arg(problems.value(0))));
    }
};

QTEST_GUILESS_MAIN(tst_TextFit)
#include "tst_TextFit.moc"
