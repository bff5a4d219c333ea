// The configuration and settings managers: a file is read into a scratch
// model, and the live model takes its values only when the whole file was
// read; a broken or missing file leaves the live model exactly as it was.

#include "Tarn-40/mains/tr40BuilderTrackerConfiguration.h"
#include "Tarn-40/mains/tr40ProjectConstants.h"
#include "Tarn-Common/data/tr4cDataConfigurationCommunication.h"
#include "Tarn-Common/data/tr4cDataConfigurationPaths.h"
#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerSettings.h"
#include "Tarn-Common/managers/tr4cManagerConfiguration.h"
#include "Tarn-Common/managers/tr4cManagerSettings.h"
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/managers/tr4cTrackerSettings.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/vekTestNodes.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

using namespace Vek;

namespace {

// The QVERIFY here leaves only this helper when it fails, and the calling test goes on. The folder
// of the path must already exist, since QFile does not make one. The file is closed and flushed as
// it goes out of scope, so a reader may open it right after the call.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Holds a Refresh of 500 but no XML element, while the live model has 321 in that test. A value
// picked out of the broken text by mistake would therefore show.
const QByteArray NotXml("Refresh=500 \x01\x02 <<<");

// The program's constants with the configuration folder of the test.
class tr4cFolderConstants : public tr40ProjectConstants
{
public:
    // Everything but the configuration folder keeps the value of the program's constants, so a
    // store under test differs from the real one in its target alone.
    explicit tr4cFolderConstants(const QString& rFolder) : m_folder(rFolder) {}
    QString configurationDirectory() const override { return m_folder; }

private:
    QString m_folder;
};

// The threads the messages of a store failure came from.
QList<QThread*> s_messageThreads;
// A message handler runs on the thread that logs, so the current thread here is the one which
// reported the failure. Messages other than the store failure are dropped. The list is read after
// waitForStored() has returned.
void recordThread(QtMsgType, const QMessageLogContext&, const QString& rMessage)
{
    if (rMessage.contains(QLatin1String("Unable to store")))
        s_messageThreads.append(QThread::currentThread());
}

} // namespace

class tst_tr4cManagerFiles : public QObject
{
    Q_OBJECT

    tr40ProjectConstants m_constants;
    tr40BuilderTrackerConfiguration m_builderConfiguration;
    // One folder serves the whole run, so the rows put their data tag or kind into their paths and
    // do not meet the files of an earlier row.
    QTemporaryDir m_dir;

    // Asks the tracker on each call instead of keeping a pointer. That lets a test compare the
    // result with the pointer it took earlier and notice a manager that swapped the model object
    // instead of changing its values.
    tr4cModelConfiguration* liveConfiguration() const { return tr4cTrackerConfiguration::instance()->model(); }
    tr4cModelSettings* liveSettings() const { return tr4cTrackerSettings::instance()->model(); }

private slots:
    void initTestCase()
    {
        // Comes before anything else, so that standard paths already lead to Qt's test locations
        // when the later steps look for them, and the user's own files stay out of reach.
        QStandardPaths::setTestModeEnabled(true);
        tr4cUtilsApplication::registerMetaTypes();
        tr4cUtilsApplication::registerConverters();
        // The tracker is given the address of a member of this class. The member has to outlive
        // the registration, which cleanupTestCase() ends.
        tr4cTrackerProject::instance()->setProjectConstants(&m_constants);
        tr4cTrackerProject::instance()->setBuilderConfiguration(&m_builderConfiguration);
        tr4cBuilderTrackerData().build();
    }

    void cleanupTestCase()
    {
        tr4cTrackerProject::instance()->setBuilderConfiguration(nullptr);
        tr4cTrackerProject::instance()->setProjectConstants(nullptr);
    }

    // Builds both live models anew before each row, because cleanup() deletes them after each one.
    // A value such as the 321 set by one row cannot reach the next.
    void init()
    {
        m_builderConfiguration.build();
        m_constants.builderSettings()->build();
    }

    // The scratch models go with the next pass of the event loop; the
    // live ones are the test's.
    void cleanup()
    {
        // A test function does not return to an event loop by itself, so objects waiting for
        // deleteLater() would pile up. Sending just the deferred deletions, for any receiver,
        // frees them at a known point, before the live models go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The tracker still supplies the pointer here and is cleared right afterwards, so the next
        // init() does not find the address of a deleted model.
        delete tr4cTrackerConfiguration::instance()->model();
        tr4cTrackerConfiguration::instance()->setModel(nullptr);
        delete tr4cTrackerSettings::instance()->model();
        tr4cTrackerSettings::instance()->setModel(nullptr);
    }

