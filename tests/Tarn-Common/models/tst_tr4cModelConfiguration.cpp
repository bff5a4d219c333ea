/*
 * Tests the configuration model: the shape of its tree, the folders it derives from the installed
 * data folder, its frame limits, and the limited effect of copyFrom and commit. The data folder is
 * shared state set by installTestConstants and taken up when a model is built, so it must be set
 * before a test creates one.
 */
#include "Tarn-Common/data/tr4cDataConfigurationCommunication.h"
#include "Tarn-Common/data/tr4cDataConfigurationFrame.h"
#include "Tarn-Common/data/tr4cDataConfigurationPaths.h"
#include "Tarn-Common/data/tr4cDataConfigurationTrack.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Vek;

class tst_tr4cModelConfiguration : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this before each test function and each data row. It also undoes the switch of
    // folder made by copyFromTakesOverOnlyTheCommunication, whose own folder is gone when that
    // test ends.
    void init() { installTestConstants(m_data.path()); }

    void freshTreeHasItsShape()
    {
        tr4cModelConfiguration model;
        QCOMPARE(model.root()->name(), QStringLiteral("Configuration"));
        QCOMPARE(model.root()->value(QStringLiteral("Version")), QVariant(QStringLiteral("1.0")));
        // Communication, Paths and two tracks, then four frames in each track: 12 nodes, without
        // the root.
        QCOMPARE(countNodes(model.root()), 4 + 2 * 4);
        QCOMPARE(childCounts(model.root()), QStringList({"Communication:1", "Paths:1", "Track:2"}));
        QCOMPARE(childCounts(model.track(1)), QStringList({"Frame:4"}));
        QCOMPARE(model.communication()->refresh(), 250);
        QVERIFY(!model.track(2));
        QVERIFY(!model.frame(0, 4));
    }

    void pathsComeFromTheDataFolder()
    {
        tr4cModelConfiguration model;
        const tr4cDataConfigurationPaths* paths = model.paths();
        QCOMPARE(paths->sessions(), m_data.path() + QStringLiteral("/Sessions"));
        QCOMPARE(paths->value(QStringLiteral("Pictures")).toString(), m_data.path() + QStringLiteral("/Pictures"));
        // Media is the data folder itself, not a folder below it.
        QCOMPARE(paths->value(QStringLiteral("Media")).toString(), m_data.path());
        // Deriving the paths creates no folder.
        QVERIFY(QDir(m_data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void frameLimits_data()
    {
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("maximum");
        for (int t = 0; t < 2; ++t) {
            // Frame 0 of each track may be twice as wide and twice as high as the other three.
            QTest::addRow("track %d frame 0", t) << t << 0 << QSize(7680, 4320);
            for (int i = 1; i < 4; ++i)
                QTest::addRow("track %d frame %d", t, i) << t << i << QSize(3840, 2160);
        }
    }
    void frameLimits()
    {
        QFETCH(int, track);
        QFETCH(int, index);
        QFETCH(QSize, maximum);
        tr4cModelConfiguration model;
        QCOMPARE(model.frame(track, index)->maxResolution(), maximum);
        QCOMPARE(model.frame(track, index)->minResolution(), QSize(256, 144));
    }

    void copyFromTakesOverOnlyTheCommunication()
    {
        tr4cModelConfiguration model;
        QTemporaryDir otherData;
        // Switched after model is built and before other is, so the two hold different paths and a
        // copied Paths node would show.
        installTestConstants(otherData.path());
        tr4cModelConfiguration other;
        other.communication()->setRefresh(500);
        other.frame(0, 1)->setMaxResolution(QSize(640, 480));

        model.copyFrom(other);
        QCOMPARE(model.communication()->refresh(), 500);
        QCOMPARE(model.paths()->sessions(), m_data.path() + QStringLiteral("/Sessions"));
        QCOMPARE(model.frame(0, 1)->maxResolution(), QSize(3840, 2160));
        QCOMPARE(childCounts(model.root()), QStringList({"Communication:1", "Paths:1", "Track:2"}));
    }

    void copyFromAModelWithoutCommunicationChangesNothing()
    {
        tr4cModelConfiguration model;
        // Differs from the initial 250, so a reset to the default would be noticed as well.
        model.communication()->setRefresh(1000);
        tr4cModelConfiguration other;
        other.root()->removeChildren(QStringLiteral("Communication"));
        model.copyFrom(other);
        QCOMPARE(model.communication()->refresh(), 1000);
    }

    void commitReplacesTheNode()
    {
        tr4cModelConfiguration model;
        tr4cDataConfigurationPaths* paths = model.paths();
        paths->setSessions(QStringLiteral("/elsewhere"));
        // The item handed over is the model's own node, so the commit must cope with an item that
        // belongs to the tree it changes.
        model.commit(*paths);
        QCOMPARE(model.paths()->sessions(), QStringLiteral("/elsewhere"));
        // A track occurs twice and is never committed as a single node.
        model.commit(*model.track(0));
        QCOMPARE(childCounts(model.root()), QStringList({"Communication:1", "Paths:1", "Track:2"}));
    }

private:
    // Shared by the tests and removed with the test object. pathsComeFromTheDataFolder expects it
    // to be empty, so no test may write into it.
    QTemporaryDir m_data;
};

QTEST_GUILESS_MAIN(tst_tr4cModelConfiguration)
#include "tst_tr4cModelConfiguration.moc"
