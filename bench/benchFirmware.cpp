// tarn40-bench-firmware: what a firmware update costs beyond its fixed
// pauses. Run by hand, on loopback only, e.g.
//
//   unshare -n sh -c 'ip link set lo up && exec "$0" "$@"' tarn40-bench-firmware
//
// The application's firmware manager, connection and port discovery run
// with their real timings (start 4000 ms, a 1000 ms pause after every chunk
// written and at the block ends the sequence names) and update the 3 MiB
// example file on a firmware device simulated in this process, on a thread
// of its own, at 127.0.0.2. The device's link is rate-limited each way, so
// the transfer takes the time a slow network would give it.
//
// With --load it instead reads firmware files as the file selector does,
// with no device: the largest file taken (MaxFileSize, in blocks of the
// layout), the 3 MiB example and a sparse file of 1.9 GB, each several
// times, and prints the longest and median call, the longest time the event
// loop did not come round meanwhile (the window standing still) and the
// growth of the resident memory.
//
// With --timeouts it instead waits out, once each, the firmware connection's
// two long waits at their real lengths: a device that never replies to a
// read (the connection is given up after 500000 ms), and a write that
// cannot leave because the device has stopped taking bytes (each flush
// waits 30000 ms).
//
// Printed: the whole update (start to the end of the sequence), the
// fixed pauses of this file, the device's own reboot time, the time
// beyond both, the transfer time the link allows for the bytes that went
// over it, and the ratio of the time beyond the pauses to that transfer time.
// A chunk's write travels during the pause that follows it, so only the
// read-back replies add to the pauses: the last column is what is left when
// their transfer time is taken off too, the update's own overhead.

#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-Common/mains/tr4cUtilsWiring.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cInterfaceFirmwareUpdate.h"
#include "tests/Tarn-Common/support/tr4cTestFirmwareFile.h"
#include "tools/simulator/simFirmwareDevice.h"
#include "tools/simulator/simThreadedDevice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace Vek;

