// wnlink-soak: the device manager, run as the program runs it, for a bounded
// time on a loopback network where simulated devices come and go. Run by
// hand (tools/soak/wnlink-soak.sh), inside a loopback-only namespace.
//
// The devices are simulated in this process on 127.0.0.2 to 127.0.0.7. Every
// 300 ms (WNLINK_SOAK_PACE) one thing happens at random, as on a busy
// network: a device starts or stops, is renamed, gets other preset names, is
// taken or freed by a second client, malformed or foreign datagrams reach the
// manager, a burst of replies from devices never seen before (new MAC
// addresses) arrives, the user presses Refresh, or starts the configuration
// program of a device with the run button or ends it.
//
// Once a minute a row: resident memory, the heap's bytes in use and free,
// devices up and listed, the longest event-loop stall, and what happened. At
// the end, after a last Refresh, every device still up must be listed with
// its current values and none that is gone; the device list must stay
// within its cap throughout. Exit status 0 only then, and without a stall
// over two seconds.

#include "programs/WnLink/wlMain.h"
#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceDescription.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceItem.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "common/widgets/managers/tcTrackerGui.h"
#include "tools/simulator/simDevice.h"
#include "tools/simulator/simDeviceState.h"
#include "tools/simulator/simDiscoveryDatagram.h"
#include "tools/simulator/simDiscoveryHandler.h"
#include "tools/soak/soakMemory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPixmapCache>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>
#include <QUdpSocket>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <ctime>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#include <memory>

using namespace Vek;

namespace {

constexpr int SlotCount = 6;
constexpr int FloodBurst = 40;
constexpr qint64 StallMs = 2000;
// A stall at least this long is reported on its own line, with its end on
// the monotonic clock (as `perf record -k CLOCK_MONOTONIC` stamps samples)
// and the last action before it.
constexpr qint64 ReportStallMs = 250;
const char* const ActionNames[] = {"start",   "stop",    "rename",  "preset",   "occupy",  "malformed",
                                   "foreign", "flood",   "refresh", "click",    "run",     "end program"};

void say(const QString& rLine)
{
    std::printf("%s\n", qPrintable(rLine));
    std::fflush(stdout);
}

// The calling thread's processor time, and how often it gave the processor
// up (waited) or had it taken away (preempted), so far.
struct ThreadUse
{
    double cpuMs = 0;
    long waits = 0;
    long preempted = 0;

    static ThreadUse now()
    {
        ThreadUse use;
        timespec cpu = {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        use.cpuMs = double(cpu.tv_sec) * 1000 + double(cpu.tv_nsec) / 1e6;
        struct rusage usage = {};
        getrusage(RUSAGE_THREAD, &usage);
        use.waits = usage.ru_nvcsw;
        use.preempted = usage.ru_nivcsw;
        return use;
    }
};

qint64 monotonicMs()
{
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QHostAddress slotAddress(int iSlot)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(iSlot + 2));
}

// The heap's bytes in use and held free by the allocator, in KiB: a leak
// grows the first, fragmentation the second.
struct HeapUse
{
    qint64 usedKiB = 0;
    qint64 freeKiB = 0;

    static HeapUse now()
    {
        const struct mallinfo2 info = mallinfo2();
        return {qint64((info.uordblks + info.hblkhd) / 1024), qint64(info.fordblks / 1024)};
    }
};

QString randomName(QRandomGenerator& rRandom, int iLength)
{
    QString name;
    for (int i = 0; i < iLength; ++i)
        name.append(QLatin1Char(char('a' + rRandom.bounded(26))));
    return name;
}

class Soak : public QObject
{
public:
    Soak(QWidget* pWindow, int iMinutes, quint32 iSeed, int iPace)
        : QObject(pWindow), m_window(pWindow), m_minutes(iMinutes), m_pace(iPace), m_random(iSeed), m_seed(iSeed)
    {
        for (int i = 0; i < SlotCount; ++i)
            m_devices.emplace_back(new simDevice);
        m_sender.bind(QHostAddress(QStringLiteral("127.0.1.1")));
        klManagerProcessControl* control = klTrackerManagers::instance()->managerProcessControl();
        if (qEnvironmentVariableIsSet("WNLINK_SOAK_PROGRAMS"))
            control->setProgramFolder(qEnvironmentVariable("WNLINK_SOAK_PROGRAMS"));
    }

