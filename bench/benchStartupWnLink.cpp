// wnlink-bench-startup: how long the device manager takes to come up and
// list a device. Run by hand, on loopback only, e.g.
//
//   unshare -n sh -c 'ip link set lo up && exec "$0" "$@"' wnlink-bench-startup
//
// Each run starts the real program offscreen in a scratch home and working
// directory, with its plug-in folder beside it and one loopback host network
// (VEK_NETWORKS), against a device simulated in this process on 127.0.0.2.
// Marks, from the moment the process is started:
// - discovery: the device receives the first network-settings request; the
//   program sends it when its window shows, after the fixed 100 ms
//   refresh delay;
// - listed: the device receives the first request that follows its reply
//   (the model's or presets' query), which the program sends once the reply
//   has put the device into its list.
// The splash loop (101 rounds of at least 10 ms) is part of every start;
// the figures are also given without its nominal 1010 ms.

#include "tools/sandbox/vekProgramSandbox.h"
#include "tools/simulator/simDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace Vek;

namespace {

constexpr double SplashLoopMs = 101 * 10.0;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString row(const QString& rName, std::vector<double> values, double dMinus = 0)
{
    for (double& value : values)
        value -= dMinus;
    std::sort(values.begin(), values.end());
    return QStringLiteral("| %1 | median %2 ms (%3-%4) |")
        .arg(rName)
        .arg(values[values.size() / 2], 0, 'f', 1)
        .arg(values.front(), 0, 'f', 1)
        .arg(values.back(), 0, 'f', 1);
}

bool measure(simDevice& rDevice, const QString& rProgram, double& rDiscovery, double& rListed)
{
    vekProgramSandbox sandbox(rProgram);
    const QString plugins = QFileInfo(rProgram).absolutePath() + QStringLiteral("/WnLinkPlugins");
    if (!sandbox.isValid() || !sandbox.linkBeside(plugins, QStringLiteral("WnLinkPlugins")))
        return false;
    rDiscovery = -1;
    rListed = -1;
    QElapsedTimer clock;
    const auto since = [&clock] { return double(clock.nsecsElapsed()) / 1e6; };
    const QMetaObject::Connection requested =
            QObject::connect(&rDevice, &simDevice::signalRequest, [&](const simRequestLogEntry& rEntry) {
                if (rEntry.connection != 0)
                    return;
                if (rEntry.commandName == "ETH_REQ") {
                    if (rDiscovery < 0)
                        rDiscovery = since();
                } else if (rDiscovery >= 0 && rListed < 0) {
                    rListed = since();
                }
            });
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("VEK_NETWORKS"), QStringLiteral("loopback,ethernet,127.0.0.1,127.255.255.255"));
    clock.start();
    sandbox.start(process, {}, extra);

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (rListed >= 0 || process.state() == QProcess::NotRunning || clock.elapsed() > 30000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    QObject::disconnect(requested);
    process.kill();
    process.waitForFinished(5000);
    rDevice.clearRequestLog();
    return rDiscovery >= 0 && rListed >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Starts to measure."), QStringLiteral("N"),
                                  QStringLiteral("10"));
    int count = 0;
    const QString program = vekProgramSandbox::parseCommandLine(QStringLiteral("WnLink"), runs, count);
    if (program.isEmpty())
        return 1;
    simDevice device;
    if (!device.start(QHostAddress(QStringLiteral("127.0.0.2")))) {
        out() << "The simulated device cannot listen on 127.0.0.2 (run inside a network namespace)" << Qt::endl;
        return 1;
    }
    std::vector<double> discovery, listed;
    for (int i = 0; i < count; ++i) {
        double first = 0;
        double shown = 0;
        if (!measure(device, program, first, shown)) {
            out() << "run " << i + 1 << " did not list the device" << Qt::endl;
            return 1;
        }
        discovery.push_back(first);
        listed.push_back(shown);
    }
    out() << "program: " << program << ", " << count << " starts" << Qt::endl;
    out() << "| measurement | result |" << Qt::endl << "|---|---|" << Qt::endl;
    out() << row(QStringLiteral("start to first discovery request (window shown + 100 ms)"), discovery) << Qt::endl;
    out() << row(QStringLiteral("same, without the splash loop"), discovery, SplashLoopMs) << Qt::endl;
    out() << row(QStringLiteral("start to device listed (first follow-up query)"), listed) << Qt::endl;
    out() << row(QStringLiteral("same, without the splash loop"), listed, SplashLoopMs) << Qt::endl;
    return 0;
}
