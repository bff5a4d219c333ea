/*
 * Drives a real klManagerProcessControl against stub programs and judges it from outside, by its
 * counters, its finished signal and the lines the stubs leave in a shared record file. The
 * temporary folder and the environment are set once, before the first manager exists, because
 * server names and child processes both depend on them. Each test then gets a fresh manager and an
 * empty record, and cleanup ends the programs still known before the manager goes. Programs and
 * sockets answer asynchronously, so most checks poll until a state is reached, and a short fixed
 * wait follows where something must not happen twice.
 */
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "common/utils/tcUtilsApplication.h"

#include "tests/vekTestWait.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Vek;

namespace {

// Two distinct loopback addresses, since the manager keys its programs by address. They also
// appear as text in the stub's argument and in its server name, as in Tarn40_127.0.0.2.
const QHostAddress s_first(QStringLiteral("127.0.0.2"));
const QHostAddress s_second(QStringLiteral("127.0.0.3"));

// Names the stub for two types, no program for one, a missing one for another.
class FakeDevice : public QObject, public klInterfaceDevice
{
public:
    void initialize() override {}
    void retranslate() override {}
    // test:0001 and test:0004 both lead to Tarn40, which lets a test ask for the same address
    // under another type.
    QStringList deviceTypes() override
    {
        return {QStringLiteral("test:0001"), QStringLiteral("test:0002"), QStringLiteral("test:0003"),
                QStringLiteral("test:0004")};
    }
    QObject* notifier() override { return this; }
    QString controlProcessName(const QString& rType) override
    {
        if (rType == QLatin1String("test:0002"))
            return QString();
        if (rType == QLatin1String("test:0003"))
            return QStringLiteral("NoSuchProgram");
        // Reached by test:0001 and test:0004. A type such as none:0000 would get this name too,
        // but it is not listed in deviceTypes.
        return QStringLiteral("Tarn40");
    }
    QString defaultDeviceName(const QString&) override { return QString(); }
    QPixmap devicePixmap(const QString&) override { return QPixmap(); }
    QString deviceTypeName(const QString&) override { return QString(); }
    QStringList versionLabels(const QString&) override { return {}; }
    int connectionState(const QString&, const QHostAddress&) override { return 0; }
    bool createConnection(const QString&, const QHostAddress&) override { return false; }
    void connectDevice(const QString&, const QHostAddress&, int) override {}
    void disconnectDevice(const QString&, const QHostAddress&) override {}
    void releaseConnection(const QString&, const QHostAddress&) override {}
    void loadPreset(const QString&, const QHostAddress&, int) override {}
};

// Leaves a socket file under the name as a crashed server would.
bool leaveStaleSocket(const QString& rName)
{
    // QLocalServer puts a plain name into the temporary folder, so this is the path the manager's
    // server will want.
    const QByteArray path = QFile::encodeName(QDir(QDir::tempPath()).filePath(rName));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused as well, because one byte must stay for the
    // terminating zero, which the zeroed address supplies.
    if (path.size() >= int(sizeof(address.sun_path)))
        return false;
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the socket file, and without a listen any connection to it is refused. Closing
    // the handle does not remove the file, so the name stays taken with nobody behind it.
    const bool bound = handle >= 0 && ::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (handle >= 0)
        ::close(handle);
    return bound && QFile::exists(QFile::decodeName(path));
}

} // namespace