    void start()
    {
        // The pixmap cache keeps up to its limit of pictures no window
        // shows any more: the heap grows by up to that much.
        say(QStringLiteral("seed %1, %2 minutes, an action every %3 ms, pixmap cache limit %4 KiB")
                    .arg(m_seed)
                    .arg(m_minutes)
                    .arg(m_pace)
                    .arg(QPixmapCache::cacheLimit()));
        say(QStringLiteral("| minute | resident KiB | heap in use KiB | heap free KiB | devices up | listed | list items | "
                           "longest stall ms | actions | starts | stops | renames | preset changes | occupied | "
                           "malformed | foreign | flood | refreshes | programs started | programs ended |"));
        say(QStringLiteral("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"));
        for (int i = 0; i < 3; ++i)
            startDevice(i);
        m_clock.start();
        m_minuteClock.start();
        m_lastTick.start();
        m_lastUse = ThreadUse::now();
        connect(&m_actions, &QTimer::timeout, this, [this] { act(); });
        m_actions.start(m_pace);
        connect(&m_ticks, &QTimer::timeout, this, [this] { tick(); });
        m_ticks.start(20);
        connect(&m_boxes, &QTimer::timeout, this, [] {
            // A box the manager shows is answered as a user would.
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                    if (QAbstractButton* button = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)
                                                                                : box->buttons().value(0))
                        button->click();
        });
        m_boxes.start(200);
    }

private:
    simDevice& device(int iSlot) { return *m_devices[size_t(iSlot)]; }

    void startDevice(int iSlot)
    {
        if (device(iSlot).isRunning())
            return;
        if (device(iSlot).start(slotAddress(iSlot)))
            ++m_count.starts;
        else
            say(QStringLiteral("device %1 not started: %2").arg(slotAddress(iSlot).toString(), device(iSlot).errorString()));
    }

    void stopDevice(int iSlot)
    {
        if (!device(iSlot).isRunning())
            return;
        m_occupiers[iSlot].reset();
        device(iSlot).stop();
        ++m_count.stops;
    }

    // The manager's discovery sockets, one per host network.
    QList<quint16> managerPorts() const
    {
        int networks = 0;
        {
            klLockerRuntime locker;
            const klModelRuntime* model = klLockerRuntime::model();
            networks = model ? model->networkCount() : 0;
        }
        QList<quint16> ports;
        klManagerNetwork* manager = klTrackerManagers::instance()->managerNetwork();
        for (int network = 0; manager && network < networks; ++network) {
            klManagerProtocolUdp* udp = manager->protocol(network);
            if (const QUdpSocket* socket = udp ? udp->findChild<QUdpSocket*>() : nullptr)
                ports.append(socket->localPort());
        }
        return ports;
    }

    void sendToManager(const QByteArray& rDatagram)
    {
        for (quint16 port : managerPorts())
            m_sender.writeDatagram(rDatagram, QHostAddress(QStringLiteral("127.0.0.1")), port);
    }

    // The discover reply of a device never seen before.
    QByteArray strangerReply()
    {
        const QHostAddress address(QStringLiteral("127.0.%1.%2").arg(m_random.bounded(1, 255)).arg(m_random.bounded(1, 255)));
        simDeviceState state(address);
        QString mac = QStringLiteral("02");
        for (int i = 0; i < 5; ++i)
            mac += QStringLiteral(":%1").arg(m_random.bounded(256), 2, 16, QLatin1Char('0'));
        state.setValue(QStringLiteral("Mac"), mac);
        simDiscoveryDatagram request;
        request.parse(simDiscoveryDatagram::request(simDiscoveryDatagram::Category_Broadcasting,
                                                    simDiscoveryDatagram::Command_EthernetRequest, QByteArray()));
        return simDiscoveryHandler(state, 0).reply(request);
    }

    QToolButton* refreshButton() const
    {
        auto* panel = klUtilsApplication::findObject<klPanelDeviceSet>();
        return panel ? panel->refreshButton() : nullptr;
    }

    QToolButton* runButton() const
    {
        auto* description = klUtilsApplication::findObject<klControlDeviceDescription>();
        return description ? description->findChild<QToolButton*>() : nullptr;
    }

