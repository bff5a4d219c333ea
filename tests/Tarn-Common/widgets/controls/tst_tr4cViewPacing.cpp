#include "Tarn-Common/widgets/controls/tr4cViewPacing.h"

#include "tests/Tarn-Common/widgets/support/tr4cSimulatorFixture.h"
#include "tests/common/support/tcTestEventProbe.h"
#include "tests/vekTestWait.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace Vek;

namespace {

// The user's input as a test gives it.
enum class Input { MousePress, MouseRelease, MouseMove, KeyPress, KeyRelease, Wheel };

QEvent::Type eventType(Input eInput)
{
    switch (eInput) {
    case Input::MousePress: return QEvent::MouseButtonPress;
    case Input::MouseRelease: return QEvent::MouseButtonRelease;
    case Input::MouseMove: return QEvent::MouseMove;
    case Input::KeyPress: return QEvent::KeyPress;
    case Input::KeyRelease: return QEvent::KeyRelease;
    case Input::Wheel: return QEvent::Wheel;
    }
    return QEvent::None;
}

void give(QWidget* pTarget, Input eInput)
{
    const QPoint at(5, 5);
    switch (eInput) {
    case Input::MousePress:
        QTest::mousePress(pTarget, Qt::LeftButton, Qt::NoModifier, at);
        break;
    case Input::MouseRelease:
        QTest::mouseRelease(pTarget, Qt::LeftButton, Qt::NoModifier, at);
        break;
    case Input::MouseMove: {
        // QTest moves the cursor instead, which an offscreen screen may not pass on.
        QMouseEvent move(QEvent::MouseMove, at, pTarget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &move);
        break;
    }
    case Input::KeyPress:
        QTest::keyPress(pTarget, Qt::Key_A);
        break;
    case Input::KeyRelease:
        QTest::keyRelease(pTarget, Qt::Key_A);
        break;
    case Input::Wheel: {
        QWheelEvent wheel(at, pTarget->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(pTarget, &wheel);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(tr4cViewPacing::Refresh)

// The one owner of when views refresh and paint: its watcher of the user's
// input, the refreshes it holds for later, and the frame interval it gives
// the paced windows.
class tst_tr4cViewPacing : public QObject
{
    Q_OBJECT

    // A sender with a signal and a receiver with a slot, as the wiring's.
    QObject m_sender;
    QAction m_receiver;

    // A small window whose paints the pacing holds, on screen.
    static bool showPaced(QWidget& rWindow)
    {
        rWindow.resize(40, 40);
        tr4cViewPacing::pacePaints(&rWindow);
        rWindow.show();
        return QTest::qWaitForWindowExposed(&rWindow);
    }

    // An earlier input of the user no longer counts.
    static bool userIdle() { return QTest::qWaitFor([] { return !tr4cViewPacing::isInteracting(); }, 5000); }

    QTemporaryDir m_data;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        installTestConstants(m_data.path());
    }

    void cleanup()
    {
        tr4cViewPacing::deliverWaiting();
        tr4cViewPacing::instance()->slotQueueLength(0);
        m_sender.disconnect();
        qDeleteAll(m_sender.children());
    }

    // Within the signal, or once the event loop is back and once for a
    // burst; nothing for a signal or slot that does not exist.
    void connectsByRefreshMode_data()
    {
        QTest::addColumn<tr4cViewPacing::Refresh>("refresh");
        QTest::addColumn<int>("withinTheSignals");
        QTest::newRow("at once") << tr4cViewPacing::Refresh::AtOnce << 3;
        QTest::newRow("later") << tr4cViewPacing::Refresh::Later << 0;
    }
    void connectsByRefreshMode()
    {
        QFETCH(tr4cViewPacing::Refresh, refresh);
        QFETCH(int, withinTheSignals);
        QSignalSpy triggered(&m_receiver, &QAction::triggered);
        QVERIFY(!tr4cViewPacing::connect(&m_sender, SIGNAL(noSuch()), &m_receiver, SLOT(trigger()), refresh));
        QVERIFY(!tr4cViewPacing::connect(&m_sender, SIGNAL(objectNameChanged(QString)), &m_receiver, SLOT(noSuch()),
                                         refresh));
        QVERIFY(tr4cViewPacing::connect(&m_sender, SIGNAL(objectNameChanged(QString)), &m_receiver, SLOT(trigger()),
                                        refresh));
        for (const char* name : {"a", "b", "c"})
            m_sender.setObjectName(QString::fromLatin1(name));
        QCOMPARE(triggered.count(), withinTheSignals);
        VEK_TRY_COMPARE(triggered.count(), qMax(1, withinTheSignals));
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), qMax(1, withinTheSignals));
    }

    // One watcher sees the user's input: every input runs the waiting
    // refreshes before it reaches its widget; a press, a key or the wheel
    // also marks the user at work, a move or a release does not.
    void inputWatcher_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<bool>("deliversFirst");
        QTest::addColumn<bool>("interacting");
        QTest::newRow("mouse press") << Input::MousePress << true << true;
        QTest::newRow("mouse move") << Input::MouseMove << true << false;
        QTest::newRow("mouse release") << Input::MouseRelease << false << false;
        QTest::newRow("key press") << Input::KeyPress << true << true;
        QTest::newRow("key release") << Input::KeyRelease << false << false;
        QTest::newRow("wheel") << Input::Wheel << true << true;
    }
    void inputWatcher()
    {
        QFETCH(Input, input);
        QFETCH(bool, deliversFirst);
        QFETCH(bool, interacting);
        QSignalSpy triggered(&m_receiver, &QAction::triggered);
        QVERIFY(tr4cViewPacing::connect(&m_sender, SIGNAL(objectNameChanged(QString)), &m_receiver, SLOT(trigger()),
                                        tr4cViewPacing::Refresh::Later));
        QWidget target;
        target.resize(20, 20);
        // Without it, Qt hands a move without buttons to nobody.
        target.setMouseTracking(true);
        int refreshesAtInput = -1;
        tcTestEventProbe probe(eventType(input), [&] { refreshesAtInput = triggered.count(); });
        target.installEventFilter(&probe);
        QVERIFY(userIdle());

        m_sender.setObjectName(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(tr4cViewPacing::waitingCount(), 1);
        give(&target, input);
        QCOMPARE(refreshesAtInput, deliversFirst ? 1 : 0);
        QCOMPARE(tr4cViewPacing::waitingCount(), deliversFirst ? 0 : 1);
        QCOMPARE(tr4cViewPacing::isInteracting(), interacting);
        // The refresh comes once, whichever ran it.
        VEK_TRY_COMPARE(triggered.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), 1);
        QVERIFY(userIdle());
    }

    // The frame interval of a paced window from the telegrams the engine
    // reports waiting, one after the other, and the user's input.
    void paintPace_data()
    {
        QTest::addColumn<QList<int>>("queue");
        QTest::addColumn<bool>("userAtWork");
        QTest::addColumn<bool>("backlog");
        const int over = tr4cViewPacing::BacklogTelegrams + 1;
        QTest::newRow("nothing waits") << QList<int>{0} << false << false;
        QTest::newRow("a few wait") << QList<int>{3} << false << false;
        QTest::newRow("as many as the backlog's bound") << QList<int>{tr4cViewPacing::BacklogTelegrams} << false
                                                       << false;
        QTest::newRow("more than the bound") << QList<int>{over} << false << true;
        QTest::newRow("down to a few: still a backlog") << QList<int>{over, 3} << false << true;
        QTest::newRow("none left: over") << QList<int>{over, 3, 0} << false << false;
        QTest::newRow("the user at work keeps the frame pace") << QList<int>{over} << true << true;
    }
    void paintPace()
    {
        QFETCH(QList<int>, queue);
        QFETCH(bool, userAtWork);
        QFETCH(bool, backlog);
        QCOMPARE(tr4cViewPacing::frameInterval(), 16);
        QVERIFY(userIdle());
        tr4cViewPacing* pacing = tr4cViewPacing::instance();
        for (int waiting : queue)
            pacing->slotQueueLength(waiting);
        QWidget target;
        if (userAtWork)
            give(&target, Input::KeyPress);
        QCOMPARE(tr4cViewPacing::isBacklogged(), backlog);
        const int slow = tr4cViewPacing::BacklogFrameInterval;
        QCOMPARE(tr4cViewPacing::currentFrameInterval(), backlog && !userAtWork ? slow : 16);
        // The user's input counts for a while only.
        if (userAtWork)
            VEK_TRY_COMPARE(tr4cViewPacing::currentFrameInterval(), slow);
    }

    // A paced window asks for no paint within a frame of its last one: a
    // burst of changes is painted once, with the last.
    void pacedWindowPaintsABurstOnce()
    {
        struct Restore
        {
            ~Restore() { tr4cViewPacing::setFrameInterval(16); }
        } restore;
        // Long enough that the whole burst falls within one frame.
        tr4cViewPacing::setFrameInterval(400);
        QWidget window;
        QVERIFY(showPaced(window));
        QStringList painted;
        tcTestEventProbe probe(QEvent::Paint, [&] { painted.append(window.objectName()); });
        window.installEventFilter(&probe);
        VEK_TRY_VERIFY(!tr4cViewPacing::isInteracting());
        for (int i = 1; i <= 30; ++i) {
            window.setObjectName(QString::number(i));
            window.update();
            QCoreApplication::processEvents();
        }
        QVERIFY2(painted.size() <= 1, qPrintable(painted.join(QLatin1Char(' '))));
        VEK_TRY_COMPARE(painted.value(painted.size() - 1), QStringLiteral("30"));
        // A second only where the machine stalled a whole frame.
        QVERIFY2(painted.size() <= 2, qPrintable(painted.join(QLatin1Char(' '))));
    }

    // While telegrams pile up, a burst of answers each followed by a turn
    // of the event loop refreshes nothing per answer: the refresh waits
    // for the window's pace, comes once a backlog frame without any input,
    // and once more, after the engine's handler, when nothing waits.
    void backlogRefreshesAtTheWindowsPace()
    {
        QSignalSpy triggered(&m_receiver, &QAction::triggered);
        QVERIFY(tr4cViewPacing::connect(&m_sender, SIGNAL(objectNameChanged(QString)), &m_receiver, SLOT(trigger()),
                                        tr4cViewPacing::Refresh::Later));
        QVERIFY(userIdle());
        tr4cViewPacing* pacing = tr4cViewPacing::instance();
        pacing->slotQueueLength(tr4cViewPacing::BacklogTelegrams + 1);
        for (int answer = 1; answer <= 20; ++answer) {
            m_sender.setObjectName(QString::number(answer));
            QCoreApplication::processEvents();
        }
        // A second only where the machine stalled a whole backlog frame.
        QVERIFY2(triggered.count() <= 1, QByteArray::number(triggered.count()).constData());
        VEK_TRY_VERIFY(triggered.count() >= 1 && tr4cViewPacing::waitingCount() == 0);

        const int paced = triggered.count();
        m_sender.setObjectName(QStringLiteral("last"));
        pacing->slotQueueLength(0);
        QCOMPARE(triggered.count(), paced);
        QCoreApplication::processEvents();
        QCOMPARE(triggered.count(), paced + 1);
        QCOMPARE(tr4cViewPacing::waitingCount(), 0);
    }

    // A paced window's paint in a backlog shows the refreshes waiting for
    // it: they run just before it, not a frame after.
    void backlogPaintShowsTheRefreshesWaiting()
    {
        struct Restore
        {
            ~Restore() { tr4cViewPacing::setFrameInterval(16); }
        } restore;
        QWidget window;
        QVERIFY(showPaced(window));
        QSignalSpy triggered(&m_receiver, &QAction::triggered);
        QVERIFY(tr4cViewPacing::connect(&m_sender, SIGNAL(objectNameChanged(QString)), &m_receiver, SLOT(trigger()),
                                        tr4cViewPacing::Refresh::Later));
        QList<int> refreshesAtPaint;
        tcTestEventProbe probe(QEvent::Paint, [&] { refreshesAtPaint.append(triggered.count()); });
        window.installEventFilter(&probe);
        QVERIFY(userIdle());
        tr4cViewPacing::instance()->slotQueueLength(tr4cViewPacing::BacklogTelegrams + 1);
        // A paint now, so that the next one waits a whole backlog frame.
        window.update();
        VEK_TRY_COMPARE(refreshesAtPaint.size(), 1);
        // Half a frame on, an answer changes the page (a refresh waits) and
        // the status bar (an update waits): the paint that comes, a frame
        // after the last, shows both.
        QTest::qWait(tr4cViewPacing::BacklogFrameInterval / 2);
        m_sender.setObjectName(QStringLiteral("answer"));
        window.update();
        VEK_TRY_COMPARE(refreshesAtPaint.size(), 2);
        QCOMPARE(refreshesAtPaint.last(), 1);
    }

    // A backlog's paint and refresh go into the device's wait, not in
    // front of an answer: while the device answers at once they come once
    // held for the longest hold; once it takes its time, early in a wait.
    void backlogWorkWaitsForTheDevice()
    {
        QWidget window;
        QVERIFY(showPaced(window));
        QVERIFY(tr4cViewPacing::connect(&m_sender, SIGNAL(objectNameChanged(QString)), &m_receiver, SLOT(trigger()),
                                        tr4cViewPacing::Refresh::Later));
        QVERIFY(userIdle());
        tr4cViewPacing* pacing = tr4cViewPacing::instance();
        const int over = tr4cViewPacing::BacklogTelegrams + 1;

        // Since the last request the engine sent and the times between the
        // last three, since the last paint, and since the first change
        // after the last refresh; the pacing's clocks start just before.
        QElapsedTimer sinceRequest;
        QList<qint64> intervals;
        QElapsedTimer sincePaint;
        QElapsedTimer sinceRefresh;
        QStringList untimely;
        // The pacing decides a moment before the paint.
        const qint64 slack = 3;
        const auto check = [&](const char* pWhat, qint64 iHeld) {
            if (!tr4cViewPacing::isBacklogged() || iHeld + slack >= tr4cViewPacing::BacklogLongestHold)
                return;
            const qint64 quiet = sinceRequest.elapsed();
            const qint64 usual = intervals.size() == 3 ? *std::min_element(intervals.begin(), intervals.end()) : 0;
            if (usual + slack >= tr4cViewPacing::DeviceWaitGap &&
                (quiet <= usual / 2 + slack || quiet + slack >= usual))
                return;
            untimely.append(QStringLiteral("%1 %2 ms after a request (usual %3 ms), held %4 ms")
                                .arg(pWhat).arg(quiet).arg(usual).arg(iHeld));
        };
        int paints = 0;
        tcTestEventProbe probe(QEvent::Paint, [&] {
            if (paints++ > 0)
                check("paint", sincePaint.elapsed());
            sincePaint.start();
        });
        window.installEventFilter(&probe);
        // A refresh comes on its own or just before a paint.
        int refreshes = 0;
        QObject::connect(&m_receiver, &QAction::triggered, [&] {
            ++refreshes;
            check("refresh", qMax(sinceRefresh.elapsed(), sincePaint.elapsed()));
            sinceRefresh.invalidate();
        });

        // The engine sends a request each time the device has answered the
        // one before; each answer changes the window.
        int answer = 0;
        const auto answers = [&](int iDeviceWait, int iFor) {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < iFor) {
                if (sinceRequest.isValid()) {
                    intervals.append(sinceRequest.elapsed());
                    if (intervals.size() > 3)
                        intervals.removeFirst();
                }
                pacing->slotQueueLength(over + answer % 2);
                sinceRequest.start();
                if (!sinceRefresh.isValid())
                    sinceRefresh.start();
                m_sender.setObjectName(QString::number(++answer));
                window.update();
                QTest::qWait(iDeviceWait);
            }
        };
        // The backlog's first paint starts the clocks.
        pacing->slotQueueLength(over);
        window.update();
        VEK_TRY_COMPARE(paints, 1);
        answers(1, 2 * tr4cViewPacing::BacklogLongestHold);
        // The longest hold shows the progress all the same.
        QVERIFY2(paints >= 2 && refreshes >= 1, qPrintable(QStringLiteral("%1 paints, %2 refreshes").arg(paints).arg(refreshes)));
        const int paintsOfTheFastDevice = paints;
        answers(3 * tr4cViewPacing::DeviceWaitGap, 3 * tr4cViewPacing::BacklogLongestHold);
        QVERIFY2(untimely.isEmpty(), qPrintable(untimely.join(QStringLiteral("; "))));
        // A slow device's waits take the window's frame pace.
        QVERIFY2(paints - paintsOfTheFastDevice >= 3, QByteArray::number(paints - paintsOfTheFastDevice).constData());
    }

