#pragma once

// Waiting for an event in a test: the event loop runs and sleeps until
// something happens, and the condition is checked each time it is about to
// sleep (and every 10 ms, for what changes in other threads or processes).
// Qt's own waits process the pending events and then sleep 10 ms whatever
// arrives meanwhile, so that a conversation with a peer in the same process
// moves one step per 10 ms. Every test source gets this header first; the
// QTRY_* macros keep their meaning and timeouts and wait here.

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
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

// The loop behind every QTRY_* macro: qt_test_i is how long it waited.
#undef QTRY_LOOP_IMPL
#define QTRY_LOOP_IMPL(expr, timeoutValue, step)                                                      \
    int qt_test_i = Vek::vekWaitUntil([&]() { return bool(expr); }, (timeoutValue));               \
    if (qt_test_i < 0)                                                                                 \
        qt_test_i = (timeoutValue);                                                                    \
    Q_UNUSED(step)