    void clickAnyDevice()
    {
        auto* panel = klUtilsApplication::findObject<klPanelDeviceSet>();
        if (!panel)
            return;
        const QList<QWidget*> items = panel->deviceList()->items();
        if (items.isEmpty())
            return;
        QWidget* item = items.at(int(m_random.bounded(items.size())));
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    void act()
    {
        if (m_clock.elapsed() >= qint64(m_minutes) * 60000) {
            finish();
            return;
        }
        ++m_count.actions;
        const int slot = int(m_random.bounded(SlotCount));
        const int kind = int(m_random.bounded(12));
        QElapsedTimer took;
        took.start();
        m_lastAction = kind;
        m_lastActionAt.start();
        struct Timed
        {
            QElapsedTimer& took;
            qint64& longest;
            ~Timed() { longest = qMax(longest, took.elapsed()); }
        } timed{took, m_longestAction[kind]};
        switch (kind) {
        case 0:
            startDevice(slot);
            break;
        case 1:
            stopDevice(slot);
            break;
        case 2:
            if (device(slot).isRunning()
                && device(slot).setValue(QStringLiteral("DhcpName"), randomName(m_random, int(m_random.bounded(1, 16)))))
                ++m_count.renames;
            break;
        case 3:
            if (device(slot).isRunning()
                && device(slot).setValue(QStringLiteral("Preset%1/Name").arg(m_random.bounded(1, 5)),
                                         randomName(m_random, int(m_random.bounded(1, 33)))))
                ++m_count.presets;
            break;
        case 4:
            // A second client takes the device, or lets it go.
            if (m_occupiers[slot]) {
                m_occupiers[slot].reset();
            } else if (device(slot).isRunning()) {
                m_occupiers[slot].reset(new QTcpSocket);
                m_occupiers[slot]->connectToHost(slotAddress(slot), simDevice::DefaultPort);
                ++m_count.occupied;
            }
            break;
        case 5: {
            QByteArray junk(int(m_random.bounded(0, 600)), '\0');
            for (char& byte : junk)
                byte = char(m_random.bounded(256));
            sendToManager(junk);
            ++m_count.malformed;
            break;
        }
        case 6: {
            // A reply of another category, and one cut short.
            QByteArray reply = strangerReply();
            reply[2] = char(0x42);
            sendToManager(reply);
            sendToManager(strangerReply().left(int(m_random.bounded(4, 40))));
            m_count.foreign += 2;
            break;
        }
        case 7:
            if (m_random.bounded(4) == 0) {
                for (int i = 0; i < FloodBurst; ++i)
                    sendToManager(strangerReply());
                m_count.flood += FloodBurst;
            }
            break;
        case 8:
            if (QToolButton* refresh = refreshButton()) {
                refresh->click();
                ++m_count.refreshes;
            }
            break;
        case 9:
            clickAnyDevice();
            break;
        case 10:
            if (QToolButton* run = runButton(); run && run->isEnabled() && m_random.bounded(3) == 0)
                run->click();
            break;
        default: {
            // The user ends a configuration program.
            const QList<qint64> processes = klTrackerManagers::instance()->managerProcessControl()->processIds();
            for (qint64 process : processes) {
                if (m_random.bounded(2) == 0) {
                    ::kill(pid_t(process), SIGTERM);
                    ++m_count.programsEnded;
                    break;
                }
            }
            break;
        }
        }
        m_maxListed = qMax(m_maxListed, listed().size());
    }

    // The manager's devices of the selected network: address -> device.
    QMap<QString, klDataRuntimeDevice> listed() const
    {
        QMap<QString, klDataRuntimeDevice> result;
        klLockerRuntime locker;
        const klModelRuntime* model = klLockerRuntime::model();
        if (!model)
            return result;
        for (int network = 0; network < model->networkCount(); ++network)
            for (int i = 0; i < model->deviceCount(network); ++i)
                if (const klDataRuntimeDevice* item = model->device(network, i))
                    result.insert(item->hostAddress().toString(), *item);
        return result;
    }

    int listItems() const
    {
        auto* panel = klUtilsApplication::findObject<klPanelDeviceSet>();
        return panel ? panel->deviceList()->items().size() : -1;
    }

    int devicesUp()
    {
        int up = 0;
        for (int i = 0; i < SlotCount; ++i)
            up += device(i).isRunning() ? 1 : 0;
        return up;
    }

    void tick()
    {
        const qint64 interval = m_lastTick.restart();
        m_longestStall = qMax(m_longestStall, interval);
        // What the loop's thread did between two ticks: the processor time
        // it used (its work), the rest it waited or was kept from running.
        const ThreadUse use = ThreadUse::now();
        const double busy = use.cpuMs - m_lastUse.cpuMs;
        m_longestBusy = qMax(m_longestBusy, busy);
        if (interval >= ReportStallMs) {
            say(QStringLiteral("stall %1 ms ending at %2 ms (monotonic): %3 ms of processor time, %4 waits, %5 times "
                               "preempted; last action %6 %7 ms before its end")
                    .arg(interval)
                    .arg(monotonicMs())
                    .arg(busy, 0, 'f', 1)
                    .arg(use.waits - m_lastUse.waits)
                    .arg(use.preempted - m_lastUse.preempted)
                    .arg(QLatin1String(m_lastAction >= 0 ? ActionNames[m_lastAction] : "none"))
                    .arg(m_lastActionAt.isValid() ? m_lastActionAt.elapsed() : -1));
        }
        m_lastUse = use;
        // Configuration programs seen running, each counted once.
        for (qint64 process : klTrackerManagers::instance()->managerProcessControl()->processIds()) {
            if (!m_lastProcesses.contains(process)) {
                m_lastProcesses.insert(process);
                ++m_count.programsStarted;
            }
        }
        if (m_minuteClock.elapsed() < 60000)
            return;
        m_minuteClock.restart();
        ++m_minute;
        const qint64 resident = residentKiB();
        m_resident.append(resident);
        const HeapUse heap = HeapUse::now();
        m_stallOfRun = qMax(m_stallOfRun, m_longestStall);
        say(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 | %11 | %12 | %13 | %14 | %15 | %16 | "
                           "%17 | %18 | %19 | %20 |")
                .arg(m_minute)
                .arg(resident)
                .arg(heap.usedKiB)
                .arg(heap.freeKiB)
                .arg(devicesUp())
                .arg(listed().size())
                .arg(listItems())
                .arg(m_longestStall)
                .arg(m_count.actions)
                .arg(m_count.starts)
                .arg(m_count.stops)
                .arg(m_count.renames)
                .arg(m_count.presets)
                .arg(m_count.occupied)
                .arg(m_count.malformed)
                .arg(m_count.foreign)
                .arg(m_count.flood)
                .arg(m_count.refreshes)
                .arg(m_count.programsStarted)
                .arg(m_count.programsEnded));
        m_longestStall = 0;
    }

