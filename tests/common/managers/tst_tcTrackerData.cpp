/*
 * Checks the registry that maps an element name together with a scope to a prototype node. The
 * name is taken from the prototype itself, the scope is passed to registerData(), and find()
 * returns the registered pointer only if both match. Pointers are compared rather than contents,
 * because several prototypes here carry the same name.
 */
#include "common/managers/tcTrackerData.h"
#include "common/models/tcData.h"

#include <QtTest>

using namespace Vek;

// The registry is process-wide, so every case uses element names of its own.
class tst_tcTrackerData : public QObject
{
    Q_OBJECT
private slots:
    void findsByElementNameAndScope_data()
    {
        QTest::addColumn<QString>("elementName");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<bool>("found");
        QTest::newRow("same name and scope") << "Input" << "runtime" << true;
        QTest::newRow("same name, other scope") << "Input" << "configuration" << false;
        // An empty scope is a scope like any other and does not stand for all of them.
        QTest::newRow("same name, empty scope") << "Input" << "" << false;
        QTest::newRow("name differs in case") << "input" << "runtime" << false;
        QTest::newRow("scope differs in case") << "Input" << "Runtime" << false;
        QTest::newRow("unknown name") << "Output" << "runtime" << false;
    }
    void findsByElementNameAndScope()
    {
        QFETCH(QString, elementName);
        QFETCH(QString, scope);
        QFETCH(bool, found);
        tcTrackerData* tracker = tcTrackerData::instance();
        // Only the runtime scope is filled for Input, and each row registers the same pointer
        // again, so the configuration and empty-scope rows have to miss.
        tracker->registerData(&m_input, QStringLiteral("runtime"));
        QCOMPARE(tracker->find(elementName, scope), found ? &m_input : nullptr);
    }

    void sameNameInTwoScopesKeepsBoth()
    {
        tcTrackerData* tracker = tcTrackerData::instance();
        tracker->registerData(&m_frameRuntime, QStringLiteral("runtime"));
        // The second registration has the same name but another scope, so it must add an entry
        // instead of replacing the first.
        tracker->registerData(&m_frameConfiguration, QStringLiteral("configuration"));
        QCOMPARE(tracker->find(QStringLiteral("Frame"), QStringLiteral("runtime")), &m_frameRuntime);
        QCOMPARE(tracker->find(QStringLiteral("Frame"), QStringLiteral("configuration")), &m_frameConfiguration);
    }

    void laterPrototypeReplacesEarlier()
    {
        tcTrackerData* tracker = tcTrackerData::instance();
        tracker->registerData(&m_trackFirst, QStringLiteral("runtime"));
        // Name and scope both equal the earlier ones, so this pointer takes over the entry. As
        // both nodes are called Track, only the address tells which one was found.
        tracker->registerData(&m_trackSecond, QStringLiteral("runtime"));
        QCOMPARE(tracker->find(QStringLiteral("Track"), QStringLiteral("runtime")), &m_trackSecond);
        // The replaced prototype is not owned, so it is left alone.
        QCOMPARE(m_trackFirst.name(), QStringLiteral("Track"));
    }

    void nullPrototypeIsIgnored()
    {
        tcTrackerData* tracker = tcTrackerData::instance();
        tracker->registerData(&m_page, QStringLiteral("settings"));
        // Null is tried in a scope that already holds an entry and in one that holds none. Neither
        // call may disturb Page or leave something to be found under an empty name.
        tracker->registerData(nullptr, QStringLiteral("settings"));
        tracker->registerData(nullptr, QStringLiteral("other"));
        QCOMPARE(tracker->find(QStringLiteral("Page"), QStringLiteral("settings")), &m_page);
        QCOMPARE(tracker->find(QString(), QStringLiteral("settings")), nullptr);
        QCOMPARE(tracker->find(QString(), QStringLiteral("other")), nullptr);
    }

private:
    // Prototypes live as long as the process-wide registry that points to them.
    tcData m_input{QStringLiteral("Input")};
    // Two distinct objects with one name, so that the pointer returned by find() reveals the scope
    // it came from.
    tcData m_frameRuntime{QStringLiteral("Frame")};
    tcData m_frameConfiguration{QStringLiteral("Frame")};
    tcData m_trackFirst{QStringLiteral("Track")};
    tcData m_trackSecond{QStringLiteral("Track")};
    tcData m_page{QStringLiteral("Page")};
};

QTEST_GUILESS_MAIN(tst_tcTrackerData)
#include "tst_tcTrackerData.moc"
