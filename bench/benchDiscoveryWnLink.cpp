// wnlink-bench-discovery: the device manager's window on a network of many
// devices. Run by hand, on loopback only, e.g.
//
//   unshare -rn sh -c 'ip link set lo up && exec "$0" "$@"' wnlink-bench-discovery
//
// For each count N it starts, in processes of its own (this program with
// --serve, the devices spread over several processes as over several
// boxes, and --measure):
// - N simulated devices on 127.0.10.1 onwards and S silent repliers on
//   127.0.50.1 onwards (--silent, N when not given), which answer the
//   network-settings request and nothing else (no model, version, name or
//   presets); each process hears the broadcasts on one socket and hands
//   each to the devices it names. N + S may pass the list's bound (up to
//   MaxNetworkDevices): the list then keeps a part of them, and what is
//   timed is that part, listed, and its answering devices typed;
// - the device manager's window, offscreen, with the device plug-in and the
//   loopback network "loopback,ethernet,127.0.0.1,127.255.255.255", wired
//   as the program wires it; with --program, the program itself instead
//   (wnlink-bench-discovery-window: its own entry, splash, window and
//   wiring, in a scratch world, on the platform QT_QPA_PLATFORM names or
//   offscreen), which also waits for the details (model, version and model
//   name of each answering device, the presets of the selected one).
// The window discovers the network twice: once when the network is first
// selected, once when Refresh is clicked. Measured in the window's process:
// the time to all N + S devices listed (at most the list's bound) and to
// every listed simulated device shown with its type (enabled items), how
// many of them are typed at the end of each discovery, the longest
// event-loop stall (a 5 ms timer that measures its own lateness), and the
// peak resident memory.
// Counted at the devices: each discovery request that was meant for them.
// With --accessible the program runs on an X server of its own (Xvfb), with
// a session bus and the accessibility bus launched on it and
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, and a listener for every object event
// on that bus: the bridge works as beside a screen reader.
// BENCH_WINDOW_LOG names a file for the window's log lines (else dropped).

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klManagerNetwork.h"
#include "Link/Link-Common/managers/klManagerProtocolUdp.h"
#include "Link/Link-Common/managers/klManagerProcessControl.h"
#include "Link/Link-Common/managers/klManagerStyle_Link.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/managers/klTrackerManagers.h"
#include "Link/Link-Common/models/klModelRuntime.h"
#include "Link/Link-Common/utils/klTypes.h"
#include "Link/Link-Common/widgets/controls/klControlDeviceList.h"
#include "Link/Link-Common/widgets/pages/klScreen1.h"
#include "Link/Link-Common/widgets/panels/klPanelDeviceSet.h"
#include "Link/Link-Common/widgets/panels/klPanelNetworkSet.h"
#include "Link/Link-Common/widgets/utils/klUtilsApplication.h"
#include "common/converters/tcConverter_QHostAddress.h"
#include "common/converters/tcConverter_tcMacAddress.h"
#include "common/managers/tcTrackerConverter.h"
#include "common/utils/tcUtilsApplication.h"
#include "tests/Link/support/klTestWiring.h"
#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"
#include "tools/simulator/simDeviceState.h"
#include "tools/simulator/simDiscoveryDatagram.h"
#include "tools/simulator/simFault.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUdpSocket>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using namespace Vek;

