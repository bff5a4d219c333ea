/*
 * Compares the constants with literal names, runs the settings builder, assigns one settings model
 * to another and stores pointers in the registries to read them back. The getters that end the
 * process when nothing is registered run in child processes, started once in initTestCase and read
 * one per data row. The registries are shared by all tests of the process, so a test that
 * registers a local or deleted object has to take it out again.
 */
#include "Link/Link-Common/mains/wlProjectConstants.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/managers/klTrackerNetwork.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/managers/klTrackerRuntime.h"
#include "Link/Link-Common/managers/klTrackerSettings.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "common/observers/tcObserverDataSignal.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace Vek;

// The device manager's constants, registries and settings builder.
class tst_klProjectConstants : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Moves the standard locations to test folders, away from the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        // The application name is part of DataLocation, on which the settings path row depends.
        QCoreApplication::setApplicationName(QStringLiteral("WnLink"));
        // The getters' children run side by side; each row reads its own.
        for (const auto& getter : getters()) {
            // The test object is the parent and deletes the process.
            auto* child = new QProcess(this);
            // start() does not wait, so the children overlap and the rows wait little more than
            // the slowest one takes. TRACKER_CHILD has to be a string literal set by the build.
            child->start(QStringLiteral(TRACKER_CHILD), {getter.first});
            m_children.insert(getter.first, child);
        }
    }

    // The constants are read while the rows are made, so the local object may go before the first
    // row runs.
    void constants_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const wlProjectConstants constants;
        QTest::newRow("application name") << constants.applicationName() << "WnLink";
        QTest::newRow("display name") << constants.displayName() << "Wn-Link";
        QTest::newRow("product name") << constants.productName() << "Wn Link";
        QTest::newRow("plug-in folder") << constants.pluginFolderName() << "WnLinkPlugins";
        QTest::newRow("configuration scope") << constants.configurationScope() << "WnLinkConfiguration";
        QTest::newRow("configuration file") << constants.configurationFileName() << "wnlink.configuration";
        QTest::newRow("application folder") << constants.applicationFolder() << QCoreApplication::applicationDirPath();
        QTest::newRow("settings scope") << constants.settingsScope() << "WnLinkSettings";
        QTest::newRow("settings file") << constants.settingsFileName() << "wnlink.settings";
        // Folder and file name are joined here with one slash, so a folder that ended in a slash
        // would fail.
        QTest::newRow("settings path")
                << constants.settingsFolder() + QLatin1Char('/') + constants.settingsFileName()
                << QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QStringLiteral("/wnlink.settings");
    }
    void constants()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // The settings builder lives in the constants and replaces the model it
    // finds; the first model stays allocated for whoever holds it.
    void settingsBuilderRunTwice()
    {
        wlProjectConstants constants;
        klBuilderTrackerSettings* builder = constants.builderSettings();
        // Asking again must give the same builder, not a new one.
        QCOMPARE(builder, constants.builderSettings());
        QVERIFY(builder);
        builder->build();
        klModelSettings* first = klTrackerSettings::instance()->model();
        QVERIFY(first);
        // Without a parent nothing else deletes the model, so this test does it at its end.
        QVERIFY(!first->parent());
        builder->build();
        klModelSettings* second = klTrackerSettings::instance()->model();
        // The addresses can be compared because the first model is still allocated; a freed one
        // could have its address used again.
        QVERIFY(second && second != first);
        {
            // The block ends the lock before the registry is changed and the models are deleted
            // below.
            klLockerSettings locker;
            QCOMPARE(klLockerSettings::model(), second);
            QCOMPARE(second->locale()->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
        }
        QPointer<klModelSettings> kept(first);
        QVERIFY(kept);
        QCOMPARE(kept->locale()->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
        // Cleared before the deletes, so that the registry does not keep a pointer to a deleted
        // model for later tests.
        klTrackerSettings::instance()->setModel(nullptr);
        delete first;
        delete second;
    }

    void settingsAssignCommitsTheLocale()
    {
        klModelSettings target;
        klModelSettings source;
        // The locale is edited on a copy and then put into the source's tree, so only the source
        // differs from the default before assign().
        klDataSettingsLocale edited(*source.locale());
        edited.setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        source.root()->setChild(edited);
        // The commit replaces the item, which the root's observers hear of.
        tcObserverDataSignal observer({QStringLiteral("Locale")}, nullptr);
        // Only the target is observed, so the edit of the source does not count.
        target.root()->addObserver(&observer);
        QSignalSpy spy(&observer, &tcObserverDataSignal::signalNotify);
        target.assign(source);
        // One assign must notify once, even though the whole item is replaced.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(target.locale()->locale(), QLocale(QLocale::Polish, QLocale::Poland));
        // assign() copies: the source keeps its locale.
        QCOMPARE(source.locale()->locale(), QLocale(QLocale::Polish, QLocale::Poland));
        // The new item takes the place of the old one and is not added beside it.
        QCOMPARE(target.root()->children(QStringLiteral("Locale")).size(), 1);
    }

    void instancesAreTheSame()
    {
        QCOMPARE(klTrackerProject::instance(), klTrackerProject::instance());
        QCOMPARE(klTrackerManagers::instance(), klTrackerManagers::instance());
        QCOMPARE(klTrackerRuntime::instance(), klTrackerRuntime::instance());
        QCOMPARE(klTrackerSettings::instance(), klTrackerSettings::instance());
        QCOMPARE(klTrackerNetwork::instance(), klTrackerNetwork::instance());
        // Nothing in this test program gives these two registries a model, so they must bring
        // their own.
        QVERIFY(klTrackerRuntime::instance()->model());
        QVERIFY(klTrackerNetwork::instance()->model());
    }

    void projectRegistryKeepsWhatItIsGiven()
    {
        klTrackerProject* project = klTrackerProject::instance();
        // This getter may return null, unlike builderManagers() and projectConstants(), which end
        // the process when nothing is set. So only this one can be asked here before the setters
        // run.
        QVERIFY(!project->builderData());
        // The addresses of these bytes take the place of real builders. They are only compared, so
        // the registry must store them without using what they point to.
        static char tokens[2];
        wlProjectConstants constants;
        project->setBuilderData(reinterpret_cast<klBuilderTrackerData*>(&tokens[0]));
        project->setBuilderManagers(reinterpret_cast<klBuilderTrackerManagers*>(&tokens[1]));
        project->setProjectConstants(&constants);
        QCOMPARE(static_cast<void*>(project->builderData()), &tokens[0]);
        QCOMPARE(static_cast<void*>(project->builderManagers()), &tokens[1]);
        QCOMPARE(project->projectConstants(), &constants);
        project->setBuilderData(nullptr);
        project->setBuilderManagers(nullptr);
        // The constants are a local object; the registry must let go of them before the test
        // returns.
        project->setProjectConstants(nullptr);
    }

    void everyManagerHasItsOwnSlot()
    {
        klTrackerManagers* managers = klTrackerManagers::instance();
        // Six different addresses, one for each slot, so that a getter reading another manager's
        // slot is noticed.
        static char tokens[6];
        managers->setManagerMenu(reinterpret_cast<klManagerMenu*>(&tokens[0]));
        managers->setManagerNetwork(reinterpret_cast<klManagerNetwork*>(&tokens[1]));
        managers->setManagerProcessControl(reinterpret_cast<klManagerProcessControl*>(&tokens[2]));
        managers->setManagerSettings(reinterpret_cast<klManagerSettings*>(&tokens[3]));
        managers->setManagerStyle(reinterpret_cast<klManagerStyle*>(&tokens[4]));
        managers->setManagerTranslator(reinterpret_cast<klManagerTranslator*>(&tokens[5]));
        // Reading starts only after all six are set, so a setter that overwrote an earlier slot
        // shows too.
        QCOMPARE(static_cast<void*>(managers->managerMenu()), &tokens[0]);
        QCOMPARE(static_cast<void*>(managers->managerNetwork()), &tokens[1]);
        QCOMPARE(static_cast<void*>(managers->managerProcessControl()), &tokens[2]);
        QCOMPARE(static_cast<void*>(managers->managerSettings()), &tokens[3]);
        QCOMPARE(static_cast<void*>(managers->managerStyle()), &tokens[4]);
        QCOMPARE(static_cast<void*>(managers->managerTranslator()), &tokens[5]);
    }

    // Asking for what was never registered ends the process with the
    // allocation message before the caller can use a null pointer.
    void uncheckedGetterEndsTheProcess_data()
    {
        QTest::addColumn<QString>("getter");
        // The registry's class name, which the message must contain.
        QTest::addColumn<QString>("owner");
        for (const auto& getter : getters())
            QTest::newRow(qPrintable(getter.first)) << getter.first << getter.second;
    }
    void uncheckedGetterEndsTheProcess()
    {
        QFETCH(QString, getter);
        QFETCH(QString, owner);
        // The rows and the started children both come from getters(), so the name is always found
        // and the pointer is not null.
        QProcess& child = *m_children.value(getter);
        // Waits up to a minute; a child that could not be started also fails here.
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardError());
        // The process must leave through an ordinary exit, not a crash; only then does the exit
        // code mean anything.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() != 0, qPrintable(output));
        // Also catches a getter name that the child does not know: its exit code 2 passes the
        // check above, but it prints no such message.
        QVERIFY2(output.contains(QStringLiteral("No memory for allocation resources in %1.").arg(owner)),
                 qPrintable(output));
        QVERIFY(output.contains(QStringLiteral("Application will be closed.")));
        // The child prints this only when the getter came back to its caller.
        QVERIFY(!output.contains(QStringLiteral("the getter returned")));
    }

private:
    // Each getter and the registry that owns it.
    static QList<QPair<QString, QString>> getters()
    {
        QList<QPair<QString, QString>> all;
        for (const char* getter : {"managerMenu", "managerNetwork", "managerProcessControl", "managerSettings",
                                   "managerStyle", "managerTranslator"})
            all.append({QString::fromLatin1(getter), QStringLiteral("Vek::klTrackerManagers")});
        // builderData is left out because its getter may return null.
        all.append({QStringLiteral("builderManagers"), QStringLiteral("Vek::klTrackerProject")});
        all.append({QStringLiteral("projectConstants"), QStringLiteral("Vek::klTrackerProject")});
        return all;
    }

    // Filled once in initTestCase, by getter name.
    QHash<QString, QProcess*> m_children;
};

QTEST_GUILESS_MAIN(tst_klProjectConstants)
#include "tst_klProjectConstants.moc"
