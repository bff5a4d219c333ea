/*
 * Checks four locker classes that guard access to the backend, configuration, runtime and settings
 * models. Cases run in declaration order and share the process-wide trackers: the first expects
 * null models, the second installs them, and the edit cases at the end depend on that. The two
 * threading cases run once per locker class through a callable that holds the locker around a
 * body. The edit cases look up a node under the locker, change and commit it after release, then
 * check what listeners and a fresh lookup see.
 */
#include "Tarn-Common/data/tr4cDataBackendCommunicator.h"
#include "Tarn-Common/data/tr4cDataRuntimeFrame.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerConfiguration.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cLockerSettings.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/managers/tr4cTrackerSettings.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/models/tr4cModelSettings.h"
#include "tests/Tarn-Common/support/tr4cTestSupport.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

using namespace Vek;

using LockerScope = std::function<void(const std::function<void()>&)>;
// QTest keeps data columns in QVariant, so the function type must be a registered metatype for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(LockerScope)

namespace {

template <class Locker>
LockerScope scopeOf()
{
    // The locker is built at each call, not when the callable is made, and lives until body
    // returns. Calling a scope inside its own body therefore nests lockers of the same class.
    return [](const std::function<void()>& body) {
        Locker locker;
        body();
    };
}

} // namespace

// The trackers are process-wide: the first case sees them before any model
// is installed, the later ones after init installed all four.
class tst_tr4cLockers : public QObject
{
    Q_OBJECT
private slots:
    // Has to stay the first case: nothing resets the trackers, so an earlier install would make
    // these checks fail.
    void modelsAreNullBeforeTheirBuilders()
    {
        {
            tr4cLockerBackend locker;
            QVERIFY(!tr4cLockerBackend::model());
        }
        {
            tr4cLockerConfiguration locker;
            QVERIFY(!tr4cLockerConfiguration::model());
        }
        {
            tr4cLockerRuntime locker;
            QVERIFY(!tr4cLockerRuntime::model());
        }
        {
            tr4cLockerSettings locker;
            QVERIFY(!tr4cLockerSettings::model());
        }
    }

    void lockersHandOutTheInstalledModels()
    {
        // The edit cases below reuse these models, so running one of them alone leaves it without
        // a model.
        installModels();
        tr4cLockerBackend backend;
        tr4cLockerConfiguration configuration;
        tr4cLockerRuntime runtime;
        tr4cLockerSettings settings;
        QCOMPARE(tr4cLockerBackend::model(), tr4cTrackerBackend::instance()->model());
        QCOMPARE(tr4cLockerConfiguration::model(), tr4cTrackerConfiguration::instance()->model());
        QCOMPARE(tr4cLockerRuntime::model(), tr4cTrackerRuntime::instance()->model());
        QCOMPARE(tr4cLockerSettings::model(), tr4cTrackerSettings::instance()->model());
        QVERIFY(tr4cLockerBackend::model() && tr4cLockerConfiguration::model() && tr4cLockerRuntime::model()
                && tr4cLockerSettings::model());
    }

    void nestedLockersOnOneThread_data() { addLockerRows(); }
    void nestedLockersOnOneThread()
    {
        QFETCH(LockerScope, scope);
        int depth = 0;
        // The assignment sits in the innermost body, so reaching 3 takes three successful
        // acquisitions on this thread. A lock that is not recursive would hang here instead of
        // failing the compare.
        scope([&] { scope([&] { scope([&] { depth = 3; }); }); });
        QCOMPARE(depth, 3);
        // Every level was unlocked again: another thread gets in.
        std::atomic<bool> entered{false};
        QThread* other = QThread::create([&] { scope([&] { entered = true; }); });
        other->start();
        // The time limit turns a locker that is still held into a failed check instead of an
        // endless wait.
        QVERIFY(other->wait(30000));
        delete other;
        QVERIFY(entered);
    }