namespace {

const char* const Networks = "loopback,ethernet,127.0.0.1,127.255.255.255";
constexpr int ProbeInterval = 5;
constexpr int DiscoveryTimeout = 30000;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Simulated devices from the first block on, silent ones from the second:
// 4,096 of each fit below the next.
constexpr int SimulatedBlock = 10;
constexpr int SilentBlock = 50;
constexpr int MaxNetworkDevices = 4096;

QHostAddress deviceAddress(int iBlock, int iIndex)
{
    return QHostAddress(QStringLiteral("127.0.%1.%2").arg(iBlock + iIndex / 200).arg(1 + iIndex % 200));
}

// Whether the listed device at the address answers the follow-up queries.
bool isAnswering(const QHostAddress& rAddress)
{
    const int block = int((rAddress.toIPv4Address() >> 8) & 0xFF);
    return block >= SimulatedBlock && block < SilentBlock;
}

// ---- the devices -------------------------------------------------------

// Requests meant for one group of devices, by command name: in total and
// per device.
struct Tally
{
    QMap<QByteArray, int> total;
    QHash<QByteArray, QHash<int, int>> perDevice;
};

int serve(int iCount, int iSilent, int iPart, int iParts)
{
    std::vector<std::unique_ptr<simDevice>> devices;
    // The devices by MAC, for the broadcasts that name one.
    QHash<QByteArray, simDevice*> byMac;
    Tally tallies[2];
    for (int group = 0; group < 2; ++group) {
        for (int index = iPart; index < (group == 0 ? iCount : iSilent); index += iParts) {
            devices.emplace_back(new simDevice);
            simDevice* device = devices.back().get();
            // The process hears each broadcast once, below, and hands it to
            // the devices it is meant for: a socket per device would wake
            // every device of every process for every query (2N sockets
            // for each datagram the window broadcasts), which on a shared
            // machine slows the devices' answers more than the window.
            device->setListensToBroadcasts(false);
            if (!device->start(deviceAddress(group == 0 ? SimulatedBlock : SilentBlock, index))) {
                out() << "error " << device->errorString() << Qt::endl;
                return 1;
            }
            // Counted as they come; the log itself is not needed.
            device->setRequestLogLimit(1);
            if (group == 1) {
                for (const char* name : {"GET_MODEL", "GET_VERSION", "GET_MODEL_NAME", "GET_PRESET_COUNT",
                                         "GET_PRESET_NAME", "GET_FW_VERSION"})
                    device->injectDiscoveryFault(name, simFault::noAnswer());
            }
            const QByteArray mac = device->state().macAddress();
            byMac.insert(mac, device);
            const bool first = group == 0 && index == 0;
            Tally& tally = tallies[group];
            QObject::connect(device, &simDevice::signalRequest, [&tally, mac, first, index](const simRequestLogEntry& rEntry) {
                simDiscoveryDatagram datagram;
                if (datagram.parse(rEntry.raw) != simDiscoveryDatagram::Status_Ok)
                    return;
                const bool broadcast = datagram.category() == 0x80;
                // A broadcast for everyone is counted once, by the first
                // device; one that names a MAC by that device alone.
                if (broadcast && datagram.macAddress().isEmpty() && !first)
                    return;
                if (!datagram.macAddress().isEmpty() && datagram.macAddress() != mac)
                    return;
                const QByteArray name = rEntry.commandName + (broadcast ? "" : " (unicast)");
                ++tally.total[name];
                ++tally.perDevice[name][index];
            });
        }
    }
    QUdpSocket broadcasts;
    if (!broadcasts.bind(QHostAddress(QStringLiteral("127.255.255.255")), simDevice::DefaultPort,
                         QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        out() << "error " << broadcasts.errorString() << Qt::endl;
        return 1;
    }
    // Every query of a discovery reaches every process: room for a burst
    // of them while the process waits for the processor.
    broadcasts.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 << 20);
    QObject::connect(&broadcasts, &QUdpSocket::readyRead, [&broadcasts, &devices, &byMac] {
        while (broadcasts.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = broadcasts.receiveDatagram();
            const quint16 port = quint16(qMax(0, datagram.senderPort()));
            simDiscoveryDatagram request;
            const QByteArray mac = request.parse(datagram.data()) == simDiscoveryDatagram::Status_Ok
                                           ? request.macAddress()
                                           : QByteArray();
            if (!mac.isEmpty()) {
                if (simDevice* device = byMac.value(mac))
                    device->handleBroadcast(datagram.data(), datagram.senderAddress(), port);
                continue;
            }
            for (auto& device : devices)
                device->handleBroadcast(datagram.data(), datagram.senderAddress(), port);
        }
    });
    out() << "ready" << Qt::endl;

    // One line on standard input asks for the tallies.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        QFile in;
        in.open(0, QIODevice::ReadOnly);
        const QByteArray line = in.readLine().trimmed();
        if (line != "report") {
            QCoreApplication::quit();
            return;
        }
        for (int group = 0; group < 2; ++group) {
            const Tally& tally = tallies[group];
            for (auto it = tally.total.cbegin(); it != tally.total.cend(); ++it) {
                int repeated = 0;
                int most = 0;
                for (int times : tally.perDevice.value(it.key())) {
                    repeated += times > 1;
                    most = qMax(most, times);
                }
                out() << "count\t" << (group == 0 ? "simulated" : "silent") << '\t' << it.key() << '\t'
                      << it.value() << '\t' << tally.perDevice.value(it.key()).size() << '\t' << repeated << '\t'
                      << most << Qt::endl;
            }
        }
        out() << "end" << Qt::endl;
    });
    return QCoreApplication::exec();
}

