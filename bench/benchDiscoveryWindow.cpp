// The device manager as the program runs it (its own entry, splash, window
// and wiring), with a hook that measures it on a large network; started by
// wnlink-bench-discovery --program, never by hand.
//
// Environment:
//   BENCH_LISTED        the devices the list must hold
//   BENCH_SILENT_BLOCK  the third byte of the addresses from which on the
//                       devices never answer the follow-up queries (the
//                       others do)
//   BENCH_SETTLE        milliseconds the window runs on after each discovery
// Once the main window shows, the program's own first discovery is timed,
// then a click on Refresh: to the full list, to the listed devices that
// answer shown with their type (enabled items), and to their details
// complete (model, version and model name of each, the preset names of the
// selected one); and at the end of each, with its settling, how many of
// the listed devices that answer are typed. Each phase also times its first
// follow-up query (model, version or model name) sent.
// The longest event-loop stall is the longest lateness of a 5 ms timer from
// the window's showing to the end; beside it the most processor time the
// loop's thread used between two of its ticks (the stall without the waits
// for the processor on a busy machine), and that of the Refresh click
// itself. It prints "result" lines and quits.
//
// BENCH_EVENTS=<ms> also writes, for each turn between two ticks that used
// more processor time than that, where the time went: the events delivered
// in the turn by receiver class and event type, each charged with the time
// up to the next event (the window's log, BENCH_WINDOW_LOG). The probe
// costs time of its own, so the figures of such a run are a little higher.

#include "programs/WnLink/wlMain.h"
#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/pages/klScreen1.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <tuple>
#include <utility>
#include <vector>

using namespace Vek;

namespace {

constexpr int ProbeInterval = 5;
constexpr int CheckInterval = 10;
constexpr int PhaseTimeout = 120000;

// The calling thread's processor time so far.
double threadMs()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

void result(const char* pKey, double dValue)
{
    std::printf("result\t%s\t%.1f\n", pKey, dValue);
    std::fflush(stdout);
}

// Notes each event the application delivers, to tell after a long turn
// which receivers and events took its time.
class TurnProbe : public QObject
{
public:
    explicit TurnProbe(double dThreshold) : m_threshold(dThreshold) {}

    bool eventFilter(QObject* pReceiver, QEvent* pEvent) override
    {
        // Bounded: a turn that floods the probe keeps its start.
        if (m_seen.size() < 500000)
            m_seen.push_back({threadMs(), pReceiver->metaObject()->className(), int(pEvent->type())});
        return false;
    }

    // At a tick: the turn since the last one, written out when it was long.
    void endTurn(double dUsed)
    {
        if (dUsed > m_threshold && !m_seen.empty()) {
            const double end = threadMs();
            QHash<QByteArray, std::pair<double, int>> spent;
            for (size_t i = 0; i < m_seen.size(); ++i) {
                const double next = i + 1 < m_seen.size() ? m_seen[i + 1].at : end;
                auto& entry = spent[QByteArray(m_seen[i].receiver) + " event " + QByteArray::number(m_seen[i].type)];
                entry.first += next - m_seen[i].at;
                ++entry.second;
            }
            std::vector<std::pair<double, QByteArray>> rows;
            for (auto it = spent.cbegin(); it != spent.cend(); ++it)
                rows.emplace_back(it.value().first, it.key() + " x" + QByteArray::number(it.value().second));
            std::sort(rows.begin(), rows.end(), [](const auto& rA, const auto& rB) { return rA.first > rB.first; });
            std::fprintf(stderr, "turn %.1f ms, %zu events\n", dUsed, m_seen.size());
            for (size_t i = 0; i < rows.size() && i < 8; ++i)
                std::fprintf(stderr, "  %7.1f ms  %s\n", rows[i].first, rows[i].second.constData());
        }
        m_seen.clear();
    }

private:
    struct Seen
    {
        double at;
        const char* receiver;
        int type;
    };
    const double m_threshold;
    std::vector<Seen> m_seen;
};

class Bench : public QObject
{
public:
    Bench()
        : m_listed(qEnvironmentVariableIntValue("BENCH_LISTED"))
        , m_silentBlock(qEnvironmentVariableIntValue("BENCH_SILENT_BLOCK"))
        , m_settle(qEnvironmentVariableIntValue("BENCH_SETTLE"))
    {
        m_probe.setTimerType(Qt::PreciseTimer);
        m_probe.setInterval(ProbeInterval);
        connect(&m_probe, &QTimer::timeout, this, [this] {
            const double now = double(m_clock.nsecsElapsed()) / 1e6;
            const double used = threadMs();
            m_stall = qMax(m_stall, now - m_lastTick - ProbeInterval);
            // On a busy machine a stall is partly waiting for the
            // processor: the time the loop itself used is kept apart.
            m_busy = qMax(m_busy, used - m_lastUsed);
            if (m_turnProbe)
                m_turnProbe->endTurn(used - m_lastUsed);
            m_lastTick = now;
            m_lastUsed = used;
        });
        m_check.setInterval(CheckInterval);
        connect(&m_check, &QTimer::timeout, this, [this] { check(); });
        m_check.start();
        if (qEnvironmentVariableIsSet("BENCH_EVENTS")) {
            m_turnProbe = new TurnProbe(qEnvironmentVariableIntValue("BENCH_EVENTS"));
            m_turnProbe->setParent(this);
            QCoreApplication::instance()->installEventFilter(m_turnProbe);
        }
    }

private:
    enum class Step { WaitWindow, First, Settle, Again, Done };

