#include "tests/vekTestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

// The single-instance lock, between copies of a child program that each
// make the application object.
class tst_klSingleApplication : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QList<QProcess*> m_processes;

    // Started with the test's own temporary folder; its first line read.
    QProcess* start(const QString& program, QByteArray* line, const QString& tmp = QString())
    {
        auto* process = new QProcess(this);
        m_processes.append(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), tmp.isEmpty() ? m_folder.filePath(QStringLiteral("tmp")) : tmp);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->start(program, QStringList());
        if (!process->waitForStarted(5000))
            return process;
        if (Vek::vekWaitFor([process] { return process->canReadLine() || process->state() == QProcess::NotRunning; },
                            10000))
            *line = process->readLine().trimmed();
        return process;
    }

    static QString lockOf(const QByteArray& line)
    {
        return QString::fromUtf8(line.mid(line.indexOf("lock=") + 5));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("tmp")));
    }
    void cleanup()
    {
        for (QProcess* process : m_processes) {
            process->kill();
            process->waitForFinished(5000);
        }
        qDeleteAll(m_processes);
        m_processes.clear();
    }

    // The second copy sees the first; once the first is gone, however it
    // ended, a new copy runs alone, though the dead copy's file is still
    // there.
    void secondCopyAndStaleLock_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("first copy killed") << true;
        QTest::newRow("first copy ended") << false;
    }
    void secondCopyAndStaleLock()
    {
        QFETCH(bool, killed);
        const QString program = QStringLiteral(SINGLE_CHILD);
        QByteArray line;
        QProcess* first = start(program, &line);
        QVERIFY2(line.startsWith("running=0"), line.constData());
        const QString lock = lockOf(line);
        QVERIFY(lock.startsWith(m_folder.filePath(QStringLiteral("tmp/"))));
        QVERIFY(QFileInfo::exists(lock));

        QProcess* second = start(program, &line);
        QVERIFY2(line.startsWith("running=1"), line.constData());
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);

        if (killed) {
            first->kill();
        } else {
            first->closeWriteChannel();
        }
        QVERIFY(first->waitForFinished(10000));
        if (killed)
            QVERIFY(QFileInfo::exists(lock));

        start(program, &line);
        QVERIFY2(line.startsWith("running=0"), line.constData());
    }

    // Without a temporary folder there is no lock to agree on: the program
    // starts, and writes its lock nowhere else.
    void noTemporaryFolderStarts()
    {
        QByteArray line;
        start(QStringLiteral(SINGLE_CHILD), &line, m_folder.filePath(QStringLiteral("missing/folder")));
        QVERIFY2(line.startsWith("running=0"), line.constData());
        QVERIFY2(lockOf(line).isEmpty(), line.constData());
    }

    // The identity is the program's path: a copy elsewhere runs beside it.
    void otherPathIsAnotherProgram()
    {
        const QString copy = m_folder.filePath(QStringLiteral("copy-of-child"));
        QFile::remove(copy);
        if (::link(QFile::encodeName(QStringLiteral(SINGLE_CHILD)).constData(), QFile::encodeName(copy).constData()) != 0)
            QVERIFY(QFile::copy(QStringLiteral(SINGLE_CHILD), copy));
        QByteArray line;
        start(QStringLiteral(SINGLE_CHILD), &line);
        QVERIFY2(line.startsWith("running=0"), line.constData());
        const QString firstLock = lockOf(line);
        start(copy, &line);
        QVERIFY2(line.startsWith("running=0"), line.constData());
        QVERIFY(lockOf(line) != firstLock);
    }
};

QTEST_GUILESS_MAIN(tst_klSingleApplication)
#include "tst_klSingleApplication.moc"