// ---- the window --------------------------------------------------------

// How long the event loop left a 5 ms timer waiting beyond its time.
class Probe : public QObject
{
public:
    Probe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(ProbeInterval);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double now = double(m_clock.nsecsElapsed()) / 1e6;
            m_longest = qMax(m_longest, now - m_last - ProbeInterval);
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    double longest() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
};

struct Listing
{
    double all = -1;
    double typed = -1;
    // At the end of the discovery and its settling: the listed devices that
    // answer, and how many of them are shown with their type.
    int answering = 0;
    int typedCount = 0;
};

// The listed devices that answer, and those of them shown enabled (their
// type known through the plug-in).
std::pair<int, int> typing(const klControlDeviceList* pList)
{
    const QList<QWidget*>& items = pList->items();
    int answering = 0;
    int typed = 0;
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    const int count = qMin(items.size(), model->deviceCount(0));
    for (int i = 0; i < count; ++i) {
        const klDataRuntimeDevice* device = model->device(0, i);
        if (!device || !isAnswering(device->hostAddress()))
            continue;
        ++answering;
        typed += items.at(i)->isEnabled();
    }
    return {answering, typed};
}

// Runs the event loop from rStart until the list holds iListed items, every
// one of them that answers enabled.
bool discover(klControlDeviceList* pList, int iListed, const std::function<void()>& rStart, Listing& rListing)
{
    QElapsedTimer clock;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, [&] {
        const QList<QWidget*>& items = pList->items();
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (rListing.all < 0 && items.size() == iListed)
            rListing.all = now;
        if (rListing.typed < 0 && items.size() == iListed) {
            const std::pair<int, int> typed = typing(pList);
            if (typed.second == typed.first)
                rListing.typed = now;
        }
        if ((rListing.all >= 0 && rListing.typed >= 0) || clock.elapsed() > DiscoveryTimeout)
            loop.quit();
    });
    clock.start();
    rStart();
    check.start(1);
    loop.exec();
    return rListing.all >= 0 && rListing.typed >= 0;
}

// Whether the selected device (the first listed) answers: then its presets
// are read, else only their count is asked for.
bool selectedAnswers()
{
    klLockerRuntime locker;
    const klDataRuntimeDevice* device = klLockerRuntime::model()->device(0, 0);
    return device && !device->deviceType().isEmpty();
}