    struct Phase
    {
        double listed = -1;
        double typed = -1;
        double details = -1;
        double firstQuery = -1;
        double stall = 0;
        double busy = 0;
        int answering = 0;
        int typedCount = 0;
    };

    bool isAnswering(const QHostAddress& rAddress) const
    {
        return int((rAddress.toIPv4Address() >> 8) & 0xFF) < m_silentBlock;
    }

    // The listed devices that answer, and those of them shown enabled.
    std::pair<int, int> typing() const
    {
        const klControlDeviceList* items = list();
        if (!items)
            return {0, 0};
        int answering = 0;
        int typed = 0;
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        const int count = model ? qMin(items->items().size(), model->deviceCount(0)) : 0;
        for (int i = 0; i < count; ++i) {
            const klDataRuntimeDevice* device = model->device(0, i);
            if (!device || !isAnswering(device->hostAddress()))
                continue;
            ++answering;
            typed += items->items().at(i)->isEnabled();
        }
        return {answering, typed};
    }

    klControlDeviceList* list() const
    {
        auto* panel = klUtilsApplication::findObject<klPanelDeviceSet>();
        return panel ? panel->deviceList() : nullptr;
    }

    QToolButton* refreshButton() const
    {
        auto* panel = klUtilsApplication::findObject<klPanelDeviceSet>();
        return panel ? panel->refreshButton() : nullptr;
    }

    // Whether every listed device that answers has its model, version and
    // model name, and whether the selected device's presets are complete
    // (or it never answers).
    bool detailed(bool& rPresets) const
    {
        int complete = 0;
        int answering = 0;
        rPresets = false;
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        if (!model)
            return false;
        const int count = model->deviceCount(0);
        for (int i = 0; i < count; ++i) {
            const klDataRuntimeDevice* device = model->device(0, i);
            if (!device || !isAnswering(device->hostAddress()))
                continue;
            ++answering;
            complete += !device->deviceType().isEmpty() && device->value(QStringLiteral("VersionA")).isValid()
                        && device->value(QStringLiteral("ModelName")).isValid();
        }
        const klDataRuntimeSelection* selection = model->selection();
        const klDataRuntimeDevice* selected = selection ? model->device(0, selection->device()) : nullptr;
        if (selected && !selected->deviceType().isEmpty()) {
            const int presets = selected->presetsCount();
            rPresets = presets >= 0 && selected->presetName().size() >= qMin(presets, klManagerProtocolUdp::MaxPresetNames);
        } else {
            rPresets = selected != nullptr;
        }
        return complete == answering;
    }

    void check()
    {
        if (m_step == Step::WaitWindow) {
            auto* window = klUtilsApplication::findObject<klScreen1>();
            if (!window || !window->isVisible())
                return;
            // The program's own first discovery starts now, a fixed delay
            // after the window shows.
            startPhase(Step::First);
            return;
        }
        if (m_step == Step::Settle || m_step == Step::Done)
            return;
        Phase& phase = m_step == Step::First ? m_first : m_again;
        const double now = double(m_phaseClock.nsecsElapsed()) / 1e6;
        if (phase.firstQuery < 0 && followUpsSent() > m_sentAtStart)
            phase.firstQuery = now;
        const klControlDeviceList* items = list();
        const int shown = items ? items->items().size() : 0;
        if (phase.listed < 0 && shown == m_listed)
            phase.listed = now;
        if (phase.typed < 0 && shown == m_listed) {
            const std::pair<int, int> typed = typing();
            if (typed.first == typed.second)
                phase.typed = now;
        }
        bool presets = false;
        if (phase.details < 0 && shown == m_listed && detailed(presets) && presets)
            phase.details = now;
        const bool done = phase.listed >= 0 && phase.typed >= 0 && phase.details >= 0;
        if (!done && now < PhaseTimeout)
            return;
        const Step next = m_step == Step::First ? Step::Again : Step::Done;
        m_step = Step::Settle;
        QTimer::singleShot(m_settle, this, [this, next, &phase] {
            // The longest since the phase started, its settling included.
            phase.stall = m_stall;
            phase.busy = m_busy;
            std::tie(phase.answering, phase.typedCount) = typing();
            if (next == Step::Again)
                startPhase(Step::Again);
            else
                finish();
        });
    }

