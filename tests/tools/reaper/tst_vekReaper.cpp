#include "tests/vekTestWait.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

// The helper that tools/setup.sh runs the programs through: it stays until
// the programs started detached from its program have ended too.
class tst_vekReaper : public QObject
{
    Q_OBJECT

    // The program starts one in a session of its own, which writes its id
    // and waits on a pipe, and ends with code 3 at once, as the device
    // manager starts a configuration program and may be closed before it.
    struct Detached
    {
        QTemporaryDir folder;
        QProcess reaper;
        qint64 id = 0;

        bool start()
        {
            if (!folder.isValid() || ::mkfifo(qPrintable(folder.filePath(QStringLiteral("go"))), 0600) != 0)
                return false;
            reaper.setWorkingDirectory(folder.path());
            reaper.start(QStringLiteral(REAPER_PROGRAM),
                         { QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("setsid -f sh -c 'echo $$ > id.tmp && mv id.tmp id && exec cat go'; exit 3") });
            if (!reaper.waitForStarted())
                return false;
            const bool started = Vek::vekWaitUntil([this] { return QFile::exists(folder.filePath(QStringLiteral("id"))); }, 10000) >= 0;
            QFile file(folder.filePath(QStringLiteral("id")));
            if (!started || !file.open(QIODevice::ReadOnly))
                return false;
            id = file.readAll().trimmed().toLongLong();
            return id > 0;
        }

        // Its parent, from the fields after the name in its stat line.
        qint64 parentOfDetached() const
        {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
            if (!stat.open(QIODevice::ReadOnly))
                return -1;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            return fields.size() > 1 ? fields.at(1).toLongLong() : -1;
        }

        void letDetachedEnd()
        {
            QFile go(folder.filePath(QStringLiteral("go")));
            if (go.open(QIODevice::WriteOnly))
                go.close();
        }

        ~Detached()
        {
            // Whatever a failed check left running.
            if (id > 0 && ::kill(pid_t(id), 0) == 0)
                ::kill(pid_t(id), SIGKILL);
            reaper.kill();
            reaper.waitForFinished();
        }
    };

private slots:
    void waitsForTheProgramsStartedDetached()
    {
        Detached run;
        QVERIFY(run.start());
        // Handed to the helper once its starter ended, not to the system.
        VEK_TRY_COMPARE(run.parentOfDetached(), run.reaper.processId());
        QVERIFY(!run.reaper.waitForFinished(200));

        run.letDetachedEnd();
        QVERIFY(run.reaper.waitForFinished(10000));
        QCOMPARE(run.reaper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.reaper.exitCode(), 3);
        QVERIFY2(run.reaper.readAllStandardError().contains("waiting for the programs it started"), "no word of the wait");
    }

    void passesSignalsOnToTheDetached_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("interrupt (Ctrl+C)") << SIGINT;
        QTest::newRow("terminate") << SIGTERM;
        QTest::newRow("hang-up (terminal closed)") << SIGHUP;
    }
    void passesSignalsOnToTheDetached()
    {
        QFETCH(int, signal);
        Detached run;
        QVERIFY(run.start());
        VEK_TRY_COMPARE(run.parentOfDetached(), run.reaper.processId());

        ::kill(pid_t(run.reaper.processId()), signal);
        QVERIFY(run.reaper.waitForFinished(10000));
        QCOMPARE(run.reaper.exitCode(), 3);
        // Ended and reaped: its id is gone.
        QCOMPARE(::kill(pid_t(run.id), 0), -1);
    }

    void endsAsItsProgramEnds_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QProcess::ExitStatus>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("exit code") << QStringLiteral("exit 5") << QProcess::NormalExit << 5;
        QTest::newRow("killed by a signal") << QStringLiteral("kill -TERM $$") << QProcess::CrashExit << int(SIGTERM);
    }
    void endsAsItsProgramEnds()
    {
        QFETCH(QString, command);
        QFETCH(QProcess::ExitStatus, status);
        QFETCH(int, code);
        QProcess reaper;
        reaper.start(QStringLiteral(REAPER_PROGRAM), { QStringLiteral("sh"), QStringLiteral("-c"), command });
        QVERIFY(reaper.waitForFinished(10000));
        QCOMPARE(reaper.exitStatus(), status);
        QCOMPARE(reaper.exitCode(), code);
    }
};

QTEST_GUILESS_MAIN(tst_vekReaper)
#include "tst_vekReaper.moc"
