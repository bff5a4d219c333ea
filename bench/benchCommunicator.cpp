// tarn40-bench-communicator: how the communicator and the device client
// keep up with a simulated device. Run by hand, on loopback only, e.g.
//
//   unshare -n sh -c 'ip link set lo up && exec "$0" "$@"' tarn40-bench-communicator
//
// The simulated device runs in the same process on a thread of its own, so
// that the CPU time of the application's thread is the application's alone.
// Figures:
// - read-back: time from "Connected" to the 53rd answer applied to the
//   models, at device latencies of 0, 2 and 10 ms, and the application's
//   own handling time per answer: the whole socket event that completes it
//   (read, trace, parse, models, signals, writing the next telegram);
// - drag storm: 200 frame commits at 100 Hz with 5 ms latency: longest
//   queue, when the device holds the final rectangle and when the queue has
//   drained (after the last commit), telegrams sent, and whether the device
//   ends with the model's rectangles;
// - view drag: a drag through the real track view, one mouse move every
//   10 ms for 2 s with 5 ms latency: longest queue, time from the release
//   to the device holding the final rectangle, telegrams sent;
// - arrow clicks: eight clicks on the up arrow of a frame's X box in the
//   area panel at 400 ms latency: telegrams sent, and when the device holds
//   the last value after the last click, in milliseconds and round trips;
// - lossy device: edits (frames of both tracks, GPOs, the device name)
//   while the device leaves one request in 10 or in 50 unanswered, at 0 and
//   200 ms latency, every lost connection reconnected at once: whether the
//   device ends with every edit, and when (--lossy for this part alone).
// - idle: CPU time of the application's thread per minute of polling, at a
//   device latency of choice.

#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-Common/mains/tr4cProjectConstants.h"
#include "Tarn-Common/mains/tr4cUtilsWiring.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerConfiguration.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/managers/tr4cTrackerRuntime.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/utils/tr4cInterfaceGui.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "Tarn-Common/widgets/controls/tr4cControlPositionSize.h"
#include "Tarn-Common/widgets/controls/tr4cControlTrackViewAnimation.h"
#include "Tarn-Common/widgets/pages/tr4cPanelArea.h"
#include "tools/simulator/simDevice.h"
#include "tools/simulator/simThreadedDevice.h"

#include <QCommandLineParser>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

using namespace Vek;

namespace {

// The device and the application get separate loopback addresses, so each sees the other as a host
// of its own although both run in one process.
const QHostAddress DeviceAddress(QStringLiteral("127.0.0.2"));
const QHostAddress LocalAddress(QStringLiteral("127.0.0.1"));
// The number of answers taken as one complete read-back. readBack() stops its clock at exactly
// this count, so the figure must follow the requests sent after connecting: too small and the
// clock stops early, too large and later polls are counted in or the wait times out.
constexpr int ReadBackAnswers = 53;

// One buffered stream shared by all parts. The parts flush it after their headings and figures, so
// that progress is visible during the long waits.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Supplies the names and directories the library asks for, with every directory inside the folder
// handed in, so that a run leaves nothing in the user's own data.
class BenchConstants : public tr4cProjectConstants
{
public:
    explicit BenchConstants(const QString& rData) : m_data(rData) {}
    QString applicationName() const override { return QStringLiteral("Tarn40"); }
    QString applicationDisplayName() const override { return QStringLiteral("Tarn-40"); }
    QString configurationScope() const override { return QStringLiteral("Tarn40Configuration"); }
    QString configurationFileName() const override { return QStringLiteral("tarn40.configuration"); }
    QString configurationDirectory() const override { return m_data; }
    QString dataDirectory() const override { return m_data; }
    QString dumpInputDirectory() const override { return m_data + QStringLiteral("/DumpInput"); }
    QString settingsScope() const override { return QStringLiteral("Tarn40Settings"); }
    QString settingsFileName() const override { return QStringLiteral("tarn40.settings"); }
    QString settingsDirectory() const override { return m_data; }
    // No settings builder is offered: the bench creates and registers the models it needs itself.
    tr4cBuilderTrackerSettings* builderSettings() override { return nullptr; }

private:
    QString m_data;
};

// The device client, counting the answers it completes.
class BenchClient : public tr40ManagerProtocolTcp
{
public:
    int processAnswer(QByteArray& rBuffer) override
    {
        // The base class does the work and its result is passed on unchanged. Results of -1 and -2
        // are not counted as completed answers. The count rises and the hook runs after the base
        // call has returned, so a time taken in the hook includes what the base class did with the
        // answer.
        const int result = tr40ManagerProtocolTcp::processAnswer(rBuffer);
        if (result != -1 && result != -2) {
            ++m_answers;
            if (m_onAnswer)
                m_onAnswer(m_answers);
        }
        return result;
    }

    // Grows with each completed answer. readBack() sets it to 0 when a connection is made, which
    // lets it recognise the last answer of the read-back by number.
    int m_answers = 0;
    // Nanoseconds per socket event that completed at least one answer, filled by
    // BenchApplication::notify() and emptied by readBack() together with the count.
    std::vector<qint64> m_handling;
    // Called with the running count; may be empty. The lambdas set here refer to locals of a
    // measuring function, so the hook must be replaced or emptied before the event loop runs again
    // after that function has returned.
    std::function<void(int)> m_onAnswer;
};

// Times every socket event of the application's thread as a whole: from
// the notifier's event to the return of everything it caused. An event
// that completed an answer counts as that answer's handling, so the read,
// the trace, the models, the signals and the next write are all in it.
// A widget application, for the track view of the view drag.
class BenchApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* pReceiver, QEvent* pEvent) override
    {
        // Other events, and socket events that arrive inside one already being timed, pass
        // straight through; the time of a nested event then belongs to the outer one and is not
        // entered twice. Before main() sets the client nothing is timed.
        if (pEvent->type() != QEvent::SockAct || m_depth > 0 || !m_client)
            return QApplication::notify(pReceiver, pEvent);
        // Comparing the count before and after tells whether this event completed an answer. An
        // event that completes several still makes a single entry, so there can be fewer entries
        // than answers.
        const int answers = m_client->m_answers;
        QElapsedTimer timer;
        timer.start();
        ++m_depth;
        const bool result = QApplication::notify(pReceiver, pEvent);
        --m_depth;
        if (m_client->m_answers > answers)
            m_client->m_handling.push_back(timer.nsecsElapsed());
        return result;
    }

    // Set by main() once the application side exists; it does not own the client.
    BenchClient* m_client = nullptr;

