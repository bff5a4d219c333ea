// Both programs, started as they start, in each of their languages, against
// simulated devices that report the longest texts the protocol carries: every
// window, page and dialog is opened at its minimum size and on a 1366x728
// screen, and no text may be cut and no two widgets may overlap (the
// program drivers' "fit" action, tests/common/widgets/tcTestTextFit.h).

#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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

} // namespace

class tst_TextFit : public QObject
{
    Q_OBJECT

    // The settings file a first start of each program writes.
    QHash<QString, QByteArray> m_firstSettings;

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
        const struct
        {
            const char* locale;
            const char* stored;
        } languages[] = {{"en_US", "English,UnitedStates"}, {"zh_CN", "Chinese,China"}, {"zh_TW", "Chinese,Taiwan"},
                         {"pl_PL", "Polish,Poland"},        {"ja_JP", "Japanese,Japan"}};
        for (const auto& language : languages) {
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
        if (!m_firstSettings.contains(program)) {
            QVERIFY2(run(sandbox, QStringLiteral("close"), arguments, &output), output.constData());
            QFile first(sandbox.settingsFile(program));
            QVERIFY(first.open(QIODevice::ReadOnly));
            m_firstSettings.insert(program, first.readAll());
        }
        QByteArray text = m_firstSettings.value(program);
        QVERIFY2(text.contains("English,UnitedStates"), text.constData());
        text.replace("English,UnitedStates", stored.toLatin1());
        QFile settings(sandbox.settingsFile(program));
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(text);
        settings.close();

        QVERIFY2(run(sandbox, QStringLiteral("fit"), arguments, &output), output.constData());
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