    // Replies lost on the first network's discovery socket: in the
    // system's buffer (its drops in /proc/net/udp, full while the window
    // did not read), and in the program's queue of read ones.
    static std::pair<qint64, qint64> dropped()
    {
        klManagerNetwork* network = klTrackerManagers::instance()->managerNetwork();
        klManagerProtocolUdp* protocol = network ? network->protocol(0) : nullptr;
        if (!protocol)
            return {-1, -1};
        qint64 socket = -1;
        QFile table(QStringLiteral("/proc/net/udp"));
        const QByteArray port = QByteArray::number(protocol->localPort(), 16).toUpper().rightJustified(4, '0');
        if (table.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : table.readAll().split('\n')) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                if (fields.size() > 12 && fields.at(1).endsWith(':' + port))
                    socket = fields.last().toLongLong();
            }
        }
        return {socket, protocol->droppedCount()};
    }

    // Follow-up datagrams the program sent on the first network.
    static qint64 followUpsSent()
    {
        klManagerNetwork* network = klTrackerManagers::instance()->managerNetwork();
        klManagerProtocolUdp* protocol = network ? network->protocol(0) : nullptr;
        return protocol ? protocol->followUpsSent() : 0;
    }

    void startPhase(Step step)
    {
        m_step = step;
        m_sentAtStart = followUpsSent();
        // Each phase's stall counts from its start to the end of its settle.
        m_stall = 0;
        m_busy = 0;
        m_phaseClock.start();
        if (step == Step::First) {
            m_clock.start();
            m_lastTick = 0;
            m_lastUsed = threadMs();
            m_probe.start();
            return;
        }
        if (QToolButton* refresh = refreshButton()) {
            // The click's own share: the list emptied, the network asked.
            const double before = threadMs();
            refresh->click();
            m_clickMs = threadMs() - before;
        }
    }

    void finish()
    {
        m_step = Step::Done;
        m_check.stop();
        struct rusage usage = {};
        getrusage(RUSAGE_SELF, &usage);
        result("first_query", m_first.firstQuery);
        result("refresh_query", m_again.firstQuery);
        result("first_listed", m_first.listed);
        result("first_typed", m_first.typed);
        result("first_details", m_first.details);
        result("first_stall", m_first.stall);
        result("first_busy", m_first.busy);
        result("refresh_listed", m_again.listed);
        result("refresh_typed", m_again.typed);
        result("refresh_details", m_again.details);
        result("refresh_stall", m_again.stall);
        result("refresh_busy", m_again.busy);
        result("refresh_click", m_clickMs);
        result("first_answering", m_first.answering);
        result("first_typed_count", m_first.typedCount);
        result("refresh_answering", m_again.answering);
        result("refresh_typed_count", m_again.typedCount);
        result("peak_kib", double(usage.ru_maxrss));
        const std::pair<qint64, qint64> lost = dropped();
        result("socket_drops", double(lost.first));
        result("queue_drops", double(lost.second));
        const bool ok = m_first.details >= 0 && m_again.details >= 0;
        QCoreApplication::exit(ok ? 0 : 1);
    }

    const int m_listed;
    const int m_silentBlock;
    const int m_settle;
    Step m_step = Step::WaitWindow;
    QTimer m_probe;
    QTimer m_check;
    QElapsedTimer m_clock;
    QElapsedTimer m_phaseClock;
    double m_lastTick = 0;
    double m_stall = 0;
    double m_busy = 0;
    double m_lastUsed = 0;
    double m_clickMs = 0;
    qint64 m_sentAtStart = 0;
    TurnProbe* m_turnProbe = nullptr;
    Phase m_first;
    Phase m_again;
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
    return wlMain::run(argc, argv);
}