private:
    int m_depth = 0;
};

// The simulated device, living on its own thread.
class Device : public simThreadedDevice<simDevice>
{
public:
    // Like the other methods here, it hands a lambda to call() and returns a local that the lambda
    // fills by reference. That works only because call() does not return before the lambda has run
    // on the device's thread. The device's state must be reached through call() and not directly.
    bool start()
    {
        bool started = false;
        call([&]() { started = (*this)->start(DeviceAddress); });
        return started;
    }
    void setLatency(int iMilliseconds)
    {
        call([&]() { (*this)->setLatency(iMilliseconds); });
    }
    void clearLog()
    {
        call([&]() { (*this)->clearRequestLog(); });
    }
    void setDropOneIn(int iOneIn)
    {
        call([&]() { (*this)->setDropOneIn(iOneIn); });
    }
    int dropped()
    {
        int count = 0;
        call([&]() { count = (*this)->dropped(); });
        return count;
    }
    int number(const QString& rKey)
    {
        int value = 0;
        call([&]() { value = int((*this)->state().number(rKey)); });
        return value;
    }
    QByteArray text(const QString& rKey)
    {
        QByteArray value;
        call([&]() { value = (*this)->state().text(rKey); });
        return value;
    }
    QList<simRequestLogEntry> log()
    {
        QList<simRequestLogEntry> log;
        call([&]() { log = (*this)->requestLog(); });
        return log;
    }
    // The start or end rectangle that the device holds.
    QRect rectangle(int iTrack, int iFrame, const QString& rWhich)
    {
        // All four edges are read in one call, so the result cannot mix two states of the device.
        // The key joins rWhich and the edge, as in StartLeft. Tracks and frames count from 1 here
        // but from 0 in the model, so the model's frame (0, 0) is (1, 1).
        QRect rectangle;
        call([&]() {
            auto number = [&](const char* pKey) {
                const QString key = rWhich + QLatin1String(pKey);
                return int((*this)->state().number(
                        simDeviceState::frameKey(iTrack, iFrame, key.toLatin1().constData())));
            };
            // Built from two corner points, which QRect counts as inside: left 0 and right 1919
            // give a width of 1920.
            rectangle = QRect(QPoint(number("Left"), number("Top")), QPoint(number("Right"), number("Bottom")));
        });
        return rectangle;
    }
};

// The application side: models, managers and the wiring.
class Application
{
public:
    Application()
    {
        // The wiring call below takes no arguments and finds its objects through the trackers, so
        // the models and managers have to be registered before it. The socket is created after the
        // wiring, so its signals meet connections that already exist.
        tr4cTrackerBackend::instance()->setModel(&m_backend);
        tr4cTrackerRuntime::instance()->setModel(&m_runtime);
        tr4cTrackerConfiguration::instance()->setModel(m_configuration);
        m_udp.setAddress(DeviceAddress);
        m_udp.bind(LocalAddress);
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerCommunicator(&m_communicator);
        managers->setManagerSession(&m_session);
        managers->setManagerProtocolUdp(&m_udp);
        managers->setManagerProtocolTcp(&m_client);
        tr4cUtilsWiring::wireCommunicator();
        m_client.createSocket();
    }

    bool isConnected() const { return m_backend.communicator()->connected(); }

    // The communicator is told that a connection is wanted before the socket starts. True means
    // that the backend's Connected flag has been set, not that the read-back is over; callers that
    // need more wait for it themselves.
    bool connect()
    {
        m_communicator.setConnected(true);
        m_client.connectToHost(DeviceAddress, simDevice::DefaultPort);
        return waitFor([this]() { return isConnected(); }, 5000);
    }
    // Waits until the backend's flag has fallen, so that the next connect() produces a fresh
    // change from unconnected to connected, which readBack() starts its clock on.
    bool disconnect()
    {
        m_communicator.setConnected(false);
        m_client.disconnectFromHost();
        return waitFor([this]() { return !isConnected(); }, 5000);
    }

    // Nothing queued and no edit in flight.
    bool isDrained() const
    {
        // An empty queue is not enough: a telegram that has been sent but not answered has left
        // the queue and is still pending. Polls and reads in flight are left out on purpose, since
        // polling goes on for as long as the connection lasts.
        if (m_client.queueLength() > 0)
            return false;
        for (tr40Telegram::Command command : {tr40Telegram::Command_SetTrackRectangle,
                                              tr40Telegram::Command_SetAnimationStatus,
                                              tr40Telegram::Command_SetTrackSpeed})
            if (m_client.isPending(command))
                return false;
        return true;
    }