namespace {

const QHostAddress DeviceAddress(QStringLiteral("127.0.0.2"));

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The update's window and message box, recorded instead of shown.
class Recorder : public tr4cInterfaceFirmwareUpdate
{
public:
    void showTransfer() override {}
    void hideTransfer() override {}
    void setTransferText(const QString&) override {}
    void setTransferProgress(int, int) override {}
    void message(Message eMessage) override { messages.append(eMessage); }
    void exitApplication(int iCode) override { exits.append(iCode); }
    QList<int> messages;
    QList<int> exits;
};

// The pauses the sequence takes for this layout: one after every chunk
// written; one more after a block whose size is a whole number of chunks
// (the step that finds no rest to write); one after a block that is not
// relocated; one after the ARM block (the device is back, or it is not
// relocated). Blocks in the order FPGA, 2..9, ARM; empty blocks cost none.
int fixedPauses(const tr4cTestFirmwareFile& rFile)
{
    int pauses = 0;
    for (int block : {0, 2, 3, 4, 5, 6, 7, 8, 9, 1}) {
        const tr4cTestFirmwareFile::Block& entry = rFile.blocks[size_t(block)];
        if (entry.size == 0)
            continue;
        const quint32 chunk = quint32(tr4cManagerFirmware::ChunkSize);
        pauses += int((entry.size + chunk - 1) / chunk);
        if (entry.size % chunk == 0)
            ++pauses;
        if (block == 1 || entry.relocationAddress == 0xFFFFFFFFu)
            ++pauses;
    }
    return pauses;
}

// The simulated firmware device, living on its own thread.
using Device = simThreadedDevice<simFirmwareDevice>;

struct Figures
{
    double total = 0;
    double pauses = 0;
    double reboot = 0;
    double transfer = 0;
    double replies = 0;
    qint64 bytes = 0;
    bool completed = false;
};

bool measure(qint64 iRate, int iLengthMode, Figures& rFigures)
{
    const tr4cTestFirmwareFile file = tr4cTestFirmwareFile::example();
    Device device;
    bool started = false;
    device.call([&]() {
        started = device->start(DeviceAddress);
        device->setLengthMode(simFirmwareMessage::LengthMode(iLengthMode));
        device->setLinkRate(iRate);
    });
    if (!started) {
        out() << "The simulated device cannot listen on 127.0.0.2 (run inside a network namespace)" << Qt::endl;
        return false;
    }
    int rebootDelay = 0;
    device.call([&]() { rebootDelay = device->rebootDelay(); });

    tr4cModelBackend backend;
    tr4cTrackerBackend::instance()->setModel(&backend);
    tr4cManagerFirmware manager(nullptr);
    tr4cManagerFirmwareProtocolTcp tcp(nullptr);
    tr4cManagerFirmwareProtocolUdp udp(nullptr);
    tr40ManagerProtocolTcp control;
    tr4cManagerProtocolUdp settings;
    tr4cManagerCommunicator communicator;
    tcp.createSocket();
    udp.setAddress(DeviceAddress);
    udp.bind(QHostAddress(QHostAddress::Any));
    control.createSocket();
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    managers->setManagerFirmware(&manager);
    managers->setManagerFirmwareProtocolTcp(&tcp);
    managers->setManagerFirmwareProtocolUdp(&udp);
    managers->setManagerProtocolTcp(&control);
    managers->setManagerProtocolUdp(&settings);
    managers->setManagerCommunicator(&communicator);
    tr4cUtilsWiring::wireFirmware();
    Recorder gui;
    tr4cInterfaceFirmwareUpdate::setInstance(&gui);

    const auto port = [] {
        tr4cLockerBackend locker;
        return tr4cLockerBackend::model()->firmware()->tcpPort();
    };
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (port() > 0 || clock.elapsed() > 5000)
            loop.quit();
    });
    clock.start();
    poll.start(1);
    udp.discover();
    loop.exec();
    const bool ready = port() > 0 && manager.parseFile(file.bytes());
    if (ready) {
        QObject::disconnect(&poll, nullptr, nullptr, nullptr);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!manager.isRunning() || clock.elapsed() > 600000)
                loop.quit();
        });
        clock.start();
        manager.startUpdate();
        loop.exec();
        rFigures.total = double(clock.nsecsElapsed()) / 1e6;
        rFigures.completed = manager.result() == tr4cManagerFirmware::Result_Completed
                             && gui.messages == QList<int>{tr4cInterfaceFirmwareUpdate::Message_Completed};
        device.call([&]() {
            rFigures.bytes = device->bytesReceived() + device->bytesSent();
            rFigures.completed = rFigures.completed && device->protocolErrors().isEmpty();
        });
        rFigures.pauses = manager.startDelay() + double(fixedPauses(file)) * manager.pauseDelay();
        rFigures.reboot = rebootDelay;
        rFigures.transfer = iRate > 0 ? double(rFigures.bytes) * 1000.0 / double(iRate) : 0;
        qint64 sent = 0;
        device.call([&]() { sent = device->bytesSent(); });
        rFigures.replies = iRate > 0 ? double(sent) * 1000.0 / double(iRate) : 0;
    }

    tr4cInterfaceFirmwareUpdate::setInstance(nullptr);
    managers->setManagerFirmware(nullptr);
    managers->setManagerFirmwareProtocolTcp(nullptr);
    managers->setManagerFirmwareProtocolUdp(nullptr);
    managers->setManagerProtocolTcp(nullptr);
    managers->setManagerProtocolUdp(nullptr);
    managers->setManagerCommunicator(nullptr);
    tr4cTrackerBackend::instance()->setModel(nullptr);
    if (!ready)
        out() << "The simulated device did not announce its firmware port" << Qt::endl;
    return ready;
}

