/*
 * Checks that tcSingleton creates one object when first calls race, creates a new one after the
 * old is deleted, and keeps a separate object per derived class. Two local classes count their
 * constructions in static counters. Those counters last for the whole run, so each of these
 * classes belongs to one test and starts there at 0.
 */
#include "common/managers/tcTrackerConverter.h"
#include "common/managers/tcTrackerData.h"
#include "common/utils/tcSingleton.h"
#include "common/widgets/managers/tcTrackerGui.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Vek;

namespace {

// Counts constructions; the constructor yields a few times so that racing
// callers really overlap with a creation in progress.
class RacedTracker : public QObject, public tcSingleton<RacedTracker>
{
    Q_OBJECT
public:
    RacedTracker()
    {
        ++created;
        for (int i = 0; i < 100; ++i)
            QThread::yieldCurrentThread();
    }
    // Atomic because constructors would overlap if creation were not guarded, and a plain int
    // could then lose a count and hide the second object.
    static inline std::atomic<int> created{0};
};

class RenewedTracker : public QObject, public tcSingleton<RenewedTracker>
{
    Q_OBJECT
public:
    RenewedTracker() { ++created; }
    static inline int created = 0;
};

} // namespace

class tst_tcSingleton : public QObject
{
    Q_OBJECT
private slots:
    void racingFirstCallsCreateOneObject()
    {
        constexpr int threadCount = 8;
        std::atomic<int> waiting{threadCount};
        // Sized before the threads start, so each thread writes its own element without a lock.
        std::vector<RacedTracker*> seen(threadCount, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            // i is copied because the loop goes on changing it; the references stay valid since
            // all threads are joined in this function.
            threads.emplace_back([&, i] {
                // All threads are running before any of them asks.
                --waiting;
                while (waiting.load() > 0)
                    std::this_thread::yield();
                seen[size_t(i)] = RacedTracker::instance();
            });
        }
        // Joining comes before the checks: a failed QCOMPARE returns from the slot, and destroying
        // a thread that is still joinable ends the program.
        for (std::thread& thread : threads)
            thread.join();

        QCOMPARE(RacedTracker::created.load(), 1);
        QVERIFY(seen.front());
        for (RacedTracker* tracker : seen)
            QCOMPARE(tracker, seen.front());
        QCOMPARE(RacedTracker::instance(), seen.front());
        QCOMPARE(RacedTracker::created.load(), 1);
    }

    void destroyedInstanceIsCreatedAgain()
    {
        RenewedTracker* first = RenewedTracker::instance();
        QVERIFY(first);
        QCOMPARE(RenewedTracker::instance(), first);
        QCOMPARE(RenewedTracker::created, 1);

        // Deleting the object must also clear the stored pointer. The counter going from 1 to 2
        // proves the new creation; addresses would not, as the allocator may reuse the old one.
        delete first;
        RenewedTracker* second = RenewedTracker::instance();
        QVERIFY(second);
        QCOMPARE(RenewedTracker::created, 2);
        QCOMPARE(RenewedTracker::instance(), second);
        QCOMPARE(RenewedTracker::created, 2);
    }

    // Each tracker has its own instance, held in its own statics.
    void trackersAreDistinctAndStable()
    {
        QObject* data = tcTrackerData::instance();
        QObject* converter = tcTrackerConverter::instance();
        QObject* gui = tcTrackerGui::instance();
        QVERIFY(data && converter && gui);
        QVERIFY(data != converter && converter != gui && data != gui);
        QCOMPARE(tcTrackerData::instance(), data);
        QCOMPARE(tcSingleton<tcTrackerConverter>::instance(), converter);
        QCOMPARE(tcTrackerGui::instance(), gui);
        QVERIFY(!data->parent() && !converter->parent() && !gui->parent());
    }
};

QTEST_GUILESS_MAIN(tst_tcSingleton)
#include "tst_tcSingleton.moc"