    void finish()
    {
        m_actions.stop();
        // Programs ended, second clients gone, then a last Refresh.
        for (qint64 process : klTrackerManagers::instance()->managerProcessControl()->processIds())
            ::kill(pid_t(process), SIGTERM);
        for (auto& occupier : m_occupiers)
            occupier.reset();
        // What is still queued is taken first: the last Refresh must come
        // after every stranger's reply.
        QTimer::singleShot(10000, this, [this] {
            if (QToolButton* refresh = refreshButton())
                refresh->click();
            QTimer::singleShot(8000, this, [this] { check(); });
        });
    }

    void check()
    {
        m_stallOfRun = qMax(m_stallOfRun, m_longestStall);
        const QMap<QString, klDataRuntimeDevice> shown = listed();
        int missing = 0, wrong = 0, stale = 0;
        QSet<QString> up;
        for (int i = 0; i < SlotCount; ++i) {
            if (!device(i).isRunning())
                continue;
            const QString address = slotAddress(i).toString();
            up.insert(address);
            if (!shown.contains(address)) {
                ++missing;
                say(QStringLiteral("missing: %1").arg(address));
                continue;
            }
            const klDataRuntimeDevice& item = shown.value(address);
            // The reply pads the name with NULs to its field.
            const QString name = device(i).value(QStringLiteral("DhcpName")).toString();
            QString shownName = item.dhcpName();
            while (shownName.endsWith(QChar(0)) || shownName.endsWith(QLatin1Char(' ')))
                shownName.chop(1);
            if (shownName != name || item.occupiedCount() != 0) {
                ++wrong;
                say(QStringLiteral("wrong: %1 shows %2 (%3 occupied), device has %4")
                        .arg(address, item.dhcpName())
                        .arg(item.occupiedCount())
                        .arg(name));
            }
        }
        for (const QString& address : shown.keys()) {
            if (!up.contains(address)) {
                ++stale;
                say(QStringLiteral("gone but listed: %1").arg(address));
            }
        }
        const int from = qMin(2, m_resident.size() - 1);
        const double slope = residentSlope(m_resident, from);
        const bool stalled = m_stallOfRun > StallMs;
        say(QString());
        say(QStringLiteral("end: %1 devices up, %2 listed, %3 missing, %4 with wrong values, %5 gone but listed; "
                           "most listed at once %6 (list items %7); longest stall %8 ms; resident %9 -> %10 KiB, "
                           "slope from minute %11: %12 KiB per minute")
                .arg(up.size())
                .arg(shown.size())
                .arg(missing)
                .arg(wrong)
                .arg(stale)
                .arg(m_maxListed)
                .arg(listItems())
                .arg(m_stallOfRun)
                .arg(m_resident.value(0))
                .arg(m_resident.value(m_resident.size() - 1))
                .arg(from + 1)
                .arg(slope, 0, 'f', 1));
        QStringList actions;
        for (int kind = 0; kind < 12; ++kind)
            actions.append(QStringLiteral("%1 %2").arg(QLatin1String(ActionNames[kind])).arg(m_longestAction[kind]));
        say(QStringLiteral("longest action, ms: %1").arg(actions.join(QStringLiteral(", "))));
        say(QStringLiteral("most processor time between two ticks: %1 ms").arg(m_longestBusy, 0, 'f', 1));
        m_exitCode = (missing || wrong || stale || stalled) ? 1 : 0;
        if (qEnvironmentVariableIsSet("WNLINK_SOAK_QUICK_EXIT")) {
            // Nothing is torn down: a heap profiler then counts whatever
            // the manager still holds as not freed.
            std::fflush(nullptr);
            ::_exit(m_exitCode);
        }
        QCoreApplication::exit(m_exitCode);
    }