    // A paint held for a backlog's pace comes at once when the user sets to
    // work, and once the backlog's last requests have settled (so that it
    // shows their answers), not when the hold is over.
    void heldPaintComesWhenThePaceQuickens_data()
    {
        QTest::addColumn<bool>("userSetsToWork");
        QTest::newRow("the last requests settled") << false;
        QTest::newRow("a key pressed") << true;
    }
    void heldPaintComesWhenThePaceQuickens()
    {
        QFETCH(bool, userSetsToWork);
        QWidget window;
        QVERIFY(showPaced(window));
        int paints = 0;
        tcTestEventProbe probe(QEvent::Paint, [&paints] { ++paints; });
        window.installEventFilter(&probe);
        QVERIFY(userIdle());
        tr4cViewPacing* pacing = tr4cViewPacing::instance();
        pacing->slotQueueLength(tr4cViewPacing::BacklogTelegrams + 1);
        window.update();
        VEK_TRY_COMPARE(paints, 1);
        // Right after a paint, with a request just sent: the next one
        // waits, also once the window's usual frame is over.
        pacing->slotQueueLength(tr4cViewPacing::BacklogTelegrams + 2);
        window.update();
        QTest::qWait(2 * tr4cViewPacing::frameInterval());
        const auto turns = [] {
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
        };
        turns();
        QCOMPARE(paints, 1);
        if (userSetsToWork) {
            give(&window, Input::KeyPress);
            turns();
            QCOMPARE(paints, 2);
            return;
        }
        QElapsedTimer settling;
        settling.start();
        pacing->slotQueueLength(0);
        turns();
        pacing->slotQueueLength(1);
        pacing->slotQueueLength(0);
        turns();
        // Unless the machine stalled for as long.
        if (settling.elapsed() < tr4cViewPacing::DeviceWaitGap)
            QCOMPARE(paints, 1);
        QTest::qWait(3 * tr4cViewPacing::DeviceWaitGap);
        turns();
        QCOMPARE(paints, 2);
    }