// The device stops replying; the client gives the connection up.
double silentReplyWait()
{
    Device device;
    quint16 port = 0;
    device.call([&]() {
        if (device->start(DeviceAddress)) {
            device->setSilent(true);
            port = device->tcpPort();
        }
    });
    tr4cManagerFirmwareProtocolTcp client(nullptr);
    client.createSocket();
    QEventLoop loop;
    QObject::connect(&client, &tr4cManagerFirmwareProtocolTcp::signalConnected, &loop, &QEventLoop::quit);
    QObject::connect(&client, &tr4cManagerFirmwareProtocolTcp::signalDisconnected, &loop, &QEventLoop::quit);
    client.connectToHost(DeviceAddress, port);
    loop.exec();
    QElapsedTimer clock;
    clock.start();
    client.readMemory(0x00000000, 16);
    loop.exec();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The device takes one byte a second; the kernel's buffers fill and a
// write then waits for its flush. Returns the longest writeFlash call and
// the bytes handed over before it.
double blockedFlushWait(qint64& rBytesBefore)
{
    Device device;
    quint16 port = 0;
    device.call([&]() {
        if (device->start(DeviceAddress)) {
            device->setLinkRate(1);
            port = device->tcpPort();
        }
    });
    tr4cManagerFirmwareProtocolTcp client(nullptr);
    client.createSocket();
    QEventLoop loop;
    QObject::connect(&client, &tr4cManagerFirmwareProtocolTcp::signalConnected, &loop, &QEventLoop::quit);
    client.connectToHost(DeviceAddress, port);
    loop.exec();
    const QByteArray chunk(tr4cManagerFirmware::ChunkSize, char(0x5A));
    rBytesBefore = 0;
    for (int i = 0; i < 4096; ++i) {
        QElapsedTimer clock;
        clock.start();
        client.writeFlash(0x01000000 + quint32(i) * quint32(chunk.size()), quint32(chunk.size()), 1, chunk);
        const double took = double(clock.nsecsElapsed()) / 1e6;
        if (took > 1000)
            return took;
        rBytesBefore += chunk.size();
    }
    return 0;
}

// The process's resident memory now and at its peak, in KiB.
qint64 residentKiB(const char* pField)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(pField))
            return line.mid(int(qstrlen(pField))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int measureLoading(int iRuns)
{
    QTemporaryDir folder;
    tr4cTestFirmwareFile largest;
    // Blocks of the layout up to the largest size taken.
    const quint32 room = quint32(tr4cManagerFirmware::MaxFileSize - largest.headerSize);
    for (int i = 0; i < 4; ++i)
        largest.blocks[size_t(i)] = {room / 4 & ~0xFFu, 0x01000000u * quint32(i + 1), 0xFFFFFFFFu};
    const QString largestPath = folder.filePath(QStringLiteral("largest.wntf"));
    const QString examplePath = folder.filePath(QStringLiteral("example.wntf"));
    const QString sparsePath = folder.filePath(QStringLiteral("sparse.wntf"));
    QFile sparse(sparsePath);
    if (!largest.write(largestPath) || !tr4cTestFirmwareFile::example().write(examplePath)
        || !sparse.open(QIODevice::WriteOnly) || !sparse.write(tr4cTestFirmwareFile::example().header())
        || !sparse.resize(qint64(1900) * 1000 * 1000)) {
        out() << "The files cannot be written in " << folder.path() << Qt::endl;
        return 1;
    }
    sparse.close();

    tr4cModelBackend backend;
    tr4cTrackerBackend::instance()->setModel(&backend);
    tr4cManagerFirmware manager(nullptr);
    out() << "| file | size | taken | longest call | median call | longest event-loop stall | resident growth (peak growth) |"
          << Qt::endl;
    const struct
    {
        const char* name;
        QString path;
    } files[] = {{"largest taken", largestPath}, {"3 MiB example", examplePath}, {"sparse 1.9 GB", sparsePath}};
    for (const auto& file : files) {
        const qint64 before = residentKiB("VmRSS:");
        const qint64 peakBefore = residentKiB("VmHWM:");
        QList<double> calls;
        double stall = 0;
        bool taken = false;
        for (int run = 0; run < iRuns; ++run) {
            // The window's view: the longest time the event loop does not
            // come round, from the call to its return.
            QElapsedTimer clock;
            QElapsedTimer sinceTurn;
            QTimer turn;
            QObject::connect(&turn, &QTimer::timeout, [&] {
                stall = qMax(stall, double(sinceTurn.nsecsElapsed()) / 1e6);
                sinceTurn.restart();
            });
            turn.start(0);
            clock.start();
            sinceTurn.start();
            taken = manager.loadFile(file.path);
            stall = qMax(stall, double(sinceTurn.nsecsElapsed()) / 1e6);
            calls.append(double(clock.nsecsElapsed()) / 1e6);
        }
        std::sort(calls.begin(), calls.end());
        out() << QStringLiteral("| %1 | %2 bytes | %3 | %4 ms | %5 ms | %6 ms | %7 KiB (%8 KiB) |")
                         .arg(QLatin1String(file.name))
                         .arg(QFileInfo(file.path).size())
                         .arg(taken ? QStringLiteral("yes") : QStringLiteral("no"))
                         .arg(calls.last(), 0, 'f', 2)
                         .arg(calls.at(calls.size() / 2), 0, 'f', 2)
                         .arg(stall, 0, 'f', 2)
                         .arg(residentKiB("VmRSS:") - before)
                         .arg(residentKiB("VmHWM:") - peakBefore)
              << Qt::endl;
    }
    tr4cTrackerBackend::instance()->setModel(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Updates to measure."), QStringLiteral("N"),
                                  QStringLiteral("1"));
    const QCommandLineOption rate(QStringLiteral("rate"),
                                  QStringLiteral("Bytes per second the device's link carries each way."),
                                  QStringLiteral("bytes"), QStringLiteral("1000000"));
    const QCommandLineOption payload(QStringLiteral("payload-length"),
                                     QStringLiteral("The device's length word counts the payload only."));
    parser.addOption(runs);
    parser.addOption(rate);
    const QCommandLineOption timeouts(QStringLiteral("timeouts"),
                                      QStringLiteral("Wait out the reply and flush time-outs at their real lengths."));
    parser.addOption(payload);
    parser.addOption(timeouts);
    const QCommandLineOption load(QStringLiteral("load"),
                                  QStringLiteral("Time the reading of firmware files (no device)."));
    parser.addOption(load);
    parser.addHelpOption();
    parser.process(application);

    if (parser.isSet(load))
        return measureLoading(qMax(1, parser.value(runs).toInt()));

    if (parser.isSet(timeouts)) {
        out() << "reply time-out " << tr4cManagerFirmwareProtocolTcp::DefaultConnectionTimeout << " ms, flush time-out "
              << tr4cManagerFirmwareProtocolTcp::DefaultFlushTimeout << " ms" << Qt::endl;
        out() << QStringLiteral("silent device: connection given up %1 ms after the read was sent")
                         .arg(silentReplyWait(), 0, 'f', 1)
              << Qt::endl;
        qint64 before = 0;
        const double flush = blockedFlushWait(before);
        out() << QStringLiteral("device taking 1 byte/s: after %1 bytes a WriteFlash (head and data, a flush "
                                "each) returned after %2 ms")
                         .arg(before)
                         .arg(flush, 0, 'f', 1)
              << Qt::endl;
        return 0;
    }

    const qint64 bytesPerSecond = parser.value(rate).toLongLong();
    const int lengthMode = parser.isSet(payload) ? simFirmwareMessage::LengthMode_PayloadOnly
                                                 : simFirmwareMessage::LengthMode_HeaderIncluded;
    out() << "3 MiB example file, real timings, link " << bytesPerSecond << " bytes/s each way" << Qt::endl;
    out() << "| run | update | fixed pauses | device reboot | beyond pauses and reboot | link transfer time "
             "(bytes) | ratio | replies' transfer time | beyond pauses, reboot and replies | completed |"
          << Qt::endl;
    for (int run = 1; run <= parser.value(runs).toInt(); ++run) {
        Figures figures;
        if (!measure(bytesPerSecond, lengthMode, figures))
            return 1;
        const double beyond = figures.total - figures.pauses - figures.reboot;
        out() << QStringLiteral("| %1 | %2 ms | %3 ms | %4 ms | %5 ms | %6 ms (%7) | %8 | %9 ms | %10 ms | %11 |")
                         .arg(run)
                         .arg(figures.total, 0, 'f', 1)
                         .arg(figures.pauses, 0, 'f', 0)
                         .arg(figures.reboot, 0, 'f', 0)
                         .arg(beyond, 0, 'f', 1)
                         .arg(figures.transfer, 0, 'f', 1)
                         .arg(figures.bytes)
                         .arg(figures.transfer > 0 ? beyond / figures.transfer : 0, 0, 'f', 2)
                         .arg(figures.replies, 0, 'f', 1)
                         .arg(beyond - figures.replies, 0, 'f', 1)
                         .arg(figures.completed ? QStringLiteral("yes") : QStringLiteral("NO"))
              << Qt::endl;
    }
    return 0;
}