class tst_klManagerProcessControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
        // Local server names live in the temporary folder: one of our own,
        // shared with the stubs through the environment.
        QVERIFY(m_temporary.isValid());
        // Must come before any manager or stub starts: QDir::tempPath reads the variable in this
        // process and the stubs inherit it.
        qputenv("TMPDIR", QFile::encodeName(m_temporary.path()));
        QCOMPARE(QDir::tempPath(), QDir(m_temporary.path()).canonicalPath());
        qputenv("VEK_STUB_RECORD", QFile::encodeName(m_temporary.filePath(QStringLiteral("record.txt"))));
        qputenv("VEK_STUB_LIFETIME", "15000");
        // Registered once for all tests. The device is a member of the test object, so it outlives
        // every manager made in init.
        klTrackerDevice::instance()->registerDevice(&m_device);
    }

    void init()
    {
        // Tests count record lines from zero, so lines of the previous test must be gone before a
        // new program can write.
        QFile::remove(recordPath());
        m_manager = new klManagerProcessControl(nullptr);
        m_manager->setProgramFolder(QStringLiteral(STUB_FOLDER));
        QVERIFY(m_manager->isListening());
    }

    // A test may have deleted the manager itself, hence the null check. Waiting for the count to
    // reach zero lets the manager notice each end, and keeps an old stub from still holding a
    // server name that the next test uses.
    void cleanup()
    {
        // The programs outlive the manager: ended here.
        if (m_manager) {
            for (qint64 id : m_manager->processIds())
                ::kill(pid_t(id), SIGTERM);
            VEK_TRY_COMPARE(m_manager->processCount(), 0);
        }
        delete m_manager;
        m_manager = nullptr;
    }

    // One program per address, started with the address as its argument;
    // a second request, of any type, asks it to show itself.
    void startsOneProgramPerAddress()
    {
        m_manager->setActive(s_first);
        m_manager->invokeControlProcess(QStringLiteral("test:0001"), s_first);
        VEK_TRY_VERIFY(records().contains(QStringLiteral("manager")));
        // Compared without waiting, so this relies on the stub recording its arguments before the
        // manager line.
        QCOMPARE(records().filter(QStringLiteral("args ")), QStringList{QStringLiteral("args --address=127.0.0.2")});
        VEK_TRY_COMPARE(m_manager->connectionCount(), 1);

        m_manager->invokeControlProcess(QStringLiteral("test:0001"), s_first);
        VEK_TRY_COMPARE(records().count(QStringLiteral("show")), 1);
        // Another type but the same address: the running program is asked to show itself again,
        // and the process and argument counts stay at one.
        m_manager->invokeControlProcess(QStringLiteral("test:0004"), s_first);
        VEK_TRY_COMPARE(records().count(QStringLiteral("show")), 2);
        QCOMPARE(m_manager->processCount(), 1);
        QCOMPARE(records().filter(QStringLiteral("args ")).size(), 1);
        QVERIFY(m_manager->isActive(s_first));

        m_manager->invokeControlProcess(QStringLiteral("test:0001"), s_second);
        VEK_TRY_COMPARE(records().filter(QStringLiteral("args ")).size(), 2);
        QVERIFY(records().contains(QStringLiteral("args --address=127.0.0.3")));
        QCOMPARE(m_manager->processCount(), 2);
        QCOMPARE(m_manager->socketCount(), 2);
    }

    // A program that ends frees its address once; it can be started again.
    void programEnds()
    {
        QSignalSpy finished(m_manager, &klManagerProcessControl::signalProcessFinished);
        m_manager->setActive(s_first);
        m_manager->invokeControlProcess(QStringLiteral("test:0001"), s_first);
        VEK_TRY_VERIFY(records().contains(QStringLiteral("manager")));

        QLocalSocket program;
        // abort resets the socket after a failed try, so that connectToServer can be called again.
        // Each try lasts at most 100 ms and the poll below repeats it for up to 5 seconds, until
        // the stub's own server listens.
        const auto reach = [&program]() {
            program.abort();
            program.connectToServer(QStringLiteral("Tarn40_127.0.0.2"));
            return program.waitForConnected(100);
        };
        VEK_TRY_VERIFY_WITH_TIMEOUT(reach(), 5000);
        VEK_TRY_COMPARE(m_manager->connectionCount(), 1);
        program.write("quit");
        VEK_TRY_COMPARE(finished.size(), 1);
        // These three are checked without polling: by the time the signal has been seen, the
        // address, the process and its socket must already be released.
        QVERIFY(!m_manager->isActive(s_first));
        QCOMPARE(m_manager->processCount(), 0);
        QCOMPARE(m_manager->socketCount(), 0);
        // Its connection to our server goes with it.
        VEK_TRY_COMPARE(m_manager->connectionCount(), 0);
        // Counts the socket objects themselves, since a dropped connection could leave its object
        // behind as a child of the manager.
        VEK_TRY_COMPARE(m_manager->findChildren<QLocalSocket*>().size(), 0);
        // Gives a second finished signal time to show up.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);

        m_manager->invokeControlProcess(QStringLiteral("test:0001"), s_first);
        // The record is kept within a test, so the restart adds a second argument line to the
        // first.
        VEK_TRY_COMPARE(records().filter(QStringLiteral("args ")).size(), 2);
    }

    // The manager going does not end its programs: each runs on and ends
    // by itself.
    void programOutlivesTheManager()
    {
        m_manager->invokeControlProcess(QStringLiteral("test:0001"), s_first);
        m_manager->invokeControlProcess(QStringLiteral("test:0001"), s_second);
        VEK_TRY_COMPARE(records().count(QStringLiteral("manager")), 2);
        // Taken while the manager still exists, as the process ids cannot be asked for afterwards.
        const QList<qint64> ids = m_manager->processIds();
        QCOMPARE(ids.size(), 2);
        delete m_manager;
        m_manager = nullptr;

        for (const char* name : {"Tarn40_127.0.0.2", "Tarn40_127.0.0.3"}) {
            QLocalSocket program;
            program.connectToServer(QLatin1String(name));
            QVERIFY2(program.waitForConnected(5000), name);
            program.write("quit");
            // The socket is destroyed at the end of this loop pass, so the bytes must be out
            // before that.
            QVERIFY(program.waitForBytesWritten(5000));
        }
        VEK_TRY_COMPARE(records().count(QStringLiteral("bye")), 2);
        for (qint64 id : ids)
            VEK_TRY_VERIFY(ended(id));
        m_manager = new klManagerProcessControl(nullptr);
    }

    // A configuration program that runs for the address without having been
    // started by this manager (by the one before a restart) is found by its
    // program name and address, followed while it runs, and its end gives
    // the address back as a started one's does.
    void followsProgramStartedElsewhere_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("followed");
        QTest::newRow("its address") << "test:0001" << QStringList{"--address=127.0.0.2"} << true;
        // The option and its value come as two arguments here, and must match as well as the
        // joined form.
        QTest::newRow("its address, apart") << "test:0001" << QStringList{"--address", "127.0.0.2"} << true;
        QTest::newRow("another address") << "test:0001" << QStringList{"--address=127.0.0.3"} << false;
        // test:0003 names NoSuchProgram, so the running Tarn40 must not be taken for it although
        // the address fits.
        QTest::newRow("another program's type") << "test:0003" << QStringList{"--address=127.0.0.2"} << false;
    }

    void followsProgramStartedElsewhere()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, arguments);
        QFETCH(bool, followed);
        QProcess program;
        // Started by the test's own QProcess, so the manager has not seen this program and must
        // find it among the running ones.
        program.start(QStringLiteral(STUB_FOLDER "/Tarn40"), arguments);
        QVERIFY(program.waitForStarted());
        VEK_TRY_VERIFY(records().contains(QStringLiteral("manager")));
        // Zero is the answer when no running program matches.
        QCOMPARE(m_manager->findRunningProgram(type, s_first), followed ? program.processId() : 0);

        QSignalSpy finished(m_manager, &klManagerProcessControl::signalProcessFinished);
        QCOMPARE(m_manager->followRunningProgram(type, s_first), followed);
        QCOMPARE(m_manager->hasProgram(s_first), followed);
        // Following alone marks the address active; setActive is not called in this test.
        QCOMPARE(m_manager->isActive(s_first), followed);
        // Followed once, however often asked.
        QCOMPARE(m_manager->followRunningProgram(type, s_first), followed);
        QCOMPARE(m_manager->processCount(), followed ? 1 : 0);

        program.terminate();
        QVERIFY(program.waitForFinished());
        // A followed program is not started by the manager, yet its end must raise the signal
        // once. In the rows that are not followed the count stays at zero.
        VEK_TRY_COMPARE(finished.size(), followed ? 1 : 0);
        QVERIFY(!m_manager->isActive(s_first));
        QVERIFY(!m_manager->hasProgram(s_first));
        QVERIFY(!m_manager->followRunningProgram(type, s_first));
    }

    // Whatever keeps a program from starting gives its address back at once
    // and tells the windows, so the device's buttons come back.
    void nothingStarted_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("no plug-in") << QStringLiteral("none:0000");
        QTest::newRow("no program name") << QStringLiteral("test:0002");
        QTest::newRow("missing program") << QStringLiteral("test:0003");
    }

    void nothingStarted()
    {
        QFETCH(QString, type);
        QSignalSpy finished(m_manager, &klManagerProcessControl::signalProcessFinished);
        m_manager->setActive(s_first);
        m_manager->invokeControlProcess(type, s_first);
        // One second is the limit for the address to come back, whichever step of the start
        // failed.
        VEK_TRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 1000);
        QVERIFY(!m_manager->isActive(s_first));
        QCOMPARE(m_manager->processCount(), 0);
        QCOMPARE(m_manager->socketCount(), 0);
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
    }

    void activeList()
    {
        m_manager->setActive(s_first);
        m_manager->setActive(s_first);
        m_manager->setActive(s_second);
        // The first address was set twice and is cleared once, so the marks are not counted: one
        // clear is enough.
        m_manager->clearActive(s_first);
        QVERIFY(!m_manager->isActive(s_first));
        QVERIFY(m_manager->isActive(s_second));
    }

    // A connection is kept while it stands and dropped, socket and all,
    // once its peer leaves, however it leaves.
    void acceptsConnections_data()
    {
        QTest::addColumn<bool>("abort");
        QTest::newRow("peer disconnects") << false;
        QTest::newRow("peer aborts") << true;
    }

    void acceptsConnections()
    {
        QFETCH(bool, abort);
        // The baseline for the manager's child sockets, to which the count must return after each
        // round. Repeating the round would show a socket left over from an earlier one.
        const int sockets = m_manager->findChildren<QLocalSocket*>().size();
        for (int round = 0; round < 3; ++round) {
            QLocalSocket client;
            client.connectToServer(klManagerProcessControl::ServerName);
            QVERIFY(client.waitForConnected(1000));
            VEK_TRY_COMPARE(m_manager->connectionCount(), 1);
            // disconnectFromServer lets pending data go out first, while abort closes at once; the
            // manager must drop the connection in both cases.
            if (abort)
                client.abort();
            else
                client.disconnectFromServer();
            VEK_TRY_COMPARE(m_manager->connectionCount(), 0);
            VEK_TRY_COMPARE(m_manager->findChildren<QLocalSocket*>().size(), sockets);
        }
    }

    // A name left behind by a crash is taken over; a live server keeps it.
    void serverName()
    {
        // The live manager must go first, as its server holds the very path the stale socket is
        // bound to.
        delete m_manager;
        m_manager = nullptr;
        QVERIFY(leaveStaleSocket(klManagerProcessControl::ServerName));
        m_manager = new klManagerProcessControl(nullptr);
        QVERIFY(m_manager->isListening());
        QLocalSocket client;
        client.connectToServer(klManagerProcessControl::ServerName);
        QVERIFY(client.waitForConnected(1000));
        VEK_TRY_COMPARE(m_manager->connectionCount(), 1);

        // The second manager's look at the name is a connection too.
        klManagerProcessControl second;
        QVERIFY(!second.isListening());
        QVERIFY(m_manager->isListening());
        // Lets the connection made by the second manager's look settle, so that the count taken
        // next is steady and the new client adds exactly one.
        QTest::qWait(50);
        const int before = m_manager->connectionCount();
        QLocalSocket another;
        another.connectToServer(klManagerProcessControl::ServerName);
        QVERIFY(another.waitForConnected(1000));
        VEK_TRY_COMPARE(m_manager->connectionCount(), before + 1);
    }

private:
    // Gone, or ended and not yet reaped by its parent.
    static bool ended(qint64 iId)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(iId));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        // The state letter follows the program name in brackets. The last bracket is searched
        // because the name may contain one itself. In "123 (Tarn40) Z 1" it sits at index 11, and
        // index 13 holds the Z of a process that has ended but is not yet reaped.
        return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
    }

    QString recordPath() const { return m_temporary.filePath(QStringLiteral("record.txt")); }

    // Reads the whole file anew on each call, which is what makes it fit for polling. Before a
    // stub has written anything the file is missing and the list is empty.
    QStringList records() const
    {
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_temporary;
    FakeDevice m_device;
    // Owned by the test: made in init, deleted in cleanup. A test that deletes it earlier must set
    // it to null, or cleanup would use it again.
    klManagerProcessControl* m_manager = nullptr;
};

QTEST_GUILESS_MAIN(tst_klManagerProcessControl)
#include "tst_klManagerProcessControl.moc"