void settle(int iMilliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(iMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int measure(int iCount, int iSilent, int iSettle)
{
    // What the program's start-up sets up before its window.
    tcUtilsApplication::installMessageHandler();
    tcUtilsApplication::setLogCategories(
        {QStringLiteral("network"), QStringLiteral("device"), QStringLiteral("model"), QStringLiteral("warning")},
        true);
    klTypes::registerMetaTypes();
    tcTrackerConverter::instance()->registerConverter(new tcConverter_QHostAddress);
    tcTrackerConverter::instance()->registerConverter(new tcConverter_tcMacAddress);
    klUtilsApplication::initializeLook();
    auto* network = new klManagerNetwork(qApp);
    auto* control = new klManagerProcessControl(qApp);
    klTrackerManagers::instance()->setManagerStyle(new klManagerStyle_Link(qApp));
    klTrackerManagers::instance()->setManagerNetwork(network);
    klTrackerManagers::instance()->setManagerProcessControl(control);
    loadDevicePlugins(QStringLiteral(PLUGIN_FOLDER));

    auto* window = new klScreen1;
    klTestWiring::wire(window, klLockerRuntime::model(), control, network);
    window->show();
    klUtilsApplication::findObject<klPanelNetworkSet>()->slotRefresh();
    auto* panel = klUtilsApplication::findObject<klPanelDeviceSet>();
    klControlDeviceList* list = panel->deviceList();
    QToolButton* refresh = panel->refreshButton();
    settle(200);

    Probe probe;
    Listing first;
    const int listed = qMin(iCount + iSilent, klManagerProtocolUdp::MaxDevices);
    // Selecting the network starts its first discovery.
    const bool found = discover(list, listed, [] {
        klLockerRuntime locker;
        klDataRuntimeSelection selection(*klLockerRuntime::model()->selection());
        selection.setNetwork(0);
        selection.setDevice(0);
        klLockerRuntime::model()->setSelection(selection);
    }, first);
    settle(iSettle);
    std::tie(first.answering, first.typedCount) = typing(list);
    const bool firstAnswers = selectedAnswers();
    Listing again;
    const bool refound = refresh && discover(list, listed, [refresh] { refresh->click(); }, again);
    settle(iSettle);
    std::tie(again.answering, again.typedCount) = typing(list);
    const bool againAnswers = selectedAnswers();

    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    out() << "result\tfirst_all\t" << first.all << Qt::endl;
    out() << "result\tfirst_typed\t" << first.typed << Qt::endl;
    out() << "result\trefresh_all\t" << again.all << Qt::endl;
    out() << "result\trefresh_typed\t" << again.typed << Qt::endl;
    out() << "result\tfirst_answering\t" << first.answering << Qt::endl;
    out() << "result\tfirst_typed_count\t" << first.typedCount << Qt::endl;
    out() << "result\trefresh_answering\t" << again.answering << Qt::endl;
    out() << "result\trefresh_typed_count\t" << again.typedCount << Qt::endl;
    out() << "result\tstall\t" << probe.longest() << Qt::endl;
    out() << "result\tpeak_kib\t" << usage.ru_maxrss << Qt::endl;
    out() << "result\titems\t" << list->items().size() << Qt::endl;
    {
        int typed = 0;
        int enabled = 0;
        klLockerRuntime locker;
        for (int i = 0; i < klLockerRuntime::model()->deviceCount(0); ++i) {
            const klDataRuntimeDevice* device = klLockerRuntime::model()->device(0, i);
            typed += !device->deviceType().isEmpty();
        }
        for (const QWidget* item : list->items())
            enabled += item->isEnabled();
        out() << "result\ttyped\t" << typed << Qt::endl;
        out() << "result\tenabled\t" << enabled << Qt::endl;
    }
    out() << "result\tpresets_needed\t" << (firstAnswers ? 5 : 1) + (againAnswers ? 5 : 1) << Qt::endl;
    return found && refound ? 0 : 1;
}

// ---- the driver --------------------------------------------------------

struct Counted
{
    QString group;
    QString name;
    int total = 0;
    int devices = 0;
    int repeated = 0;
    int most = 0;
};

struct Run
{
    int count = 0;
    int silent = 0;
    int settle = 0;
    int parts = 1;
    bool program = false;
    bool accessible = false;
};

// A desktop with the accessibility bridge on, private to the benchmark's
// namespace: a session bus with the accessibility bus launched on it and
// an X server on a display of its own choosing.
class AccessibleDesktop
{
public:
    ~AccessibleDesktop()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("bench-listener"));
        for (QProcess* process : {&m_monitor, &m_launcher, &m_server, &m_bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(3000)) {
                    process->kill();
                    process->waitForFinished();
                }
            }
        }
    }

    bool start()
    {
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        m_address = firstLine(m_bus);
        if (m_address.isEmpty())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        // The accessibility bus's socket goes there, not into the shared
        // home folder where another run would take it over.
        if (!m_runtime.isValid())
            return false;
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        // Kept as it is when its last client leaves: the launcher's
        // property on the root window must outlive the launcher's visit.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
        m_display = firstLine(m_server);
        if (m_display.isEmpty())
            return false;
        // Started on the display, the launcher writes the accessibility
        // bus's address on its root window, where the program's bridge
        // finds it at once. Without it the bridge asks the session bus and
        // registers before the answer has come: it then stays off the bus.
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + m_display);
        m_launcher.setProcessEnvironment(environment);
        m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
        if (!m_launcher.waitForStarted())
            return false;
        // The launcher registers the accessibility bus on the session bus.
        QProcess ask;
        ask.setProcessEnvironment(environment);
        for (int attempt = 0; attempt < 50; ++attempt) {
            ask.start(QStringLiteral("dbus-send"),
                      {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.a11y.Bus"),
                       QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
            if (ask.waitForFinished(2000) && ask.exitCode() == 0) {
                const QString reply = QString::fromLocal8Bit(ask.readAllStandardOutput());
                // Switched on as a desktop does for a screen reader: else
                // the program's bridge stays off the accessibility bus.
                ask.start(QStringLiteral("dbus-send"),
                          {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                           QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                           QStringLiteral("org.freedesktop.DBus.Properties.Set"), QStringLiteral("string:org.a11y.Status"),
                           QStringLiteral("string:IsEnabled"), QStringLiteral("variant:boolean:true")});
                return ask.waitForFinished(5000) && ask.exitCode() == 0 && listen(reply);
            }
            QThread::msleep(100);
        }
        return false;
    }

    void addTo(QProcessEnvironment& rEnvironment) const
    {
        rEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        rEnvironment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + m_display);
        rEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        rEnvironment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }

    // How many object events the accessibility bus carried so far: none
    // means the program's bridge never reached it.
    int eventsHeard() const
    {
        QFile heard(heardPath());
        return heard.open(QIODevice::ReadOnly) ? int(heard.readAll().count("\nsig")) : 0;
    }

