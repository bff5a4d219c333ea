/*
 * Exercises the start-up of the application on its process-wide singletons. The builders are first
 * registered with the project, then built one after another, and the models and managers they
 * install are looked up through the static accessors. QtTest runs the slots in the order they are
 * declared, and each one depends on the state left by the one before. Moving a slot or running one
 * alone therefore changes what it finds.
 */
#include "Tarn-40/mains/tr40BuilderTrackerBackend.h"
#include "Tarn-40/mains/tr40BuilderTrackerConfiguration.h"
#include "Tarn-40/mains/tr40BuilderTrackerManagers.h"
#include "Tarn-40/mains/tr40ProjectConstants.h"
#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-40/managers/tr40ManagerTranslator.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerConfiguration.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cLockerSettings.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerConfiguration.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerMenu.h"
#include "Tarn-Common/managers/tr4cManagerPresets.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cManagerSettings.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "common/managers/tcTrackerData.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QtTest>

using namespace Vek;

// Runs the start-up sequence of the application once, in its order, and
// checks what each step leaves behind.
class tst_tr40Builders : public QObject
{
    Q_OBJECT
private slots:
    // Only registers the builders; nothing is built yet, which the first test relies on.
    void initTestCase()
    {
        // The constants' folders are standard paths.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        // Must be set before anything is built, because the sessions path checked later is derived
        // from this folder.
        qputenv(tr40ProjectConstants::DataDirectoryVariable, m_data.path().toUtf8());
        tr4cTrackerProject* project = tr4cTrackerProject::instance();
        // The project receives addresses of members of this test object, so they stay valid
        // through all the tests.
        project->setBuilderBackend(&m_backend);
        project->setBuilderConfiguration(&m_configuration);
        project->setBuilderData(&m_dataBuilder);
        project->setBuilderManagers(&m_managers);
        project->setBuilderRuntime(&m_runtime);
        project->setProjectConstants(&m_constants);
    }

    // The baseline for the next test: a model found there must come from the builders. It has to
    // stay ahead of any slot that builds something.
    void nothingIsInstalledBeforeTheBuilders()
    {
        QVERIFY(!tr4cLockerBackend::model());
        QVERIFY(!tr4cLockerConfiguration::model());
        QVERIFY(!tr4cLockerRuntime::model());
        QVERIFY(!tr4cLockerSettings::model());
        QVERIFY(!tcTrackerData::instance()->find(QStringLiteral("Session"), QStringLiteral("Tarn40Session")));
    }

    void buildersInstallTheModels()
    {
        tr4cTrackerProject* project = tr4cTrackerProject::instance();
        project->builderData()->build();
        project->builderBackend()->build();
        project->builderConfiguration()->build();
        // The settings builder is the odd one out: it is reached through the project constants and
        // was not registered in initTestCase().
        project->projectConstants()->builderSettings()->build();
        project->builderRuntime()->build();

        QVERIFY(tcTrackerData::instance()->find(QStringLiteral("Locale"), QStringLiteral("Tarn40Settings")));
        // The four lockers exist before the models are examined and last to the end of the
        // function, so every access below happens while they are held.
        tr4cLockerBackend backend;
        tr4cLockerConfiguration configuration;
        tr4cLockerRuntime runtime;
        tr4cLockerSettings settings;
        // The null check comes first, as parent() is called on the same pointer. A model without a
        // parent is not deleted by any QObject tree.
        QVERIFY(tr4cLockerBackend::model() && !tr4cLockerBackend::model()->parent());
        QVERIFY(tr4cLockerConfiguration::model() && !tr4cLockerConfiguration::model()->parent());
        QVERIFY(tr4cLockerRuntime::model() && !tr4cLockerRuntime::model()->parent());
        QVERIFY(tr4cLockerSettings::model() && !tr4cLockerSettings::model()->parent());
        // Shows that the environment variable reached the configuration: the sessions folder lies
        // inside the temporary folder.
        QCOMPARE(tr4cLockerConfiguration::model()->paths()->sessions(), m_data.path() + QStringLiteral("/Sessions"));
    }

    // Runs on top of the models installed by the previous test, the same order as at start-up.
    void managersBuilderRegistersTheManagers()
    {
        tr4cTrackerProject::instance()->builderManagers()->build();
        const tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        // Collected as plain QObject pointers, so that thirteen different classes can go through
        // one loop. A new manager has to be added here to be covered.
        const QList<QObject*> created = {
                managers->managerCommunicator(),        managers->managerProtocolUdp(),
                managers->managerConfiguration(),       managers->managerFirmware(),
                managers->managerFirmwareProtocolTcp(), managers->managerFirmwareProtocolUdp(),
                managers->managerMenu(),                managers->managerPresets(),
                managers->managerProtocolTcp(),         managers->managerSession(),
                managers->managerSettings(),            managers->managerStyle(),
                managers->managerTranslator(),
        };
        for (QObject* manager : created) {
            // Ends the test on a null pointer before the next line can use it.
            QVERIFY(manager);
            // As children of the application object the managers are deleted together with it.
            QCOMPARE(manager->parent(), QCoreApplication::instance());
        }
        // The accessor may return a derived class, so the check asks for the base by its full
        // name, namespace included.
        QVERIFY(managers->managerStyle()->inherits("Vek::tr4cManagerStyle"));
        QVERIFY(!managers->managerSession()->isLoading());
        // The translator offers the four translated locales.
        QCOMPARE(managers->managerTranslator()->locales().size(), 4);
    }

    // The data folder lies where the variable points; nothing called "D:"
    // appears in the working directory or beside the program.
    void noDriveFolderAppears()
    {
        // Meaningful only after the builders have run, since they are what could have created such
        // a folder; hence its place at the end.
        QVERIFY(!QDir::current().exists(QStringLiteral("D:")));
        QVERIFY(!QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("D:")));
    }

private:
    // Declared first and so destroyed last: the folder is still there while the builders and
    // constants below are being destroyed, and is then removed from disk.
    QTemporaryDir m_data;
    tr40ProjectConstants m_constants;
    tr40BuilderTrackerBackend m_backend;
    tr40BuilderTrackerConfiguration m_configuration;
    tr40BuilderTrackerManagers m_managers;
    tr4cBuilderTrackerData m_dataBuilder;
    tr4cBuilderTrackerRuntime m_runtime;
};

// The QCoreApplication created here is the parent that the managers are expected to have.
QTEST_GUILESS_MAIN(tst_tr40Builders)
#include "tst_tr40Builders.moc"
