/*
 * Checks the settings model through its node tree and its locale: the defaults of a new model, a
 * commit that stays silent, and copying from another model. Each test builds its own models on the
 * stack, so no test depends on another's changes.
 */
#include "Tarn-Common/data/tr4cDataSettingsLocale.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"

#include <QtTest>

using namespace Vek;

class tst_tr4cModelSettings : public QObject
{
    Q_OBJECT
private slots:
    void freshTree()
    {
        tr4cModelSettings model;
        QCOMPARE(model.root()->name(), QStringLiteral("Settings"));
        QCOMPARE(model.root()->value(QStringLiteral("Version")), QVariant(QStringLiteral("1.0")));
        QCOMPARE(childCounts(model.root()), QStringList{"Locale:1"});
        QCOMPARE(model.locale()->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void committingTheLocaleEmitsNothing()
    {
        tr4cModelSettings model;
        tr4cSignalRecorder recorder(&model);
        // Proves the recorder really spies on a signal; otherwise the empty fired() list below
        // would prove nothing.
        QCOMPARE(recorder.names(), QStringList{"signalNotifyLocale"});
        tr4cDataSettingsLocale* locale = model.locale();
        locale->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        model.commit(*locale);
        QCOMPARE(model.locale()->locale(), QLocale(QLocale::Polish, QLocale::Poland));
        QVERIFY(recorder.fired().isEmpty());
    }

    void copyFromTakesOverTheLocale()
    {
        tr4cModelSettings model;
        tr4cModelSettings other;
        other.locale()->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        model.copyFrom(other);
        QCOMPARE(model.locale()->locale(), QLocale(QLocale::Japanese, QLocale::Japan));
        // Still one node: the copy must not add a second Locale beside the first.
        QCOMPARE(childCounts(model.root()), QStringList{"Locale:1"});

        // A settings document without a locale keeps the one in use.
        tr4cModelSettings empty;
        empty.root()->removeChildren(QStringLiteral("Locale"));
        model.copyFrom(empty);
        // Japanese differs from the en_US default, so a fallback to defaults would show here.
        QCOMPARE(model.locale()->locale(), QLocale(QLocale::Japanese, QLocale::Japan));
    }
};

// Runs under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_tr4cModelSettings)
#include "tst_tr4cModelSettings.moc"