private:
    // Listens to every object event on the accessibility bus, as a screen
    // reader does: the program's bridge sends its events only when someone
    // listens.
    bool listen(const QString& rReply)
    {
        const int open = rReply.indexOf(QLatin1Char('"'));
        const int close = rReply.lastIndexOf(QLatin1Char('"'));
        if (open < 0 || close <= open)
            return false;
        m_accessibilityBus = rReply.mid(open + 1, close - open - 1);
        m_listener = QDBusConnection::connectToBus(m_accessibilityBus,
                                                   QStringLiteral("bench-listener"));
        if (!m_listener.isConnected())
            return false;
        QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        call << QStringLiteral("object:");
        const QDBusMessage reply = m_listener.call(call, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            out() << "no listener on the accessibility bus: " << reply.errorMessage() << Qt::endl;
            return false;
        }
        // One line per object event, counted at the end.
        m_monitor.setStandardOutputFile(heardPath());
        m_monitor.start(QStringLiteral("dbus-monitor"),
                        {QStringLiteral("--address"), m_accessibilityBus, QStringLiteral("--profile"),
                         QStringLiteral("type='signal',interface='org.a11y.atspi.Event.Object'")});
        return m_monitor.waitForStarted();
    }

    QString heardPath() const { return m_runtime.filePath(QStringLiteral("heard")); }

    static QString firstLine(QProcess& rProcess)
    {
        if (!rProcess.waitForStarted())
            return QString();
        while (!rProcess.canReadLine()) {
            if (!rProcess.waitForReadyRead(10000))
                return QString();
        }
        return QString::fromLocal8Bit(rProcess.readLine().trimmed());
    }

    QProcess m_bus;
    QProcess m_monitor;
    QProcess m_launcher;
    QProcess m_server;
    QString m_address;
    QString m_display;
    QString m_accessibilityBus;
    QTemporaryDir m_runtime;
    QDBusConnection m_listener{QString()};
};