    void anotherThreadWaitsForTheLocker_data() { addLockerRows(); }
    void anotherThreadWaitsForTheLocker()
    {
        QFETCH(LockerScope, scope);
        QSemaphore starting;
        std::atomic<bool> entered{false};
        // Declared outside the scope because the final join must come after the locker is
        // released; the thread cannot finish before that.
        QThread* other = nullptr;
        scope([&] {
            other = QThread::create([&] {
                starting.release();
                scope([&] { entered = true; });
            });
            other->start();
            // Returns once the thread is running, so the 100 ms that follow measure blocking on
            // the locker and not a slow thread start.
            starting.acquire();
            // While the locker is held the thread cannot get in.
            QVERIFY(!other->wait(100));
            QVERIFY(!entered);
        });
        QVERIFY(other->wait(30000));
        delete other;
        QVERIFY(entered);
    }

    // The edit protocol: look up under the locker, release, set, commit,
    // look up again. A slot that runs inside the commit takes the locker
    // itself and sees the committed values.
    void editProtocolWithListenerThatLocksAgain()
    {
        tr4cModelRuntime* model = tr4cLockerRuntime::model();
        QVERIFY(model);
        double seen = 0;
        // Sender and receiver share this thread, so the slot runs inside commitTrack and has set
        // seen before the commit returns.
        const QMetaObject::Connection connection =
                connect(model, &tr4cModelRuntime::signalNotifyFrame1, this, [&] {
                    tr4cDataRuntimeFrame* frame = nullptr;
                    {
                        tr4cLockerRuntime locker;
                        frame = tr4cLockerRuntime::model()->frame(1, 3);
                    }
                    seen = frame->x();
                });

        // The rounds write 0.25, 0.5 and 0.75; as each value differs, a missed notification would
        // leave the previous one in seen and fail.
        for (int round = 1; round <= 3; ++round) {
            tr4cDataRuntimeFrame* frame = nullptr;
            {
                tr4cLockerRuntime locker;
                frame = tr4cLockerRuntime::model()->frame(1, 3);
            }
            QVERIFY(frame);
            frame->setX(0.25 * round);
            model->commitTrack(1, 3, *frame);
            QCOMPARE(seen, 0.25 * round);
        }
        // The slot captures the local seen by reference and the model outlives this case, so the
        // connection must not remain.
        disconnect(connection);
    }

    void editProtocolOnTheBackend()
    {
        tr4cDataBackendCommunicator* communicator = nullptr;
        {
            tr4cLockerBackend locker;
            communicator = tr4cLockerBackend::model()->communicator();
        }
        QSignalSpy spy(tr4cLockerBackend::model(), &tr4cModelBackend::signalNotifyCommunicator);
        communicator->setConnected(true);
        // Setting a value on the node notifies nobody; the commit below raises the count to 1.
        QCOMPARE(spy.count(), 0);
        tr4cLockerBackend::model()->commit(*communicator);
        QCOMPARE(spy.count(), 1);
        {
            tr4cLockerBackend locker;
            communicator = tr4cLockerBackend::model()->communicator();
        }
        QVERIFY(communicator->connected());
    }

private:
    static void addLockerRows()
    {
        // The column name must match the variable name that QFETCH uses in both threading cases.
        QTest::addColumn<LockerScope>("scope");
        QTest::newRow("backend") << scopeOf<tr4cLockerBackend>();
        QTest::newRow("configuration") << scopeOf<tr4cLockerConfiguration>();
        QTest::newRow("runtime") << scopeOf<tr4cLockerRuntime>();
        QTest::newRow("settings") << scopeOf<tr4cLockerSettings>();
    }

    void installModels()
    {
        installTestConstants(m_data.path());
        tr4cTrackerBackend::instance()->setModel(new tr4cModelBackend(nullptr));
        tr4cTrackerConfiguration::instance()->setModel(new tr4cModelConfiguration(nullptr));
        tr4cTrackerRuntime::instance()->setModel(new tr4cModelRuntime(nullptr));
        tr4cTrackerSettings::instance()->setModel(new tr4cModelSettings(nullptr));
    }

    QTemporaryDir m_data;
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_tr4cLockers)
#include "tst_tr4cLockers.moc"