    // Runs the event loop for the time, without waking in between.
    static void pause(int iMilliseconds)
    {
        // A local loop ended by one precise timer, so waiting adds a single wake-up. idle()
        // depends on that, as it charges the thread's CPU time to the application.
        QEventLoop loop;
        QTimer::singleShot(iMilliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Tests the predicate first, so a condition that already holds returns at once without running
    // any event. Otherwise events run in slices of about 1 ms, which is also the resolution of
    // times taken when it returns. The predicate is called on this thread and may ask the device.
    // False means that the time ran out.
    static bool waitFor(const std::function<bool()>& rPredicate, int iTimeout)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!rPredicate()) {
            if (elapsed.elapsed() > iTimeout)
                return false;
            QEventLoop loop;
            QTimer::singleShot(1, Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

    // The models are declared ahead of the managers that work on them, so they are destroyed after
    // them.
    tr4cModelBackend m_backend;
    tr4cModelRuntime m_runtime;
    tr4cModelConfiguration* m_configuration = new tr4cModelConfiguration;
    tr4cManagerSession m_session{nullptr};
    tr4cManagerProtocolUdp m_udp;
    BenchClient m_client;
    tr4cManagerCommunicator m_communicator;
};

double percentile(std::vector<double> values, double dFraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(dFraction * double(values.size() - 1) + 0.5));
    return values[index];
}

// CPU time used by the calling thread. A single reading means little: idle() takes the difference
// of two readings made on the same thread.
double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

bool readBack(Device& rDevice, Application& rApplication, int iLatency, int iRuns)
{
    rDevice.setLatency(iLatency);
    std::vector<double> totals;
    std::vector<double> handling;
    for (int run = 0; run < iRuns; ++run) {
        QElapsedTimer clock;
        qint64 connectedAt = -1;
        qint64 appliedAt = -1;
        // The notification can come several times during a connection. The check on connectedAt
        // takes the first one that finds the flag set, starts the clock and empties the counters,
        // so answers from an earlier connection do not count.
        const QMetaObject::Connection edge = QObject::connect(
                &rApplication.m_backend, &tr4cModelBackend::signalNotifyCommunicator, [&]() {
                    if (connectedAt < 0 && rApplication.isConnected()) {
                        clock.start();
                        connectedAt = 0;
                        rApplication.m_client.m_answers = 0;
                        rApplication.m_client.m_handling.clear();
                    }
                });
        // Takes the time inside the answer's own processing, so the 1 ms steps of waitFor() do not
        // enter the figure.
        rApplication.m_client.m_onAnswer = [&](int iAnswers) {
            if (connectedAt == 0 && iAnswers == ReadBackAnswers && appliedAt < 0)
                appliedAt = clock.nsecsElapsed();
        };
        const bool ok = rApplication.connect()
                     && Application::waitFor([&]() { return appliedAt >= 0; }, 30000);
        // Both handlers refer to locals of this run, so they are removed before the run ends,
        // whether it succeeded or not.
        QObject::disconnect(edge);
        rApplication.m_client.m_onAnswer = nullptr;
        if (!ok) {
            out() << "read-back at " << iLatency << " ms latency did not complete\n";
            return false;
        }
        totals.push_back(double(appliedAt) / 1.0e6);
        const std::vector<qint64>& times = rApplication.m_client.m_handling;
        // Keeps entries of the read-back and leaves out later polls, which would pull the figures
        // down. The list can be shorter than the number of answers when one event completed
        // several. Nanoseconds become microseconds.
        for (int i = 0; i < ReadBackAnswers && i < int(times.size()); ++i)
            handling.push_back(double(times[size_t(i)]) / 1.0e3);
        // Each run ends disconnected, so the next one measures a whole connection again.
        rApplication.disconnect();
    }
    double handlingSum = 0.0;
    for (double value : handling)
        handlingSum += value;
    // The minimum and maximum need at least one finished run; main() raises the number of runs to
    // 1 or more.
    out() << QStringLiteral("  latency %1 ms: connected -> 53rd answer applied: median %2 ms (min %3, max %4); "
                            "handling per answer: mean %5 us, median %6 us, p95 %7 us, max %8 us\n")
                     .arg(iLatency, 2)
                     .arg(percentile(totals, 0.5), 0, 'f', 1)
                     .arg(*std::min_element(totals.begin(), totals.end()), 0, 'f', 1)
                     .arg(*std::max_element(totals.begin(), totals.end()), 0, 'f', 1)
                     .arg(handlingSum / double(handling.size()), 0, 'f', 1)
                     .arg(percentile(handling, 0.5), 0, 'f', 1)
                     .arg(percentile(handling, 0.95), 0, 'f', 1)
                     .arg(percentile(handling, 1.0), 0, 'f', 1);
    out().flush();
    return true;
}

bool dragStorm(Device& rDevice, Application& rApplication, int iCommits)
{
    rDevice.setLatency(5);
    rApplication.m_client.m_onAnswer = nullptr;
    if (!rApplication.connect()
        || !Application::waitFor([&]() { return rApplication.m_client.m_answers >= ReadBackAnswers
                                                 && rApplication.isDrained(); }, 30000)) {
        out() << "drag storm: no connection\n";
        return false;
    }
    // Forgets the requests of the connection's start, so that the counts below cover the storm
    // alone.
    rDevice.clearLog();

    int commits = 0;
    int longestQueue = 0;
    QElapsedTimer clock;
    qint64 lastCommitAt = 0;
    QTimer storm;
    storm.setTimerType(Qt::PreciseTimer);
    storm.setInterval(10);
    // The position runs evenly from -1 to 1: with 200 commits the first gives -1 and the last, at
    // commits = 199, gives -1 + 2 * 199 / 199 = 1. iCommits must be at least 2, as one less is the
    // divisor. Y runs the other way over half the range, so every commit changes both coordinates.
    QObject::connect(&storm, &QTimer::timeout, [&]() {
        // A drag across the canvas: the frame moves on every commit.
        const double position = -1.0 + 2.0 * double(commits) / double(iCommits - 1);
        tr4cDataRuntimeFrame* frame = rApplication.m_runtime.frame(0, 0);
        frame->setX(position);
        frame->setY(-position * 0.5);
        frame->setWidth(1920.0);
        frame->setHeight(1080.0);
        rApplication.m_runtime.commitTrack(0, 0, *frame);
        ++commits;
        // Sampled right after the commit, while what it queued is still waiting; the hook below
        // samples after each answer as well, so the maximum covers both moments at which the queue
        // changes.
        longestQueue = std::max(longestQueue, rApplication.m_client.queueLength());
        if (commits == iCommits) {
            storm.stop();
            lastCommitAt = clock.elapsed();
        }
    });
    rApplication.m_client.m_onAnswer = [&](int) {
        longestQueue = std::max(longestQueue, rApplication.m_client.queueLength());
    };
    clock.start();
    storm.start();
    // After the last commit: when the device first holds the model's final
    // rectangle, and when nothing of the drag waits any more.
    qint64 heldAt = -1;
    QRect finalRectangle;
    // False until the last commit is made. The model's rectangle is then converted once to the
    // device's units and kept, so the device is compared with the value the drag ended on even if
    // a later poll writes to the model. The time of the first match is kept too, since this runs
    // again while the queue drains.
    auto held = [&]() {
        if (commits < iCommits)
            return false;
        if (finalRectangle.isNull()) {
            const tr4cDataRuntimeFrame* frame = rApplication.m_runtime.frame(0, 0);
            finalRectangle = tr4cManagerCommunicator::deviceRectangle(frame->x(), frame->y(), frame->width(),
                                                                      frame->height());
        }
        if (heldAt < 0 && rDevice.rectangle(1, 1, QStringLiteral("Start")) == finalRectangle)
            heldAt = clock.elapsed();
        return heldAt >= 0;
    };
    // The drained state is asked for only once the rectangle is held, so the drained time cannot
    // be earlier than the held time.
    if (!Application::waitFor([&]() { return held() && rApplication.isDrained(); }, 120000)) {
        out() << "drag storm: the queue did not drain\n";
        return false;
    }
    const qint64 drainedAt = clock.elapsed();
    rApplication.m_client.m_onAnswer = nullptr;

    // Let the polls read the last change back before comparing.
    Application::pause(1500);
    // Sorts the device's log by command number: 33, 47 and 34 are the settings, 46 is the status
    // poll, and what remains is counted as reads. Entries of connection 0 do not belong to the
    // control connection and are skipped.
    int sets = 0;
    int total = 0;
    int polls = 0;
    int reads = 0;
    for (const simRequestLogEntry& entry : rDevice.log()) {
        if (entry.connection == 0)
            continue;
        ++total;
        if (entry.command == 33 || entry.command == 47 || entry.command == 34)
            ++sets;
        else if (entry.command == 46)
            ++polls;
        else
            ++reads;
    }
    // Fetched again after the pause, so the comparison uses what the model holds once the polls
    // have come back. Start and end rectangles must both match for the run to pass.
    const tr4cDataRuntimeFrame* frame = rApplication.m_runtime.frame(0, 0);
    const tr4cDataRuntimeAnimation* animation = rApplication.m_runtime.animation(0, 0);
    const QRect modelStart = tr4cManagerCommunicator::deviceRectangle(frame->x(), frame->y(), frame->width(),
                                                                      frame->height());
    const QRect modelEnd = tr4cManagerCommunicator::deviceRectangle(animation->x(), animation->y(),
                                                                    animation->width(), animation->height());
    const QRect device = rDevice.rectangle(1, 1, QStringLiteral("Start"));
    const bool equal = modelStart == device && modelEnd == rDevice.rectangle(1, 1, QStringLiteral("End"));
    out() << QStringLiteral("  %1 commits in %2 ms; longest queue %3 telegrams; the device held the final "
                            "rectangle %4 ms and the queue had drained %5 ms after the last commit\n"
                            "  telegrams: %6 in all, %7 settings (rectangle, status, speed), %8 status "
                            "polls, %9 follow-up reads\n  device's final rectangles %10 the model's (start "
                            "%11,%12 %13x%14)\n")
                     .arg(commits)
                     .arg(lastCommitAt)
                     .arg(longestQueue)
                     .arg(heldAt - lastCommitAt)
                     .arg(drainedAt - lastCommitAt)
                     .arg(total)
                     .arg(sets)
                     .arg(polls)
                     .arg(reads)
                     .arg(equal ? QStringLiteral("equal") : QStringLiteral("DIFFER FROM"))
                     .arg(device.left())
                     .arg(device.top())
                     .arg(device.width())
                     .arg(device.height());
    out().flush();
    return equal;
}

// Counts of what the control connection carried since the log was cleared.
struct Telegrams
{
    int total = 0;
    int settings = 0;
    int polls = 0;
    int reads = 0;
};

// Uses the same command numbers as dragStorm(). Each counted entry falls into exactly one kind, so
// settings, polls and reads add up to the total.
Telegrams countTelegrams(Device& rDevice)
{
    Telegrams counts;
    for (const simRequestLogEntry& entry : rDevice.log()) {
        if (entry.connection == 0)
            continue;
        ++counts.total;
        if (entry.command == 33 || entry.command == 47 || entry.command == 34)
            ++counts.settings;
        else if (entry.command == 46)
            ++counts.polls;
        else
            ++counts.reads;
    }
    return counts;
}

// eButton is the button that changed and eButtons the ones held after the event: a press passes
// left and left, a move none and left, a release left and none. sendEvent() delivers at once and
// returns when the handler is done, so the event can live on the stack and the caller sees the
// effect directly.
void sendMouse(QWidget* pWidget, QEvent::Type eType, const QPointF& rPoint, Qt::MouseButton eButton,
               Qt::MouseButtons eButtons)
{
    QMouseEvent event(eType, rPoint, QPointF(pWidget->mapToGlobal(QPoint(0, 0))) + rPoint, eButton, eButtons,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// A drag of frame A through the track view as a user makes it: press on
// the move zone, one mouse move every 10 ms, release.
bool viewDrag(Device& rDevice, Application& rApplication, int iMoves)
{
    rDevice.setLatency(5);
    rApplication.m_client.m_onAnswer = nullptr;
    // Uses the connection that the drag storm leaves behind and makes one only if there is none.
    if (!rApplication.isConnected() && !rApplication.connect()) {
        out() << "view drag: no connection\n";
        return false;
    }
    // Puts the frame at a known place and size first, so that the drag does not depend on where
    // the part before left it.
    tr4cDataRuntimeFrame* start = rApplication.m_runtime.frame(0, 0);
    start->setX(-0.5);
    start->setY(0.0);
    start->setWidth(1920.0);
    start->setHeight(1080.0);
    rApplication.m_runtime.commitTrack(0, 0, *start);
    if (!Application::waitFor([&]() { return rApplication.isDrained(); }, 30000)) {
        out() << "view drag: the queue did not drain\n";
        return false;
    }

    tr4cControlTrackViewAnimation view;
    view.resize(800, 450);
    view.show();
    view.setTrack(0);
    view.setFrame(0);
    // The view is fed by the model's signal for frame 0, so the model's changes come back to it
    // during the drag as in the running window.
    QObject::connect(&rApplication.m_runtime, &tr4cModelRuntime::signalNotifyFrame0, &view,
                     &tr4cControlTrackViewAnimation::slotUpdateFrame);
    // Lets the view show itself and the preparing edit settle before the log is cleared.
    Application::pause(300);
    rDevice.clearLog();

    // The centre of the frame's rectangle in widget pixels, worked out by the view's own function,
    // so the press hits the frame whatever the view's size.
    const QPointF from =
            tr4cControlTrackView::pixelRect(view.framePosition(0), view.frameSize(0), view.width(), view.height())
                    .center();
    // A move without a button comes first, as with a real mouse, so the view knows what lies under
    // the pointer before the press.
    sendMouse(&view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    sendMouse(&view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    int moves = 0;
    int longestQueue = 0;
    QElapsedTimer clock;
    qint64 releasedAt = -1;
    QTimer mouse;
    mouse.setTimerType(Qt::PreciseTimer);
    mouse.setInterval(10);
    QObject::connect(&mouse, &QTimer::timeout, [&]() {
        ++moves;
        // Each point is counted from the start and not from the point before. 200 moves end 200
        // pixels to the right and 50 down, in a view of 800 by 450.
        const QPointF point = from + QPointF(moves, 0.25 * moves);
        if (moves < iMoves) {
            sendMouse(&view, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
        } else {
            // The last tick moves and releases at the same point, so the release itself adds no
            // distance.
            sendMouse(&view, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
            sendMouse(&view, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
            mouse.stop();
            releasedAt = clock.nsecsElapsed();
        }
        longestQueue = std::max(longestQueue, rApplication.m_client.queueLength());
    });
    rApplication.m_client.m_onAnswer = [&](int) {
        longestQueue = std::max(longestQueue, rApplication.m_client.queueLength());
    };
    clock.start();
    mouse.start();
    if (!Application::waitFor([&]() { return releasedAt >= 0; }, 60000)) {
        out() << "view drag: the moves did not finish\n";
        return false;
    }
    const qint64 dragTime = releasedAt / 1000000;
    // Read after the release, when the view has committed its last change; this is the rectangle
    // the device has to reach.
    const tr4cDataRuntimeFrame* frame = rApplication.m_runtime.frame(0, 0);
    const QRect final = tr4cManagerCommunicator::deviceRectangle(frame->x(), frame->y(), frame->width(),
                                                                 frame->height());
    if (!Application::waitFor([&]() { return rDevice.rectangle(1, 1, QStringLiteral("Start")) == final; }, 60000)) {
        out() << "view drag: the device never held the final rectangle\n";
        return false;
    }
    // Taken when waitFor() notices the match, so it is exact to about a millisecond plus the time
    // of asking the device.
    const double holdingAfter = double(clock.nsecsElapsed() - releasedAt) / 1.0e6;
    rApplication.m_client.m_onAnswer = nullptr;
    // Settings that still follow the rectangle belong to the drag, so they are waited for before
    // counting.
    Application::waitFor([&]() { return rApplication.isDrained(); }, 30000);
    // Let the polls read the last change back before counting.
    Application::pause(1500);
    const Telegrams counts = countTelegrams(rDevice);
    out() << QStringLiteral("  %1 mouse moves in %2 ms; longest queue %3 telegrams; the device held the final "
                            "rectangle %4 ms after the release\n  telegrams: %5 in all, %6 settings (rectangle, "
                            "status, speed), %7 status polls, %8 follow-up reads\n")
                     .arg(moves)
                     .arg(dragTime)
                     .arg(longestQueue)
                     .arg(holdingAfter, 0, 'f', 1)
                     .arg(counts.total)
                     .arg(counts.settings)
                     .arg(counts.polls)
                     .arg(counts.reads);
    out().flush();
    return true;
}

// Clicks on the up arrow of frame A's X box in the area panel, as a user
// makes them on a slow device.
bool arrowClicks(Device& rDevice, Application& rApplication, int iClicks, int iInterval, int iLatency)
{
    // The preparation runs without latency; the slow pace is set only when nothing of it waits any
    // more.
    rDevice.setLatency(0);
    rApplication.m_client.m_onAnswer = nullptr;
    if (!rApplication.isConnected() && !rApplication.connect()) {
        out() << "arrow clicks: no connection\n";
        return false;
    }
    tr4cPanelArea panel;
    panel.setTrack(0);
    panel.setFrame(0);
    QObject::connect(&rApplication.m_runtime, &tr4cModelRuntime::signalNotifyFrame0, &panel,
                     &tr4cPanelArea::slotUpdateFrame);
    QObject::connect(&rApplication.m_runtime, &tr4cModelRuntime::signalNotifyAnimation0, &panel,
                     &tr4cPanelArea::slotUpdateAnimation);
    // Called by hand once, because the signals connected above report later changes and the panel
    // needs the present values to step from.
    panel.slotUpdateFrame();
    panel.slotUpdateAnimation();
    if (!Application::waitFor([&]() { return rApplication.isDrained(); }, 30000)) {
        out() << "arrow clicks: the queue did not drain\n";
        return false;
    }
    rDevice.setLatency(iLatency);
    // A poll answered at the old pace may still be under way.
    Application::pause(2 * iLatency + 100);
    // Cleared after the pause, so the log starts with the first click.
    rDevice.clearLog();

    QDoubleSpinBox* x = panel.editorCurrent()->spinBoxX();
    int clicks = 0;
    QElapsedTimer clock;
    qint64 lastClickAt = -1;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(iInterval);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        // stepUp() is what a click on the arrow does to the box, without needing a position in
        // pixels.
        x->stepUp();
        if (++clicks == iClicks) {
            timer.stop();
            lastClickAt = clock.elapsed();
        }
    });
    clock.start();
    // The first click falls at time 0 and the timer makes the others: eight clicks 250 ms apart
    // end at about 1750 ms. With a single click the timer is not started and the last click is at
    // 0.
    x->stepUp();
    if (++clicks < iClicks)
        timer.start();
    else
        lastClickAt = 0;
    if (!Application::waitFor([&]() { return lastClickAt >= 0; }, 60000))
        return false;
    // Taken after the last click, so it holds the sum of all steps.
    const tr4cDataRuntimeFrame* frame = rApplication.m_runtime.frame(0, 0);
    const QRect final = tr4cManagerCommunicator::deviceRectangle(frame->x(), frame->y(), frame->width(),
                                                                 frame->height());
    if (!Application::waitFor([&]() { return rDevice.rectangle(1, 1, QStringLiteral("Start")) == final; }, 60000)) {
        out() << "arrow clicks: the device never held the last value\n";
        return false;
    }
    const qint64 heldAt = clock.elapsed();
    // Asks for the same settings as isDrained() and for the reset as well, which this part has to
    // see answered. The queue's length is not looked at.
    Application::waitFor([&]() {
        for (tr40Telegram::Command command :
             {tr40Telegram::Command_SetTrackRectangle, tr40Telegram::Command_SetAnimationStatus,
              tr40Telegram::Command_SetTrackSpeed, tr40Telegram::Command_SetTrackReset}) {
            if (rApplication.m_client.isPending(command))
                return false;
        }
        return true;
    }, 60000);
    const qint64 settledAt = clock.elapsed();
    // Two round trips and a little more, so that reads following the last setting still reach the
    // log.
    Application::pause(2 * iLatency + 100);
    int rectangles = 0;
    int statuses = 0;
    int speeds = 0;
    int resets = 0;
    int polls = 0;
    int reads = 0;
    // Positions in the log tell the order of arrival. Both start at -1, so a log without any reset
    // cannot pass the check for a reset after the last rectangle.
    int lastRectangle = -1;
    int lastReset = -1;
    const QList<simRequestLogEntry> log = rDevice.log();
    for (int i = 0; i < log.size(); ++i) {
        switch (log.at(i).command) {
        case 33: ++rectangles; lastRectangle = i; break;
        case 47: ++statuses; break;
        case 34: ++speeds; break;
        case 35: ++resets; lastReset = i; break;
        case 46: ++polls; break;
        default: ++reads; break;
        }
    }
    // Taken from the device's own state and not from the model, as the device is what has to stand
    // still.
    const bool stopped = rDevice.number(simDeviceState::frameKey(1, 1, "Status")) == 0;
    // A round trip is taken as the latency: 800 ms at 400 ms latency prints 2.00. The divisor is
    // at least 1, so a latency of 0 does not divide by zero.
    out() << QStringLiteral("  %1 clicks %2 ms apart at %3 ms latency: %4 settings (%5 rectangles, %6 statuses, "
                            "%7 speeds, %8 resets), %9 status polls, %10 follow-up reads\n"
                            "  the device held the last value %11 ms after the last click (%12 round trips), "
                            "the last setting was answered %13 ms after it; the last reset after the last rectangle: %14, "
                            "frame stopped: %15\n")
                     .arg(iClicks)
                     .arg(iInterval)
                     .arg(iLatency)
                     .arg(rectangles + statuses + speeds + resets)
                     .arg(rectangles)
                     .arg(statuses)
                     .arg(speeds)
                     .arg(resets)
                     .arg(polls)
                     .arg(reads)
                     .arg(heldAt - lastClickAt)
                     .arg(double(heldAt - lastClickAt) / double(qMax(1, iLatency)), 0, 'f', 2)
                     .arg(settledAt - lastClickAt)
                     .arg(lastReset > lastRectangle ? QStringLiteral("yes") : QStringLiteral("NO"))
                     .arg(stopped ? QStringLiteral("yes") : QStringLiteral("NO"));
    out().flush();
    rDevice.setLatency(0);
    // The part fails when the last rectangle was not followed by a reset or the frame's status is
    // not 0; the times and counts are printed but do not decide.
    return lastReset > lastRectangle && stopped;
}

// Answers the reconnect question with Yes at once, as a user who wants
// the device would.
class BenchGui : public tr4cInterfaceGui
{
public:
    bool connectionLost() override
    {
        // Counts over the whole program; lossy() takes the difference between two readings to get
        // its own share.
        ++m_lost;
        return true;
    }
    bool reconnectFailed() override { return true; }
    int m_lost = 0;
};

// Edits while the device loses requests: each edit is kept until the
// device has it. Frames of both tracks move, the GPOs and the device name
// change, one edit every iInterval ms.
bool lossy(Device& rDevice, Application& rApplication, BenchGui& rGui, int iOneIn, int iLatency, int iEdits,
           int iInterval)
{
    // Losses and latency are switched off first, so each round starts from a device that answers
    // at once.
    rDevice.setDropOneIn(0);
    rDevice.setLatency(0);
    rApplication.m_client.m_onAnswer = nullptr;
    // A round before may have left a reconnect under way, so it is given time before a connection
    // is made by hand.
    if (!Application::waitFor([&]() { return rApplication.isConnected(); }, 30000)
        && !rApplication.connect()) {
        out() << "lossy device: no connection\n";
        return false;
    }
    Application::waitFor([&]() { return rApplication.isDrained(); }, 30000);
    rDevice.setLatency(iLatency);
    rDevice.setDropOneIn(iOneIn);
    const int lostBefore = rGui.m_lost;

    // What the user set last, per edited item.
    QMap<QString, int> numbers;
    QString name;
    QMap<QPair<int, int>, QRect> rectangles;
    int edits = 0;
    QElapsedTimer clock;
    qint64 lastEditAt = -1;
    QTimer timer;
    timer.setInterval(iInterval);
    auto edit = [&]() {
        // The edit's number chooses the item. Even numbers move frames: 0 is track 0 frame 0, 2 is
        // track 1 frame 0, 4 is track 0 frame 1, and 16 comes back to track 0 frame 0. Of the odd
        // ones, 1, 5, 9 and 13 set outputs and 3, 7, 11 and 15 set the name.
        const int i = edits++;
        switch (i % 4) {
        case 0:
        case 2: {
            const int track = (i / 2) % 2;
            const int frame = (i / 4) % 4;
            tr4cDataRuntimeFrame* item = rApplication.m_runtime.frame(track, frame);
            item->setX(-0.9 + 0.05 * i);
            item->setY(0.5 - 0.04 * i);
            item->setWidth(1280.0 + 16 * i);
            item->setHeight(720.0);
            // The commit replaces the item.
            rectangles[qMakePair(track, frame)] =
                    tr4cManagerCommunicator::deviceRectangle(item->x(), item->y(), item->width(), item->height());
            rApplication.m_runtime.commitTrack(track, frame, *item);
            break;
        }
        case 1: {
            // Alternates the track at every output edit and keeps the value within 0 to 15: edit 1
            // gives track 0 the value 5, edit 5 gives track 1 the value 25 % 16 = 9. The device's
            // key counts tracks from 1.
            const int track = (i / 4) % 2;
            tr4cDataRuntimeGpoOutputs* gpo = rApplication.m_runtime.gpoOutputs(track, 0);
            gpo->setGpoOutputs((i * 5) % 16);
            rApplication.m_runtime.commitTrack(track, 0, *gpo);
            numbers[QStringLiteral("Gpo%1/Triggers").arg(track + 1)] = (i * 5) % 16;
            break;
        }
        default:
            name = QStringLiteral("Stage %1").arg(i);
            tr4cManagerCommunicator::setDeviceName(name);
            break;
        }
        if (edits == iEdits) {
            timer.stop();
            lastEditAt = clock.elapsed();
        }
    };
    QObject::connect(&timer, &QTimer::timeout, edit);
    clock.start();
    // Started before the first edit, so that the stop inside edit() also works when there is only
    // one. With 17 edits a second apart the last is made after about 16 s.
    timer.start();
    edit();
    Application::waitFor([&]() { return lastEditAt >= 0; }, 600000);

    // Compares the device with the last value of each edited item, frames and tracks again shifted
    // by one. The name is compared as UTF-8 bytes, and an empty one means that no name was set. It
    // stops at the first difference, which saves calls to the device's thread.
    auto deviceHoldsAll = [&]() {
        for (auto it = rectangles.constBegin(); it != rectangles.constEnd(); ++it) {
            if (rDevice.rectangle(it.key().first + 1, it.key().second + 1, QStringLiteral("Start")) != it.value())
                return false;
        }
        for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
            if (rDevice.number(it.key()) != it.value())
                return false;
        }
        return name.isEmpty() || rDevice.text(QStringLiteral("Name")) == name.toUtf8();
    };
    // The device goes on losing requests during this wait, so the edits have to get through by
    // being sent again.
    const bool held = Application::waitFor(deviceHoldsAll, 300000);
    const qint64 heldAt = clock.elapsed();
    const int dropped = rDevice.dropped();
    rDevice.setDropOneIn(0);
    // The window: what it shows once the device answers again.
    Application::waitFor([&]() { return rApplication.isConnected() && rApplication.isDrained(); }, 60000);
    // Leaves time for polls to write the device's values into the models, which is when a lost
    // edit would show.
    Application::pause(1000);
    bool shown = true;
    for (auto it = rectangles.constBegin(); it != rectangles.constEnd(); ++it) {
        const tr4cDataRuntimeFrame* item = rApplication.m_runtime.frame(it.key().first, it.key().second);
        const QRect model = tr4cManagerCommunicator::deviceRectangle(item->x(), item->y(), item->width(),
                                                                     item->height());
        // One unit of difference is allowed, because the model keeps fractions and the device
        // whole numbers, and a value read back may round to the neighbour.
        if (qAbs(model.left() - it.value().left()) > 1 || qAbs(model.top() - it.value().top()) > 1)
            shown = false;
    }
    if (!name.isEmpty() && rApplication.m_backend.device()->deviceName() != name)
        shown = false;
    out() << QStringLiteral("  1 in %1 dropped, %2 ms latency: %3 edits in %4 ms; the device %5 %6 ms after the "
                            "last edit; %7 requests dropped, %8 connections lost and made again; the window "
                            "shows every edit: %9\n")
                     .arg(iOneIn)
                     .arg(iLatency)
                     .arg(edits)
                     .arg(lastEditAt)
                     .arg(held ? QStringLiteral("held every edit") : QStringLiteral("DID NOT HOLD every edit"))
                     .arg(heldAt - lastEditAt)
                     .arg(dropped)
                     .arg(rGui.m_lost - lostBefore)
                     .arg(shown ? QStringLiteral("yes") : QStringLiteral("NO"));
    out().flush();
    rDevice.setLatency(0);
    // Both sides must agree with the user: the device holds every last edit and the models show
    // the same.
    return held && shown;
}

bool idle(Device& rDevice, int iSeconds, int iLatency)
{
    rDevice.setLatency(iLatency);
    rDevice.clearLog();
    const double cpuBefore = threadCpuMilliseconds();
    QElapsedTimer clock;
    clock.start();
    // Nothing but the polling and what it causes runs in this time, as the pause does not wake the
    // thread in between.
    Application::pause(iSeconds * 1000);
    const double wall = double(clock.elapsed());
    const double cpu = threadCpuMilliseconds() - cpuBefore;
    int polls = 0;
    int other = 0;
    for (const simRequestLogEntry& entry : rDevice.log()) {
        if (entry.connection == 0)
            continue;
        if (entry.command == 46)
            ++polls;
        else
            ++other;
    }
    // Scales to one minute by the time that really passed: 30 s of wall time give a factor of 2.
    const double perMinute = 60000.0 / wall;
    // The markers are filled by number and not by place, so the latency, %6, is given last
    // although it is printed second.
    out() << QStringLiteral("  %1 s idle at %6 ms latency: CPU of the application's thread %2 ms per minute (%3 % of a core); "
                            "%4 status polls per minute, %5 other telegrams\n")
                     .arg(wall / 1000.0, 0, 'f', 1)
                     .arg(cpu * perMinute, 0, 'f', 1)
                     .arg(cpu / wall * 100.0, 0, 'f', 3)
                     .arg(double(polls) * perMinute, 0, 'f', 0)
                     .arg(other)
                     .arg(iLatency);
    out().flush();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // The track view needs a widget application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable above has to be set
    // before it. A value from the user's environment is kept.
    BenchApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarn40-bench-communicator"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "Measures the communicator against a simulated device on 127.0.0.2 (loopback only)."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Connections per latency (20)."),
                                        QStringLiteral("count"), QStringLiteral("20"));
    const QCommandLineOption idleOption(QStringLiteral("idle-seconds"),
                                        QStringLiteral("Length of the idle measurement (60)."),
                                        QStringLiteral("seconds"), QStringLiteral("60"));
    const QCommandLineOption idleLatencyOption(QStringLiteral("idle-latency"),
                                               QStringLiteral("Device latency during the idle measurement (0)."),
                                               QStringLiteral("milliseconds"), QStringLiteral("0"));
    const QCommandLineOption lossyOption(QStringLiteral("lossy"),
                                         QStringLiteral("Only the edits on a device that loses requests."));
    const QCommandLineOption clickOption(QStringLiteral("click-interval"),
                                         QStringLiteral("Milliseconds between the arrow clicks (250)."),
                                         QStringLiteral("milliseconds"), QStringLiteral("250"));
    parser.addOption(lossyOption);
    parser.addOption(clickOption);
    parser.addOption(runsOption);
    parser.addOption(idleOption);
    parser.addOption(idleLatencyOption);
    parser.process(application);
    // Text that is no number converts to 0; the lower bounds turn that into one run, one second,
    // no latency or one millisecond, so that no loop is empty and no rate is divided by zero.
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const int idleSeconds = qMax(1, parser.value(idleOption).toInt());
    const int idleLatency = qMax(0, parser.value(idleLatencyOption).toInt());
    const int clickInterval = qMax(1, parser.value(clickOption).toInt());

    // The telegram trace goes to the working directory: a throw-away one.
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) {
        out() << "no temporary working directory\n";
        return 1;
    }
    // Declared before the device and the rig, as is the folder, so both outlive everything that
    // may write there.
    BenchConstants constants(work.path());
    tr4cTrackerProject::instance()->setProjectConstants(&constants);
    tr4cUtilsApplication::registerConverters();

    // Declared before the application side, so the device is still there while the rig is taken
    // down.
    Device device;
    if (!device.start()) {
        out() << "cannot start the simulated device on " << DeviceAddress.toString()
              << " (run inside a network namespace with loopback up)\n";
        return 1;
    }
    Application rig;
    // From here on socket events are timed; the client lives in the rig, so the rig must stay
    // alive while events are delivered.
    application.m_client = &rig.m_client;
    // The area panel asks for the look; the reconnect question is answered.
    tr4cManagerStyle_Tarn style(nullptr);
    tr4cTrackerManagers::instance()->setManagerStyle(&style);
    BenchGui gui;
    tr4cInterfaceGui::setInstance(&gui);

#if defined(__SANITIZE_ADDRESS__)
    const char* build = "sanitizer build";
#elif defined(NDEBUG)
    const char* build = "release build";
#else
    const char* build = "debug build";
#endif
    out() << "tarn40-bench-communicator (" << build << ", Qt " << qVersion() << ")\n";
    // In the lines below the call stands before && ok, so a part that failed does not keep the
    // later ones from running; the exit code still reports the failure.
    bool ok = true;
    if (parser.isSet(lossyOption)) {
        out() << "Edits on a device that loses requests (17 edits, one a second):\n";
        out().flush();
        // The result is not needed, as lossy() checks the connection and makes it itself if it is
        // missing.
        rig.connect();
        for (int oneIn : {10, 50}) {
            for (int latency : {0, 200})
                ok = lossy(device, rig, gui, oneIn, latency, 17, 1000) && ok;
        }
        // The answerer is a local object and is taken back before the wanted disconnect, so this
        // one is not counted or answered as a loss.
        tr4cInterfaceGui::setInstance(nullptr);
        rig.disconnect();
        return ok ? 0 : 1;
    }
    out() << "Read-back (" << runs << " connections per latency):\n";
    out().flush();
    for (int latency : {0, 2, 10})
        ok = readBack(device, rig, latency, runs) && ok;
    out() << "Drag storm (200 commits at 100 Hz, 5 ms latency):\n";
    out().flush();
    ok = dragStorm(device, rig, 200) && ok;
    out() << "Drag through the track view (200 mouse moves at 100 Hz, 5 ms latency):\n";
    out().flush();
    ok = viewDrag(device, rig, 200) && ok;
    out() << "Arrow clicks on a slow device:\n";
    out().flush();
    // The order of the parts matters here: this one and the two around it work on the connection
    // that the drag storm made, and idle() does not connect by itself.
    ok = arrowClicks(device, rig, 8, clickInterval, 400) && ok;
    out() << "Idle polling (poll period " << rig.m_communicator.syncInterval() << " ms):\n";
    out().flush();
    ok = idle(device, idleSeconds, idleLatency) && ok;
    rig.disconnect();
    // Both pointers lead to locals of this function and are cleared before those are destroyed.
    tr4cInterfaceGui::setInstance(nullptr);
    tr4cTrackerManagers::instance()->setManagerStyle(nullptr);
    return ok ? 0 : 1;
}