bool runOne(const Run& rRun, QStringList& rRows, QStringList& rDetails)
{
    const int iCount = rRun.count;
    const int iSilent = rRun.silent;
    const int iSettle = rRun.settle;
    const int iParts = rRun.parts;
    const QString self = QCoreApplication::applicationFilePath();
    const int listed = qMin(iCount + iSilent, klManagerProtocolUdp::MaxDevices);
    std::vector<std::unique_ptr<QProcess>> parts;
    for (int part = 0; part < iParts; ++part) {
        parts.emplace_back(new QProcess);
        QProcess& devices = *parts.back();
        devices.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        devices.start(self, {QStringLiteral("--serve"), QString::number(iCount), QString::number(iSilent),
                             QString::number(part),
                             QString::number(iParts)});
    }
    for (auto& devices : parts) {
        if (!devices->waitForStarted() || !(devices->canReadLine() || devices->waitForReadyRead(60000))) {
            out() << "the simulated devices do not start" << Qt::endl;
            return false;
        }
        const QByteArray ready = devices->readLine().trimmed();
        if (ready != "ready") {
            out() << "the simulated devices do not start: " << ready << Qt::endl;
            return false;
        }
    }

    QProcess window;
    // The window's log lines, as the program writes them; kept when asked.
    window.setStandardErrorFile(qEnvironmentVariableIsSet("BENCH_WINDOW_LOG") ? qEnvironmentVariable("BENCH_WINDOW_LOG")
                                                                              : QProcess::nullDevice());
    // The program's scratch world, kept until it has ended.
    std::unique_ptr<vekProgramSandbox> sandbox;
    // Ends after the window.
    AccessibleDesktop desktop;
    if (rRun.program) {
        sandbox.reset(new vekProgramSandbox(QStringLiteral(WINDOW_PROGRAM), QStringLiteral("WnLink")));
        if (!sandbox->isValid()
            || !sandbox->linkBeside(QFileInfo(QStringLiteral(PLUGIN_FOLDER)).absolutePath(),
                                    QStringLiteral("WnLinkPlugins"))) {
            out() << "no scratch world for the program" << Qt::endl;
            return false;
        }
        QProcessEnvironment extra;
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
        extra.insert(QStringLiteral("QT_QPA_PLATFORM"), platform.isEmpty() ? QStringLiteral("offscreen") : platform);
        extra.insert(QStringLiteral("VEK_NETWORKS"), QString::fromLatin1(Networks));
        extra.insert(QStringLiteral("BENCH_LISTED"), QString::number(listed));
        // Which listed devices answer: those below the silent ones' block.
        extra.insert(QStringLiteral("BENCH_SILENT_BLOCK"), QString::number(SilentBlock));
        extra.insert(QStringLiteral("BENCH_SETTLE"), QString::number(iSettle));
        if (rRun.accessible) {
            if (!desktop.start()) {
                out() << "no desktop with the accessibility bus (dbus-daemon, at-spi-bus-launcher, Xvfb)" << Qt::endl;
                return false;
            }
            desktop.addTo(extra);
        }
        sandbox->start(window, {}, extra);
        // Two phases of at most two minutes each, and their settling.
        window.waitForFinished(4 * 60000 + 2 * iSettle + 30000);
        if (rRun.accessible) {
            const int heard = desktop.eventsHeard();
            out() << "accessibility events on the bus: " << heard << Qt::endl;
            if (heard == 0)
                out() << "the program's accessibility bridge never reached the bus: these figures are without it"
                      << Qt::endl;
        }
    } else {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VEK_NETWORKS"), QString::fromLatin1(Networks));
        window.setProcessEnvironment(environment);
        window.start(self, {QStringLiteral("--measure"), QString::number(iCount), QString::number(iSilent),
                            QString::number(iSettle)});
        window.waitForFinished(4 * DiscoveryTimeout + 4 * iSettle + 30000);
    }
    if (window.state() != QProcess::NotRunning) {
        window.kill();
        window.waitForFinished();
    }
    QHash<QString, double> results;
    for (const QByteArray& line : window.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3 && fields.at(0) == "result")
            results.insert(QString::fromLatin1(fields.at(1)), fields.at(2).toDouble());
    }

    // The tallies of all processes, summed per group and request.
    QList<Counted> counted;
    for (auto& part : parts) {
        QProcess& devices = *part;
        devices.write("report\n");
        bool ended = false;
        while (!ended && (devices.canReadLine() || devices.waitForReadyRead(10000))) {
            while (devices.canReadLine()) {
                const QByteArray line = devices.readLine().trimmed();
                if (line == "end") {
                    ended = true;
                    break;
                }
                const QList<QByteArray> fields = line.split('\t');
                if (fields.size() != 7 || fields.at(0) != "count")
                    continue;
                const Counted row{QString::fromLatin1(fields.at(1)), QString::fromLatin1(fields.at(2)),
                                  fields.at(3).toInt(), fields.at(4).toInt(), fields.at(5).toInt(),
                                  fields.at(6).toInt()};
                auto it = std::find_if(counted.begin(), counted.end(), [&row](const Counted& rOther) {
                    return rOther.group == row.group && rOther.name == row.name;
                });
                if (it == counted.end()) {
                    counted.append(row);
                } else {
                    it->total += row.total;
                    it->devices += row.devices;
                    it->repeated += row.repeated;
                    it->most = qMax(it->most, row.most);
                }
            }
        }
        devices.write("quit\n");
        if (!devices.waitForFinished(5000))
            devices.kill();
    }
    std::sort(counted.begin(), counted.end(), [](const Counted& a, const Counted& b) {
        return a.group != b.group ? a.group > b.group : a.name < b.name;
    });

    if (window.exitCode() != 0 || window.exitStatus() != QProcess::NormalExit) {
        out() << "N = " << iCount << ": the window did not list every device (exit " << window.exitCode() << ")"
              << Qt::endl;
    }

    // Needed for two discoveries of the listed devices: the broadcast, the
    // three completion queries of each device; and the presets of the
    // selected device (its count, and its four names when it answers).
    // Beyond the list's bound devices that are dropped again are asked as
    // well: then it is a floor.
    int sent = 0;
    int needed = 2 + 2 * listed * 3 + int(results.value(QStringLiteral("presets_needed"), 0));
    // Completion queries to simulated devices beyond one per device and
    // discovery: none is needed, each answers.
    int extra = 0;
    for (const Counted& row : qAsConst(counted)) {
        sent += row.total;
        if (row.group == QLatin1String("simulated") && row.name.startsWith(QLatin1String("GET_"))
            && !row.name.startsWith(QLatin1String("GET_PRESET")))
            extra += row.total - 2 * iCount;
        rDetails.append(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |")
                                .arg(iCount)
                                .arg(row.group, row.name)
                                .arg(row.total)
                                .arg(row.devices)
                                .arg(row.most));
    }
    const auto ms = [&results](const char* key) {
        const double value = results.value(QString::fromLatin1(key), -1);
        return value < 0 ? QStringLiteral("not reached") : QStringLiteral("%1 ms").arg(value, 0, 'f', 0);
    };
    // The listed devices that answer and are typed, of those that answer,
    // at the end of each discovery.
    const auto typedOf = [&results](const char* pPhase) {
        const QString phase = QString::fromLatin1(pPhase);
        return QStringLiteral("%1 of %2")
                .arg(results.value(phase + QStringLiteral("_typed_count"), -1))
                .arg(results.value(phase + QStringLiteral("_answering"), -1));
    };
    const QString extraText = iCount + iSilent > listed ? QStringLiteral("-") : QString::number(extra);
    if (rRun.program) {
        rRows.append(QStringLiteral("| %1 + %2 | %3 / %4 | %5 / %6 / %7 | %8 / %9 / %10 | %11 / %12 | %13 ms / %14 ms | %15 ms / %16 ms (click %17 ms) | %18 MB | %19 | %20 | %21 / %22 |")
                             .arg(iCount)
                             .arg(iSilent)
                             .arg(ms("first_query"), ms("refresh_query"))
                             .arg(ms("first_listed"), ms("first_typed"), ms("first_details"), ms("refresh_listed"),
                                  ms("refresh_typed"), ms("refresh_details"), typedOf("first"), typedOf("refresh"))
                             .arg(results.value(QStringLiteral("first_stall"), -1), 0, 'f', 1)
                             .arg(results.value(QStringLiteral("refresh_stall"), -1), 0, 'f', 1)
                             .arg(results.value(QStringLiteral("first_busy"), -1), 0, 'f', 1)
                             .arg(results.value(QStringLiteral("refresh_busy"), -1), 0, 'f', 1)
                             .arg(results.value(QStringLiteral("refresh_click"), -1), 0, 'f', 1)
                             .arg(results.value(QStringLiteral("peak_kib"), 0) / 1024.0, 0, 'f', 1)
                             .arg(sent)
                             .arg(extraText)
                             .arg(results.value(QStringLiteral("socket_drops"), -1))
                             .arg(results.value(QStringLiteral("queue_drops"), -1)));
        return window.exitCode() == 0;
    }
    rRows.append(QStringLiteral("| %1 + %2 | %3 / %4 | %5 / %6 | %7 / %8 | %9 ms | %10 MB | %11 / %12 | %13 |")
                         .arg(iCount)
                         .arg(iSilent)
                         .arg(ms("first_all"), ms("first_typed"), ms("refresh_all"), ms("refresh_typed"),
                              typedOf("first"), typedOf("refresh"))
                         .arg(results.value(QStringLiteral("stall"), -1), 0, 'f', 1)
                         .arg(results.value(QStringLiteral("peak_kib"), 0) / 1024.0, 0, 'f', 1)
                         .arg(sent)
                         .arg(needed)
                         .arg(extraText));
    return window.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.size() >= 6 && arguments.at(1) == QLatin1String("--serve")) {
        QCoreApplication application(argc, argv);
        return serve(arguments.at(2).toInt(), arguments.at(3).toInt(), arguments.at(4).toInt(),
                     qMax(1, arguments.at(5).toInt()));
    }
    if (arguments.size() >= 5 && arguments.at(1) == QLatin1String("--measure")) {
        QApplication application(argc, argv);
        return measure(arguments.at(2).toInt(), arguments.at(3).toInt(), arguments.at(4).toInt());
    }

    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption countsOption(QStringLiteral("counts"),
                                          QStringLiteral("Device counts N to measure, comma-separated."),
                                          QStringLiteral("list"), QStringLiteral("32,128,256"));
    const QCommandLineOption settleOption(QStringLiteral("settle"),
                                          QStringLiteral("Milliseconds the window runs on after each discovery."),
                                          QStringLiteral("ms"), QStringLiteral("3000"));
    const QCommandLineOption partsOption(QStringLiteral("device-processes"),
                                         QStringLiteral("Processes the simulated devices are spread over."),
                                         QStringLiteral("n"), QStringLiteral("8"));
    const QCommandLineOption silentOption(QStringLiteral("silent"),
                                          QStringLiteral("Silent repliers beside the N devices (N when not given)."),
                                          QStringLiteral("n"));
    const QCommandLineOption programOption(QStringLiteral("program"),
                                           QStringLiteral("Measure the program itself (its entry and window) rather "
                                                          "than the window in a process of the benchmark."));
    parser.addOption(countsOption);
    parser.addOption(silentOption);
    const QCommandLineOption accessibleOption(QStringLiteral("accessible"),
                                              QStringLiteral("With --program: the program on an X server of its own "
                                                             "with the accessibility bridge on, as beside a screen "
                                                             "reader."));
    parser.addOption(programOption);
    parser.addOption(accessibleOption);
    parser.addOption(settleOption);
    parser.addOption(partsOption);
    parser.addHelpOption();
    parser.process(application);
    if (!simDevice::isAllowedAddress(deviceAddress(SimulatedBlock, 0))) {
        out() << "loopback addresses only" << Qt::endl;
        return 1;
    }

    QStringList rows;
    QStringList details;
    bool ok = true;
    for (const QString& text : parser.value(countsOption).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        Run run;
        run.count = text.toInt();
        run.silent = parser.isSet(silentOption) ? parser.value(silentOption).toInt() : run.count;
        run.settle = parser.value(settleOption).toInt();
        run.parts = qMax(1, parser.value(partsOption).toInt());
        run.program = parser.isSet(programOption);
        run.accessible = run.program && parser.isSet(accessibleOption);
        // Beyond the list's bound the list keeps a part of them.
        if (run.count < 1 || run.silent < 0 || run.count + run.silent > MaxNetworkDevices) {
            out() << "invalid count " << text << " (with " << run.silent << " silent; at most "
                  << MaxNetworkDevices << " in all)" << Qt::endl;
            return 2;
        }
        ok = runOne(run, rows, details) && ok;
    }
    if (parser.isSet(programOption)) {
        out() << "| N + S silent | first follow-up query, start / Refresh | listed / answering typed / details, "
                 "at start | same, after Refresh | "
                 "listed answering devices typed, start / Refresh | longest stall, "
                 "start / Refresh | longest turn's processor time, start / Refresh (Refresh click) | "
                 "peak resident | requests sent | repeated queries to simulated devices | "
                 "replies dropped, socket / queue |"
              << Qt::endl
              << "|---|---|---|---|---|---|---|---|---|---|---|" << Qt::endl;
    } else {
        out() << "| N + S silent | listed / answering typed, first discovery | same, after Refresh | "
                 "listed answering devices typed, first / Refresh | longest stall | "
                 "peak resident | requests sent / needed | repeated queries to simulated devices |"
              << Qt::endl
              << "|---|---|---|---|---|---|---|---|" << Qt::endl;
    }
    for (const QString& row : qAsConst(rows))
        out() << row << Qt::endl;
    out() << Qt::endl
          << "| N | devices | request | sent | to devices | most to one device |" << Qt::endl
          << "|---|---|---|---|---|---|" << Qt::endl;
    for (const QString& row : qAsConst(details))
        out() << row << Qt::endl;
    return ok ? 0 : 1;
}
