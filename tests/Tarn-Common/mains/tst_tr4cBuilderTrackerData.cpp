/*
 * Builds the tracker data registry once and then queries the shared tcTrackerData instance,
 * checking both what a lookup must find and what it must miss. Positive rows derive element name
 * and expected class from default-constructed items, so a hit must have the right dynamic type as
 * well as the right name. Negative rows expect null for given pairs of scope and name. Both tests
 * depend on the setup having run first, and neither one registers anything itself.
 */
#include "Tarn-Common/data/tr4cDataConfigurationCommunication.h"
#include "Tarn-Common/data/tr4cDataConfigurationFrame.h"
#include "Tarn-Common/data/tr4cDataConfigurationPaths.h"
#include "Tarn-Common/data/tr4cDataConfigurationTrack.h"
#include "Tarn-Common/data/tr4cDataRuntimeAnimation.h"
#include "Tarn-Common/data/tr4cDataRuntimeColor.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/data/tr4cDataRuntimeGpoOutputs.h"
#include "Tarn-Common/data/tr4cDataRuntimeMultiviewer.h"
#include "Tarn-Common/data/tr4cDataRuntimeSession.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalGenlock.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput1.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalInput2.h"
#include "Tarn-Common/data/tr4cDataRuntimeSignalOutputs.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrack.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackComputer.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackInputCapture.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackOutputStream.h"
#include "Tarn-Common/data/tr4cDataRuntimeTrackOverlay.h"
#include "Tarn-Common/data/tr4cDataRuntimeTriggers.h"
#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "common/managers/tcTrackerData.h"
#include "common/models/tcDataConfiguration.h"
#include "common/models/tcDataRuntime.h"
#include "common/models/tcDataSettings.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <typeinfo>

using namespace Vek;

class tst_tr4cBuilderTrackerData : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the other tests, so all rows see the same registry state.
    void initTestCase()
    {
        // The constants go in before the build, pointing at the temporary directory. The builder
        // is a temporary gone by the end of its statement, while the tests query the singleton
        // afterwards, so what it registers has to outlive it.
        installTestConstants(m_data.path());
        tr4cBuilderTrackerData().build();
    }

    void everyPrototypeIsFoundUnderItsScope_data()
    {
        // Values are streamed in column order and their types must match exactly: two QStrings,
        // then a QByteArray.
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("elementName");
        QTest::addColumn<QByteArray>("className");
        const QString configuration = QStringLiteral("Tarn40Configuration");
        const QString session = QStringLiteral("Tarn40Session");
        const QString settings = QStringLiteral("Tarn40Settings");
        // Taking the item by reference keeps its derived type, so typeid reports the concrete
        // class instead of tcData. The scope is part of the row tag, which keeps rows apart when
        // one element name occurs in two scopes.
        const auto add = [](const QString& scope, const tcData& item) {
            QTest::addRow("%s %s", qPrintable(scope), qPrintable(item.name()))
                    << scope << item.name() << QByteArray(typeid(item).name());
        };
        // A new prototype needs its own row here with the scope it is registered under; nothing in
        // this table notices an omission.
        add(configuration, tcDataConfiguration());
        add(session, tcDataRuntime());
        add(configuration, tr4cDataConfigurationCommunication());
        add(configuration, tr4cDataConfigurationFrame());
        add(configuration, tr4cDataConfigurationPaths());
        add(configuration, tr4cDataConfigurationTrack());
        add(session, tr4cDataRuntimeAnimation());
        add(session, tr4cDataRuntimeColor());
        add(session, tr4cDataRuntimeFrame());
        add(session, tr4cDataRuntimeGpoOutputs());
        add(session, tr4cDataRuntimeMultiviewer());
        add(session, tr4cDataRuntimeSession());
        add(session, tr4cDataRuntimeSignalGenlock());
        add(session, tr4cDataRuntimeSignalInput1());
        add(session, tr4cDataRuntimeSignalInput2());
        add(session, tr4cDataRuntimeSignalOutputs());
        add(session, tr4cDataRuntimeTrack());
        add(session, tr4cDataRuntimeTrackComputer());
        add(session, tr4cDataRuntimeTrackInputCapture());
        add(session, tr4cDataRuntimeTrackOutputStream());
        add(session, tr4cDataRuntimeTrackOverlay());
        add(session, tr4cDataRuntimeTriggers());
        add(settings, tcDataSettings());
        add(settings, tr4cDataSettingsLocale());
    }
    void everyPrototypeIsFoundUnderItsScope()
    {
        QFETCH(QString, scope);
        QFETCH(QString, elementName);
        QFETCH(QByteArray, className);
        // find() takes the name first and the scope second, the reverse of the columns. Both are
        // QStrings, so a swap would still compile.
        const tcData* prototype = tcTrackerData::instance()->find(elementName, scope);
        // QVERIFY leaves the function on failure, so the typeid below never dereferences null.
        QVERIFY(prototype);
        QCOMPARE(QByteArray(typeid(*prototype).name()), className);
    }

    void nothingElseIsRegistered_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("elementName");
        // Qt Test stores streamed string literals as QString, which matches the columns.
        QTest::newRow("runtime colour in a configuration") << "Tarn40Configuration" << "Color";
        QTest::newRow("locale in a session") << "Tarn40Session" << "Locale";
        QTest::newRow("backend items are never read") << "Tarn40Session" << "Communicator";
        QTest::newRow("backend root") << "Tarn40Session" << "Backend";
        QTest::newRow("empty scope") << "" << "Frame";
    }
    void nothingElseIsRegistered()
    {
        QFETCH(QString, scope);
        QFETCH(QString, elementName);
        // An empty registry would satisfy this check too, so it only means something alongside the
        // positive test.
        QVERIFY(!tcTrackerData::instance()->find(elementName, scope));
    }

private:
    // Being a member, the directory lasts as long as the test object and is removed with it.
    QTemporaryDir m_data;
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_tr4cBuilderTrackerData)
#include "tst_tr4cBuilderTrackerData.moc"
