#pragma once

// Waiting for an event in a test: the event loop runs and sleeps until
// something happens, and the condition is checked each time it is about to
// sleep (and every 10 ms, for what changes in other threads or processes).
// Qt's own waits process the pending events and then sleep 10 ms whatever
// arrives meanwhile, so that a conversation with a peer in the same process
// moves one step per 10 ms. VEK_TRY_* below are Qt's QTRY_* waiting here,
// with the same timeouts and failure messages; the suite's tests use them
// (suite/tryMacros fails on a test source using Qt's).

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtTest/qtestcase.h>

#include <functional>

namespace Vek {

// The milliseconds it took until the condition held, or -1 when it still
// does not hold after the timeout.
inline int vekWaitUntil(const std::function<bool()>& rCondition, int iTimeout)
{
    QElapsedTimer clock;
    clock.start();
    if (rCondition())
        return 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (rCondition())
        return int(clock.elapsed());
    if (iTimeout <= 0 || !QCoreApplication::instance())
        return -1;

    QEventLoop loop;
    bool met = false;
    bool checking = false;
    auto check = [&]() {
        if (met || checking)
            return;
        checking = true;
        met = rCondition();
        checking = false;
        if (met)
            loop.quit();
    };
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    poll.start();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(iTimeout);
    QMetaObject::Connection idle;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, check);
    loop.exec();
    QObject::disconnect(idle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!met)
        met = rCondition();
    return met ? int(clock.elapsed()) : -1;
}

// QTest::qWaitFor with the waiting above.
template <typename Condition>
bool vekWaitFor(Condition condition, int iTimeout = 5000)
{
    return vekWaitUntil([&condition]() { return bool(condition()); }, iTimeout) >= 0;
}

} // namespace Vek

// Waits up to timeout for expr; vek_try_waited is how long it waited.
#define VEK_TRY_LOOP(expr, timeout)                                                                    \
    int vek_try_waited = Vek::vekWaitUntil([&]() { return bool(expr); }, (timeout));                  \
    if (vek_try_waited < 0)                                                                            \
        vek_try_waited = (timeout)

// As Qt does: when expr still fails after the timeout, waits twice as long
// again, and fails with the time that would have been enough when it then
// holds.
#define VEK_TRY_TIMEOUT_DEBUG_IMPL(expr, timeout)                                                      \
    if (!(expr)) {                                                                                     \
        VEK_TRY_LOOP((expr), 2 * (timeout));                                                           \
        if (expr) {                                                                                    \
            QString vek_try_message = QString::fromUtf8(                                               \
                "QTestLib: This test case check (\"%1\") failed because the requested timeout (%2 ms) " \
                "was too short, %3 ms would have been sufficient this time.");                         \
            vek_try_message = vek_try_message.arg(QString::fromUtf8(#expr))                            \
                                  .arg(timeout)                                                        \
                                  .arg((timeout) + vek_try_waited);                                    \
            QFAIL(qPrintable(vek_try_message));                                                        \
        }                                                                                              \
    }

#define VEK_TRY_IMPL(expr, timeout)                                                                    \
    const int vek_try_timeout = (timeout);                                                             \
    {                                                                                                  \
        VEK_TRY_LOOP((expr), vek_try_timeout);                                                         \
    }                                                                                                  \
    VEK_TRY_TIMEOUT_DEBUG_IMPL((expr), vek_try_timeout)

#define VEK_TRY_VERIFY_WITH_TIMEOUT(expr, timeout)                                                     \
    do {                                                                                               \
        VEK_TRY_IMPL((expr), timeout);                                                                 \
        QVERIFY(expr);                                                                                 \
    } while (false)

#define VEK_TRY_VERIFY(expr) VEK_TRY_VERIFY_WITH_TIMEOUT((expr), 5000)

#define VEK_TRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout)                                 \
    do {                                                                                               \
        VEK_TRY_IMPL((expr), timeout);                                                                 \
        QVERIFY2(expr, messageExpression);                                                             \
    } while (false)

#define VEK_TRY_VERIFY2(expr, messageExpression) VEK_TRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), 5000)

#define VEK_TRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)                                          \
    do {                                                                                               \
        VEK_TRY_IMPL(((expr) == (expected)), timeout);                                                 \
        QCOMPARE((expr), expected);                                                                    \
    } while (false)

#define VEK_TRY_COMPARE(expr, expected) VEK_TRY_COMPARE_WITH_TIMEOUT((expr), expected, 5000)
