/*
 * Pins the names, files and folders that the project constants return, and how the data folder is
 * chosen. Fixed values go through one table whose rows hold a getter and its expected result. The
 * data folder is tested with the environment variable set and unset, and the last test covers the
 * settings builder that each constants object owns. Standard paths are switched to test mode
 * first, and the expected folders are computed in that same mode.
 */
#include "Tarn-40/mains/tr40BuilderTrackerSettings.h"
#include "Tarn-40/mains/tr40ProjectConstants.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Vek;

using Constant = std::function<QString(const tr40ProjectConstants&)>;
// Lets the getter type be a table column; the alias gives the macro a single plain name.
Q_DECLARE_METATYPE(Constant)

class tst_tr40ProjectConstants : public QObject
{
    Q_OBJECT
private slots:
    // The folders are standard paths: never a user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void values_data()
    {
        QTest::addColumn<Constant>("constant");
        QTest::addColumn<QString>("value");
        // Asked for here, after initTestCase() has run, so it is the test-mode folder, the same
        // one the constants see.
        const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // A std::function can wrap a member function pointer and takes the object as its argument.
        // QtTest turns the plain literals into QString to match the column.
        QTest::newRow("application name") << Constant(&tr40ProjectConstants::applicationName) << "Tarn40";
        QTest::newRow("display name") << Constant(&tr40ProjectConstants::applicationDisplayName) << "Tarn-40";
        QTest::newRow("configuration scope")
                << Constant(&tr40ProjectConstants::configurationScope) << "Tarn40Configuration";
        QTest::newRow("configuration file")
                << Constant(&tr40ProjectConstants::configurationFileName) << "tarn40.configuration";
        // The configuration is expected beside the program, unlike the settings and dump-input
        // folders, which lie under the local data location.
        QTest::newRow("configuration folder")
                << Constant(&tr40ProjectConstants::configurationDirectory) << QCoreApplication::applicationDirPath();
        QTest::newRow("dump-input folder")
                << Constant(&tr40ProjectConstants::dumpInputDirectory) << dataLocation + "/DumpInput";
        QTest::newRow("settings scope") << Constant(&tr40ProjectConstants::settingsScope) << "Tarn40Settings";
        QTest::newRow("settings file") << Constant(&tr40ProjectConstants::settingsFileName) << "tarn40.settings";
        QTest::newRow("settings folder") << Constant(&tr40ProjectConstants::settingsDirectory) << dataLocation;
    }
    void values()
    {
        QFETCH(Constant, constant);
        QFETCH(QString, value);
        const tr40ProjectConstants constants;
        QCOMPARE(constant(constants), value);
    }

    void dataFolderFollowsTheVariable()
    {
        QTemporaryDir folder;
        qputenv(tr40ProjectConstants::DataDirectoryVariable, folder.path().toUtf8());
        // A new object is made after the variable is set, so the result does not depend on an
        // earlier reading of it.
        QCOMPARE(tr40ProjectConstants().dataDirectory(), folder.path());
    }

    // Without the variable: a folder in the user's documents, never a
    // relative "D:" folder in the working directory.
    void dataFolderWithoutTheVariable()
    {
        // The variable is process-wide, so its value is kept and put back. That happens before the
        // comparisons, because a failing one leaves the function at once.
        const QByteArray saved = qgetenv(tr40ProjectConstants::DataDirectoryVariable);
        qunsetenv(tr40ProjectConstants::DataDirectoryVariable);
        const QString folder = tr40ProjectConstants().dataDirectory();
        qputenv(tr40ProjectConstants::DataDirectoryVariable, saved);
#ifdef Q_OS_WIN
        // Windows has a fixed folder on a drive; elsewhere that same text would be a relative
        // path, which the checks in the other branch rule out.
        QCOMPARE(folder, QStringLiteral("D:/Tarn-40 Data"));
#else
        QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                 + QStringLiteral("/Tarn-40 Data"));
        QVERIFY(QDir::isAbsolutePath(folder));
        QVERIFY(!folder.contains(QStringLiteral("D:")));
#endif
    }

    void builderSettingsIsTheOwnedBuilder()
    {
        tr40ProjectConstants constants;
        tr4cBuilderTrackerSettings* builder = constants.builderSettings();
        // The getter's type is the common base class, so the cast checks that the builder behind
        // it is the Tarn-40 one.
        QVERIFY(dynamic_cast<tr40BuilderTrackerSettings*>(builder));
        // Repeated calls must give the same builder, not a new one each time.
        QCOMPARE(constants.builderSettings(), builder);
        // The temporary object lives until the comparison is done, so both builders exist at once
        // and equal addresses would mean a shared one.
        QVERIFY(tr40ProjectConstants().builderSettings() != builder);
    }
};

QTEST_GUILESS_MAIN(tst_tr40ProjectConstants)
#include "tst_tr40ProjectConstants.moc"