    struct Counts
    {
        int actions = 0, starts = 0, stops = 0, renames = 0, presets = 0, occupied = 0, malformed = 0, foreign = 0,
            flood = 0, refreshes = 0, programsStarted = 0, programsEnded = 0;
    };

    QWidget* m_window;
    int m_minutes;
    // Milliseconds between two actions.
    int m_pace;
    QRandomGenerator m_random;
    quint32 m_seed;
    std::vector<std::unique_ptr<simDevice>> m_devices;
    std::unique_ptr<QTcpSocket> m_occupiers[SlotCount];
    QUdpSocket m_sender;
    QTimer m_actions, m_ticks, m_boxes;
    QElapsedTimer m_clock, m_minuteClock, m_lastTick;
    qint64 m_longestStall = 0;
    // The longest each kind of action took in its own call.
    qint64 m_longestAction[12] = {};
    int m_lastAction = -1;
    ThreadUse m_lastUse;
    double m_longestBusy = 0;
    QElapsedTimer m_lastActionAt;
    qint64 m_stallOfRun = 0;
    int m_minute = 0;
    int m_maxListed = 0;
    QList<qint64> m_resident;
    QSet<qint64> m_lastProcesses;
    Counts m_count;
    int m_exitCode = 1;
};

// Runs as the application object is made: waits for the main window.
void hook()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible() && box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
        QWidget* window = tcTrackerGui::instance()->widget();
        if (!window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        const int minutes = qMax(1, qEnvironmentVariableIntValue("WNLINK_SOAK_MINUTES"));
        const quint32 seed = qEnvironmentVariableIsSet("WNLINK_SOAK_SEED")
                                 ? qEnvironmentVariable("WNLINK_SOAK_SEED").toUInt()
                                 : QRandomGenerator::global()->generate();
        // A shorter pace packs more of the run into fewer minutes.
        const int pace = qEnvironmentVariableIsSet("WNLINK_SOAK_PACE")
                             ? qMax(10, qEnvironmentVariableIntValue("WNLINK_SOAK_PACE"))
                             : 300;
        (new Soak(window, minutes, seed, pace))->start();
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)

int main(int argc, char** argv)
{
    return wlMain::run(argc, argv);
}
