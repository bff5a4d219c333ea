// The configuration application as the program runs it (its own entry,
// splash, window and wiring), with a hook that times the first switches to
// the channel tabs; started by tarn40-bench-startup, never by hand.
//
// Environment:
//   BENCH_SETTLE   milliseconds the window runs on once both channel tabs
//                  can be used (the read-back done), before each switch
// A switch is timed from the tab's selection to the tab area painted: the
// page shown and polished, the events it posted handled, then a paint of
// the tab area. Channel A is switched to first, then channel B, then
// channel A once more (the cost of a page already shown). Each is also
// given as the processor time the program's thread used in it, which a
// busy machine changes less. It prints "result" lines and quits.

#include "Tarn-Common/widgets/pages/tr4cPageTrack.h"
#include "Tarn-Common/widgets/pages/tr4cScreenContent1.h"
#include "programs/Tarn40/tr40Main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <ctime>

using namespace Vek;

namespace {

constexpr int CheckInterval = 10;
constexpr int ReadyTimeout = 60000;

// The calling thread's processor time so far.
double threadMs()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

void result(const char* pKey, double dValue)
{
    std::printf("result\t%s\t%.2f\n", pKey, dValue);
    std::fflush(stdout);
}

tr4cScreenContent1* content()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = window->findChild<tr4cScreenContent1*>())
            return found;
    }
    return nullptr;
}

class Bench : public QObject
{
public:
    Bench() : m_settle(qEnvironmentVariableIsSet("BENCH_SETTLE") ? qEnvironmentVariableIntValue("BENCH_SETTLE") : 1000)
    {
        m_clock.start();
        m_check.setInterval(CheckInterval);
        connect(&m_check, &QTimer::timeout, this, [this] { check(); });
        m_check.start();
    }

private:
    // Both channels usable: the window shown, the device connected and an
    // input picture on each track.
    static bool ready(tr4cScreenContent1* pContent)
    {
        QTabWidget* tabs = pContent->tabs();
        return pContent->window()->isVisible() && tabs->isTabEnabled(1) && tabs->isTabEnabled(2)
               && pContent->pageTrack(0)->isEnabled() && pContent->pageTrack(1)->isEnabled();
    }

    void check()
    {
        tr4cScreenContent1* found = content();
        if (!found || !ready(found)) {
            if (m_clock.elapsed() > ReadyTimeout) {
                std::printf("the channel tabs never became usable\n");
                QCoreApplication::exit(1);
            }
            return;
        }
        m_check.stop();
        QTimer::singleShot(m_settle, this, [this] {
            timeSwitch(1, "switch_a");
            QTimer::singleShot(m_settle, this, [this] {
                timeSwitch(2, "switch_b");
                QTimer::singleShot(m_settle, this, [this] {
                    timeSwitch(1, "switch_a_again");
                    QCoreApplication::exit(0);
                });
            });
        });
    }

    static void timeSwitch(int iTab, const QByteArray& rKey)
    {
        tr4cScreenContent1* found = content();
        if (!found)
            return;
        QTabWidget* tabs = found->tabs();
        QElapsedTimer clock;
        const double used = threadMs();
        clock.start();
        tabs->setCurrentIndex(iTab);
        // Layout requests and the like that the showing posted.
        QCoreApplication::sendPostedEvents();
        tabs->repaint();
        result(rKey.constData(), double(clock.nsecsElapsed()) / 1e6);
        result((rKey + "_cpu").constData(), threadMs() - used);
    }

    const int m_settle;
    QTimer m_check;
    QElapsedTimer m_clock;
};

void hook()
{
    // Once the application object exists; it owns the bench.
    (new Bench)->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)

int main(int argc, char** argv)
{
    return tr40Main::run(argc, argv);
}
