#include "Link/Link-Common/mains/wlBuilderTrackerData.h"
#include "Link/Link-Common/mains/wlProjectConstants.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klManagerSettings.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/managers/klTrackerSettings.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "common/observers/tcObserverDataSignal.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/vekTestNodes.h"

#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>


using namespace Vek;

namespace {

QLocale currentLocale()
{
    klLockerSettings locker;
    return klLockerSettings::model()->locale()->locale();
}

void setLocale(const QLocale& locale)
{
    klModelSettings* model = klLockerSettings::model();
    klDataSettingsLocale edited(*model->locale());
    edited.setLocale(locale);
    model->commit(edited);
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// The device manager's settings file against the real settings model.
class tst_klManagerSettings : public QObject
{
    Q_OBJECT

    wlProjectConstants m_constants;
    klManagerSettings m_manager;
    QTemporaryDir m_folder;
    QString m_scope;

    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("WnLink"));
        QVERIFY(m_folder.isValid());
        klTrackerProject::instance()->setProjectConstants(&m_constants);
        m_scope = m_constants.settingsScope();
        klUtilsApplication::registerConverters();
        wlBuilderTrackerData().build();
        m_constants.builderSettings()->build();
    }
    void cleanupTestCase()
    {
        klLockerSettings locker;
        delete klLockerSettings::model();
        klTrackerSettings::instance()->setModel(nullptr);
        klTrackerProject::instance()->setProjectConstants(nullptr);
    }
    // Every test starts from a model with the defaults.
    void init()
    {
        klLockerSettings locker;
        klModelSettings* previous = klLockerSettings::model();
        m_constants.builderSettings()->build();
        delete previous;
    }