    // Only the Communication node is taken from a file; without a readable
    // file the live model keeps even its non-default values.
    void configuration_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("refresh");
        // The 321 is the number that configuration() puts into the live model before loading.
        // Expecting it back means that nothing was written; a model reset to its defaults would
        // fail as well.
        QTest::newRow("no file") << QByteArray() << false << 321;
        QTest::newRow("not XML") << NotXml << false << 321;
        // Both nodes in this file differ from the live model: Refresh 500 against 321, and
        // Sessions /elsewhere against /mine. The test expects 500 but still /mine. Text values
        // carry single quotes inside the attribute, numbers do not.
        QTest::newRow("communication and paths")
            << QByteArray("<!DOCTYPE Tarn40Configuration>\n<Configuration Version=\"'1.0'\">\n"
                          " <Communication Refresh=\"500\"/>\n <Paths Sessions=\"'/elsewhere'\"/>\n</Configuration>\n")
            << true << 500;
    }
    void configuration()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QFETCH(int, refresh);
        // Kept so that the test can check, after loading, that the tracker still holds this very
        // object. Code that took the pointer earlier relies on that.
        tr4cModelConfiguration* live = liveConfiguration();
        live->communication()->setRefresh(321);
        live->paths()->setSessions(QStringLiteral("/mine"));
        const QString path = m_dir.filePath(QStringLiteral("c-%1.configuration").arg(QTest::currentDataTag()));
        if (!content.isEmpty())
            write(path, content);

        tr4cManagerConfiguration manager(nullptr);
        QCOMPARE(manager.loadFile(path, QStringLiteral("Tarn40Configuration")), read);
        QCOMPARE(liveConfiguration(), live);
        QCOMPARE(live->communication()->refresh(), refresh);
        QCOMPARE(live->paths()->sessions(), QStringLiteral("/mine"));

        // Written back from the live model, also into a folder not yet there.
        const QString copy = m_dir.filePath(QStringLiteral("new/%1/tarn40.configuration").arg(QTest::currentDataTag()));
        // Two folder levels, new and the row's tag, are missing at this point, so the store has to
        // make both before it can write.
        QVERIFY(manager.storeFile(copy, QStringLiteral("Tarn40Configuration")));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // Proves that the store reads the live model and not the file loaded before: the two rows
        // without a readable file give Refresh="321", the third gives Refresh="500".
        QVERIFY(written.contains(QStringLiteral("Refresh=\"%1\"").arg(refresh).toUtf8()));
        QVERIFY(written.contains("Sessions=\"'/mine'\""));
    }

    // The start-up store leaves the disk to a thread of its own: the file
    // reaches it, whole, by waitForStored(), and a failure is reported from
    // that thread, never from the caller's.
    void storeRunsOffTheCallersThread_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("written") << true;
        // A regular file takes the folder's place. This stops the store even for a user whom
        // missing write permission would not stop.
        QTest::newRow("folder is a file") << false;
    }
    void storeRunsOffTheCallersThread()
    {
        QFETCH(bool, writable);
        const QString folder = m_dir.filePath(QStringLiteral("store-%1").arg(QTest::currentDataTag()));
        if (!writable)
            write(folder, "a file, not a folder");
        tr4cFolderConstants constants(folder);
        tr4cTrackerProject::instance()->setProjectConstants(&constants);
        // The checks below return from the function when they fail, so the clean-up sits in a
        // destructor. Locals die in reverse order: the manager first, then this guard, then the
        // constants. The tracker is thus back on m_constants before the local object it pointed to
        // is gone.
        struct Restore
        {
            tr4cProjectConstants* constants;
            ~Restore()
            {
                tr4cTrackerProject::instance()->setProjectConstants(constants);
                qInstallMessageHandler(nullptr);
                tcUtilsApplication::setLogCategories({QStringLiteral("setting")}, false);
            }
        } restore{&m_constants};
        liveConfiguration()->communication()->setRefresh(432);
        tcUtilsApplication::setLogCategories({QStringLiteral("setting")}, true);
        s_messageThreads.clear();
        qInstallMessageHandler(recordThread);

        tr4cManagerConfiguration manager(nullptr);
        manager.store();
        // Taken when store() was called.
        liveConfiguration()->communication()->setRefresh(543);
        manager.waitForStored();

        QFile file(folder + QStringLiteral("/tarn40.configuration"));
        // In the failing row the path runs through a regular file, so opening must fail too. One
        // comparison covers both rows.
        QCOMPARE(file.open(QIODevice::ReadOnly), writable);
        if (writable) {
            const QByteArray written = file.readAll();
            QVERIFY2(written.startsWith("<!DOCTYPE Tarn40Configuration>"), written.constData());
            // The model held 432 when store() was called and 543 before the wait. Finding 432
            // shows that the values were copied on the caller's side and that the writing thread
            // does not read the live model later.
            QVERIFY2(written.contains("Refresh=\"432\""), written.constData());
            QVERIFY(s_messageThreads.isEmpty());
        } else {
            // Exactly one report is expected, so a failure told twice fails here just as a silent
            // one does.
            QCOMPARE(s_messageThreads.size(), 1);
            QVERIFY(s_messageThreads.first() != QThread::currentThread());
        }
    }

    void storeFailure()
    {
        // With a regular file named plain, neither target below it can be created. Both managers
        // have to return false instead of reporting a store that did not happen.
        write(m_dir.filePath(QStringLiteral("plain")), "a file, not a folder");
        tr4cManagerConfiguration configuration(nullptr);
        tr4cManagerSettings settings(nullptr);
        QVERIFY(!configuration.storeFile(m_dir.filePath(QStringLiteral("plain/tarn40.configuration")),
                                         QStringLiteral("Tarn40Configuration")));
        QVERIFY(!settings.storeFile(m_dir.filePath(QStringLiteral("plain/tarn40.settings")),
                                    QStringLiteral("Tarn40Settings")));
        // Why, for the message the program shows.
        QCOMPARE(int(settings.lastError().kind()), int(tcFileError::Kind_FolderMissing));
        // The error names the file that was asked for, although it is the folder above it that is
        // wrong.
        QCOMPARE(settings.lastError().path(), m_dir.filePath(QStringLiteral("plain/tarn40.settings")));
        // Uses the manager that has just failed. A store that works must also clear the earlier
        // error, or the program would show an old reason.
        QVERIFY(settings.storeFile(m_dir.filePath(QStringLiteral("tarn40.settings")), QStringLiteral("Tarn40Settings")));
        QVERIFY(!settings.lastError().isError());
    }

    // The settings and the configuration are written into a regular file
    // only, through a link if one leads there; a pipe, or a link to one,
    // stays as it was and the store fails with the reason.
    void storesKeepPipesAndLinks_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("node");
        // Two writers times three nodes give six rows, named like "settings, link to a pipe".
        for (const char* writer : {"settings", "configuration"}) {
            for (const char* node : {"pipe", "link to a pipe", "link to a file"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(writer), QLatin1String(node))))
                        << QString::fromLatin1(writer) << QString::fromLatin1(node);
        }
    }
    void storesKeepPipesAndLinks()
    {
        QFETCH(QString, writer);
        QFETCH(QString, node);
        // A folder for each row, unlike the shared m_dir, because the last check counts every
        // entry in it.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // The writer's name doubles as the file extension, which gives tarn40.settings or
        // tarn40.configuration.
        const QString path = scratch.filePath(QStringLiteral("tarn40.") + writer);
        const QString pipe = scratch.filePath(QStringLiteral("pipe"));
        const QString file = scratch.filePath(QStringLiteral("file"));
        QVERIFY(vekPutNode(node, path, pipe, file));
        const bool toFile = node == QLatin1String("link to a file");

        bool stored = false;
        tcFileError error;
        if (writer == QLatin1String("settings")) {
            tr4cManagerSettings manager(nullptr);
            stored = manager.storeFile(path, QStringLiteral("Tarn40Settings"));
            error = manager.lastError();
        } else {
            tr4cManagerConfiguration manager(nullptr);
            stored = manager.storeFile(path, QStringLiteral("Tarn40Configuration"));
        }
        QCOMPARE(stored, toFile);
        // A store that renames a finished temporary file over the path would replace the link with
        // a regular file. The link has to survive, even where the store succeeds.
        QCOMPARE(QFileInfo(path).isSymLink(), node != QLatin1String("pipe"));
        if (toFile) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().startsWith("<!DOCTYPE Tarn40"));
        } else {
            const QString end = node == QLatin1String("pipe") ? path : pipe;
            struct stat status;
            // lstat() does not follow links, so the entry itself must be the pipe. For a linked
            // pipe the target is looked at, as the link was checked above.
            QCOMPARE(lstat(QFile::encodeName(end).constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
            if (writer == QLatin1String("settings"))
                QCOMPARE(int(error.kind()), int(tcFileError::Kind_NotRegularFile));
        }
        // QDir::System is needed to have pipes listed. The pipe row leaves one entry, the link
        // rows leave the link and its target; one more would be a forgotten temporary file.
        QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
                 node == QLatin1String("pipe") ? 1 : 2);
    }

    void settings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("no file") << "none" << false << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("not XML") << "broken" << false << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("Polish") << "polish" << true << QLocale(QLocale::Polish, QLocale::Poland);
    }
    void settings()
    {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        QFETCH(QLocale, locale);
        tr4cManagerSettings manager(nullptr);
        const QString path = m_dir.filePath(QStringLiteral("s-%1/tarn40.settings").arg(kind));
        if (kind == QLatin1String("polish")) {
            // The manager writes its own input: the live model is set to Polish and stored, then
            // changed to Japanese below. Polish after loading can therefore come only from the
            // file.
            liveSettings()->locale()->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
            QVERIFY(manager.storeFile(path, QStringLiteral("Tarn40Settings")));
        } else if (kind == QLatin1String("broken")) {
            // write() needs an existing folder, while the Polish row leaves making it to
            // storeFile().
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            write(path, NotXml);
        }

        tr4cModelSettings* live = liveSettings();
        live->locale()->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        QCOMPARE(manager.loadFile(path, QStringLiteral("Tarn40Settings")), read);
        QCOMPARE(liveSettings(), live);
        QCOMPARE(live->locale()->locale(), locale);
    }
};

// Runs on a QCoreApplication, so the tests need no display but still have the event delivery that
// deferred deletion depends on.
QTEST_GUILESS_MAIN(tst_tr4cManagerFiles)
#include "tst_tr4cManagerFiles.moc"