    // At the simulated device: of a read-back's answers, the twelve of the
    // first track's frames reach a page's refresh once a backlog frame and
    // once at the end, and the last refresh comes after the last of them.
    void readBackRefreshesAtTheWindowsPace()
    {
        tr4cSimulatorFixture fixture;
        QVERIFY(fixture.startDevice());
        fixture.device().setLatency(20);
        QVERIFY(fixture.connect());
        // As the application wires it.
        QObject::connect(fixture.client(), &tr4cManagerProtocolTcp::signalQueueLength, tr4cViewPacing::instance(),
                         &tr4cViewPacing::slotQueueLength);
        QAction receiver;
        QElapsedTimer clock;
        clock.start();
        int commits = 0;
        int commitsAtLastRefresh = -1;
        QObject::connect(fixture.runtime(), &tr4cModelRuntime::signalNotifyAnimation0, &receiver,
                         [&commits] { ++commits; });
        QSignalSpy triggered(&receiver, &QAction::triggered);
        QObject::connect(&receiver, &QAction::triggered, [&] { commitsAtLastRefresh = commits; });
        QVERIFY(tr4cViewPacing::connect(fixture.runtime(), SIGNAL(signalNotifyAnimation0()), &receiver,
                                        SLOT(trigger()), tr4cViewPacing::Refresh::Later));
        QVERIFY(fixture.waitForReadBack());
        VEK_TRY_COMPARE(tr4cViewPacing::waitingCount(), 0);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(commits, 12);
        QCOMPARE(commitsAtLastRefresh, commits);
        const qint64 bound = 2 + elapsed / tr4cViewPacing::BacklogFrameInterval;
        QVERIFY2(triggered.count() <= bound,
                 qPrintable(QStringLiteral("%1 refreshes in %2 ms").arg(triggered.count()).arg(elapsed)));
    }

    // When a widget painted at its own interval may paint again.
    void paintWait()
    {
        QElapsedTimer never;
        QCOMPARE(tr4cViewPacing::paintWait(never, 33), 0);
        QElapsedTimer now;
        now.start();
        const int wait = tr4cViewPacing::paintWait(now, 60000);
        QVERIFY2(wait > 0 && wait <= 60000, QByteArray::number(wait).constData());
        QCOMPARE(tr4cViewPacing::paintWait(now, 0), 0);
    }
};

QTEST_MAIN(tst_tr4cViewPacing)
#include "tst_tr4cViewPacing.moc"