    // The live model (which the windows observe) takes the stored locale,
    // notifies once, and stays the same object.
    void storesAndLoads_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << "Polish,Poland";
        QTest::newRow("Chinese, Taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "Chinese,Taiwan";
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "Japanese,Japan";
        QTest::newRow("not translated: German") << QLocale(QLocale::German, QLocale::Germany) << "German,Germany";
    }
    void storesAndLoads()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        const QString file = path(QStringLiteral("stored.settings"));
        {
            klLockerSettings locker;
            setLocale(locale);
        }
        QVERIFY(m_manager.storeFile(file, m_scope));

        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&written));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("Settings"));
        QCOMPARE(root.attribute(QStringLiteral("Version")), QStringLiteral("'1.0'"));
        const QDomElement element = root.firstChildElement(QStringLiteral("Locale"));
        QVERIFY(!element.isNull());
        QCOMPARE(element.attribute(QStringLiteral("Locale")), text);

        init();
        klModelSettings* live = nullptr;
        {
            klLockerSettings locker;
            live = klLockerSettings::model();
        }
        tcObserverDataSignal observer({QStringLiteral("Locale")}, nullptr);
        live->root()->addObserver(&observer);
        QSignalSpy notified(&observer, &tcObserverDataSignal::signalNotify);
        QVERIFY(m_manager.loadFile(file, m_scope));
        {
            klLockerSettings locker;
            QCOMPARE(klLockerSettings::model(), live);
        }
        QCOMPARE(currentLocale(), locale);
        QCOMPARE(notified.count(), 1);
    }

    // What the file holds beside a good "Locale" never reaches the model,
    // and files that cannot serve leave the defaults.
    void loadsOnlyWhatItKnows_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QLocale>("locale");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale polish(QLocale::Polish, QLocale::Poland);
        QTest::newRow("unknown element skipped")
            << QByteArray("<!DOCTYPE WnLinkSettings>\n<Settings Version=\"'1.0'\"><Window Width=\"3\"/><Locale Locale=\"Polish,Poland\"/></Settings>")
            << true << polish;
        // At start-up what the model holds are the defaults.
        QTest::newRow("no Locale element: value kept")
            << QByteArray("<!DOCTYPE WnLinkSettings>\n<Settings Version=\"'1.0'\"></Settings>") << true
            << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("corrupt file: English (United States)")
            << QByteArray("<!DOCTYPE WnLinkSettings>\n<Settings Version=\"'1.0'\"><Locale Locale=\"Polish,Poland\"")
            << false << english;
    }
    void loadsOnlyWhatItKnows()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, loaded);
        QFETCH(QLocale, locale);
        {
            // A value that the load must replace.
            klLockerSettings locker;
            setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        }
        const QString file = path(QStringLiteral("hand-written.settings"));
        QVERIFY(writeFile(file, content));
        QCOMPARE(m_manager.loadFile(file, m_scope), loaded);
        QCOMPARE(currentLocale(), locale);

        // Written back without what was skipped.
        QVERIFY(m_manager.storeFile(file, m_scope));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(!written.readAll().contains("Window"));
    }

    void missingFileKeepsTheModel()
    {
        {
            klLockerSettings locker;
            setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        }
        klModelSettings* before = nullptr;
        {
            klLockerSettings locker;
            before = klLockerSettings::model();
        }
        QVERIFY(!m_manager.loadFile(path(QStringLiteral("none.settings")), m_scope));
        klLockerSettings locker;
        QCOMPARE(klLockerSettings::model(), before);
        QCOMPARE(currentLocale(), QLocale(QLocale::Polish, QLocale::Poland));
    }

    void unwritablePathFails()
    {
        const QString blocker = path(QStringLiteral("a-file"));
        QVERIFY(writeFile(blocker, "x"));
        // A folder that cannot be made: a file stands in its place.
        QVERIFY(!m_manager.storeFile(blocker + QStringLiteral("/sub/wnlink.settings"), m_scope));
        // Why, for the message the program shows.
        QCOMPARE(int(m_manager.lastError().kind()), int(tcFileError::Kind_FolderMissing));
        QCOMPARE(m_manager.lastError().path(), blocker + QStringLiteral("/sub/wnlink.settings"));
    }

    // Written into a regular file only, through a link if one leads there;
    // a pipe, or a link to one, stays as it was and the store says why.
    void storeKeepsPipesAndLinks_data()
    {
        QTest::addColumn<QString>("node");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a pipe") << "link to a pipe";
        QTest::newRow("link to a file") << "link to a file";
        QTest::newRow("link to nothing") << "link to nothing";
        QTest::newRow("links in a loop") << "links in a loop";
    }
    void storeKeepsPipesAndLinks()
    {
        QFETCH(QString, node);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString settings = scratch.filePath(QStringLiteral("wnlink.settings"));
        const QString pipe = scratch.filePath(QStringLiteral("pipe"));
        const QString file = scratch.filePath(QStringLiteral("file"));
        QVERIFY(vekPutNode(node, settings, pipe, file));
        const bool toFile = node == QLatin1String("link to a file");
        QCOMPARE(m_manager.storeFile(settings, m_scope), toFile);
        QCOMPARE(QFileInfo(settings).isSymLink(), node != QLatin1String("pipe"));
        if (toFile) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().startsWith("<!DOCTYPE "));
            QVERIFY(!m_manager.lastError().isError());
        } else if (node.startsWith(QLatin1String("link")) && !node.endsWith(QLatin1String("pipe"))) {
            // Told as a link that leads nowhere, not as a pipe or a folder.
            QCOMPARE(int(m_manager.lastError().kind()), int(tcFileError::Kind_LinkBroken));
            QVERIFY(QFileInfo(settings).isSymLink());
            QVERIFY(!QFileInfo::exists(pipe) || QFileInfo(pipe).isSymLink());
        } else {
            QCOMPARE(int(m_manager.lastError().kind()), int(tcFileError::Kind_NotRegularFile));
            const QFileInfo end(node == QLatin1String("pipe") ? settings : pipe);
            QVERIFY(end.exists() && !end.isFile() && !end.isDir());
        }
    }

    // Read from a regular file only: a pipe, a folder, a link that leads
    // nowhere or a huge file is refused at once, never waited on; so is a
    // file larger than the settings can be written as (a long comment).
    void loadRefusesWhatIsNoSettingsFile_data()
    {
        QTest::addColumn<QString>("node");
        for (const char* node : {"pipe", "link to a pipe", "folder", "link to nothing", "links in a loop", "sparse file",
                                 "long comment"})
            QTest::newRow(node) << QString::fromLatin1(node);
    }
    void loadRefusesWhatIsNoSettingsFile()
    {
        QFETCH(QString, node);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString settings = scratch.filePath(QStringLiteral("wnlink.settings"));
        {
            klLockerSettings locker;
            setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        }
        QVERIFY(m_manager.storeFile(scratch.filePath(QStringLiteral("file")), m_scope));
        QFile stored(scratch.filePath(QStringLiteral("file")));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray content = stored.readAll();
        QVERIFY(QFile::remove(stored.fileName()));
        if (node == QLatin1String("long comment"))
            QVERIFY(writeFile(settings, content + "<!--" + QByteArray(1 << 20, 'c') + "-->\n"));
        else
            QVERIFY(vekPutNode(node, settings, scratch.filePath(QStringLiteral("pipe")),
                               scratch.filePath(QStringLiteral("file")), content));
        VekPipeRelease release(settings, 500);
        QVERIFY(!m_manager.loadFile(settings, m_scope));
        QCOMPARE(release.released(), 0);
    }

    // A settings file that cannot be written (here its name leaves no room
    // for the temporary file a store writes first, as a read-only folder
    // would refuse it) loses nothing while it holds every setting as it
    // is: the store reports no failure. Once a setting has changed, it does.
    void unwritableFileFailsOnlyWhenChanged_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("file holds the settings") << false;
        QTest::newRow("a setting changed") << true;
    }
    void unwritableFileFailsOnlyWhenChanged()
    {
        QFETCH(bool, changed);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString written = scratch.filePath(QStringLiteral("wnlink.settings"));
        const QString settings =
                scratch.filePath(QString(tcFileError::maximumNameBytes(scratch.path()) - 3, QLatin1Char('s')));
        {
            klLockerSettings locker;
            setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        }
        QVERIFY(m_manager.storeFile(written, m_scope));
        QVERIFY(QFile::rename(written, settings));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(m_manager.loadFile(settings, m_scope));
        if (changed) {
            klLockerSettings locker;
            setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        }
        QCOMPARE(m_manager.storeFile(settings, m_scope), !changed);
        QCOMPARE(int(m_manager.lastError().kind()),
                 int(changed ? tcFileError::Kind_NameTooLong : tcFileError::Kind_None));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // load() and store() use the data folder and its file name; the file is
    // written even when nothing changed.
    void defaultPath()
    {
        const QString file = m_constants.settingsFolder() + QStringLiteral("/wnlink.settings");
        QFile::remove(file);
        m_manager.store();
        QVERIFY(QFileInfo(file).isFile());
        {
            klLockerSettings locker;
            setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        }
        m_manager.store();
        init();
        m_manager.load();
        QCOMPARE(currentLocale(), QLocale(QLocale::Polish, QLocale::Poland));
        QVERIFY(QFile::remove(file));
    }
};

QTEST_GUILESS_MAIN(tst_klManagerSettings)
#include "tst_klManagerSettings.moc"
