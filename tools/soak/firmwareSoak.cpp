// tarn40-firmware-soak: firmware updates one after the other through the
// application's firmware manager, against the simulated device's firmware
// service, each with one fault the device can play. Run by hand
// (tools/soak/firmware-soak.sh), on loopback only.
//
// Every update gets a file of its own (random blocks and data) and one
// fault: none, a slow link, the other reply-length mode, a corrupt,
// dropped, short, split, silent or closing read reply, a reply with another
// code, a message before the reply, a device that closes the connection
// while it reboots, comes back late or never, a connection lost during the
// transfer, or the user's cancel. It must end with the message its fault
// calls for; a completed update leaves the device's memory equal to the
// file, a failed one never reports success. A row per update, then the
// resident memory's slope; exit status 0 only without a mismatch or hang.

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
#include "tools/simulator/simFirmwareDevice.h"
#include "tools/soak/soakMemory.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

using namespace Vek;

namespace {

const QHostAddress DeviceAddress(QStringLiteral("127.0.0.2"));
constexpr int ChunkSize = tr4cManagerFirmware::ChunkSize;
// Limit for one update. It has to stay well above the connection and reboot timeouts set in
// setUp(), or a fault that merely waits them out would count as a hang.
constexpr int HangMs = 120000;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// What the update shows; answered here in the user's place.
class Recorder : public tr4cInterfaceFirmwareUpdate
{
public:
    // In order of arrival. runOne() judges the first one and accepts no second.
    QList<int> messages;
    // Checked only for the update whose device never returns, which must ask for exactly one exit,
    // with code 0.
    QList<int> exits;
    void showTransfer() override {}
    void hideTransfer() override {}
    void setTransferText(const QString&) override {}
    void setTransferProgress(int, int) override {}
    void message(Message eMessage) override { messages.append(eMessage); }
    void exitApplication(int iCode) override { exits.append(iCode); }
};

// One block of a firmware file. A size of 0 means the block is absent; a relocation address of
// 0xFFFFFFFF means the data stays where it was written, so memoryEqual() checks one place instead
// of two.
struct Block
{
    quint32 size = 0;
    quint32 writeAddress = 0;
    quint32 relocationAddress = 0xFFFFFFFFu;
    QByteArray data;
};

// A firmware file: FPGA block 0 and ARM block 1 relocated (the ARM one to
// the boot address, which reboots the device), blocks 2 and 3 written in
// place or relocated, sizes in whole 256 bytes, random data.
struct File
{
    std::array<Block, tr4cManagerFirmware::BlockCount> blocks{};

    // Draws everything from the caller's generator. A seed gives the same files again only while
    // the number and order of the draws stay as they are.
    static File random(QRandomGenerator& rRandom)
    {
        File file;
        // The upper bound is exclusive: 1 to 1199 units, so 256 to 306944 bytes.
        const auto size = [&] { return quint32(rRandom.bounded(1, 1200)) * 256; };
        // The largest block, 306944 bytes, is 0x4AF00 long, and the closest two addresses used
        // here are 0x400000 apart. So no block can overwrite another, which memoryEqual() relies
        // on.
        file.blocks[0] = {size(), 0x01000000, 0x00400000, {}};
        file.blocks[1] = {size(), 0x02000000, 0x00000000, {}};
        file.blocks[2] = {size(), 0x03000000, 0xFFFFFFFFu, {}};
        // About half the files have this block. Otherwise its size stays 0 and it adds neither
        // data nor reads.
        if (rRandom.bounded(2))
            file.blocks[3] = {size(), 0x04000000, 0x05000000, {}};
        for (Block& block : file.blocks) {
            block.data.resize(int(block.size));
            for (int i = 0; i < block.data.size(); ++i)
                block.data[i] = char(rRandom.bounded(256));
        }
        return file;
    }

    // How many chunks it takes to read the whole file back. Each block is rounded up on its own:
    // one byte more than a chunk makes two reads, an empty block none. inject() uses the count as
    // the range for a fault's position.
    int reads() const
    {
        int count = 0;
        for (const Block& block : blocks)
            count += int((block.size + ChunkSize - 1) / ChunkSize);
        return count;
    }

    // The file as parseFile() gets it: a header filled up to 160 bytes, then the data of the
    // blocks. The first number after the four letters is the same 160, so the two have to change
    // together.
    QByteArray bytes() const
    {
        QByteArray all("FTNW");
        // Lowest byte first: 160 becomes A0 00 00 00.
        const auto le32 = [&](quint32 value) {
            for (int i = 0; i < 4; ++i)
                all.append(char((value >> (8 * i)) & 0xFF));
        };
        le32(160);
        le32(1);
        // Two bytes each, again lowest first: 2025 is 0x07E9 and becomes E9 07.
        for (quint16 field : {0, 0, 12, 1, 6, 2025}) {
            all.append(char(field & 0xFF));
            all.append(char(field >> 8));
        }
        for (quint32 version : {0x0102000Au, 0x00020003u, 3u, 0xFFu})
            le32(version);
        for (const Block& block : blocks) {
            le32(block.size);
            le32(block.writeAddress);
            le32(block.relocationAddress);
        }
        // With four blocks the fields take 4 + 8 + 12 + 16 + 48 = 88 bytes, so 72 filler bytes
        // follow. More header fields than 160 bytes can hold would make this count negative.
        all.append(QByteArray(160 - all.size(), char(0xEE)));
        // No offsets are stored: a block's place in the file follows from the sizes of the blocks
        // before it.
        for (const Block& block : blocks)
            all.append(block.data);
        return all;
    }
};

// The values run from 0 without gaps, since run() builds its rounds by counting up to Fault_Count
// and runOne() uses them as indexes into the table below.
enum Fault {
    Fault_None,
    Fault_RateLimit,
    Fault_PayloadLength,
    Fault_CorruptRead,
    Fault_DroppedRead,
    Fault_ShortRead,
    Fault_SplitRead,
    Fault_SilentRead,
    Fault_CloseOnRead,
    Fault_WrongCode,
    Fault_Unsolicited,
    Fault_CloseOnReboot,
    Fault_LateReturn,
    Fault_NoReturn,
    Fault_LostConnection,
    Fault_Cancel,
    Fault_Count,
};

// Fault, its name, and the message it calls for (-1: none, the user
// cancelled).
struct FaultRow
{
    Fault fault;
    const char* name;
    int message;
};

// Rows must stand in the order of the enum, because they are found by index. The assertion below
// compares only the number of rows, not their order.
const FaultRow Faults[] = {
    {Fault_None, "none", tr4cInterfaceFirmwareUpdate::Message_Completed},
    {Fault_RateLimit, "rate limit", tr4cInterfaceFirmwareUpdate::Message_Completed},
    {Fault_PayloadLength, "reply length of the payload", tr4cInterfaceFirmwareUpdate::Message_Completed},
    {Fault_CorruptRead, "corrupt read", tr4cInterfaceFirmwareUpdate::Message_Failed},
    {Fault_DroppedRead, "dropped read", tr4cInterfaceFirmwareUpdate::Message_Failed},
    {Fault_ShortRead, "short read", tr4cInterfaceFirmwareUpdate::Message_Failed},
    {Fault_SplitRead, "split read", tr4cInterfaceFirmwareUpdate::Message_Completed},
    {Fault_SilentRead, "silent from a read on", tr4cInterfaceFirmwareUpdate::Message_Failed},
    {Fault_CloseOnRead, "closed instead of a read reply", tr4cInterfaceFirmwareUpdate::Message_Failed},
    {Fault_WrongCode, "read reply with another code", tr4cInterfaceFirmwareUpdate::Message_Failed},
    {Fault_Unsolicited, "message before the read reply", tr4cInterfaceFirmwareUpdate::Message_Failed},
    {Fault_CloseOnReboot, "closed on reboot", tr4cInterfaceFirmwareUpdate::Message_Completed},
    {Fault_LateReturn, "late return", tr4cInterfaceFirmwareUpdate::Message_Completed},
    {Fault_NoReturn, "no return", tr4cInterfaceFirmwareUpdate::Message_CompletedResetDevice},
    {Fault_LostConnection, "connection lost", tr4cInterfaceFirmwareUpdate::Message_Failed},
    {Fault_Cancel, "cancel", tr4cInterfaceFirmwareUpdate::Message_Cancelled},
};
static_assert(sizeof(Faults) / sizeof(Faults[0]) == Fault_Count, "one row per fault");

// Text for the table. -1 is what runOne() uses when no message came at all.
QString messageName(int iMessage)
{
    switch (iMessage) {
    case tr4cInterfaceFirmwareUpdate::Message_Completed:
        return QStringLiteral("completed");
    case tr4cInterfaceFirmwareUpdate::Message_CompletedResetDevice:
        return QStringLiteral("completed, reset device");
    case tr4cInterfaceFirmwareUpdate::Message_Failed:
        return QStringLiteral("failed");
    case tr4cInterfaceFirmwareUpdate::Message_Cancelled:
        return QStringLiteral("cancelled");
    case -1:
        return QStringLiteral("(none)");
    default:
        return QStringLiteral("message %1").arg(iMessage);
    }
}

// Holds the application's managers and the simulated device together and takes them through one
// update after the other. setUp() must succeed before run(). For each update the device is reset
// and discovered, the file parsed, the fault armed, the update started and waited for, and the
// outcome judged.
class Soak : public QObject
{
public:
    Soak(int iUpdates, quint32 iSeed) : m_updates(iUpdates), m_random(iSeed), m_seed(iSeed) {}

    bool setUp()
    {
        tr4cTrackerBackend::instance()->setModel(&m_backend);
        m_manager.setStartDelay(10);
        m_manager.setPauseDelay(5);
        // The late return in inject() is derived from this: half of 3000 ms is 1500 ms, so the
        // device comes back while the manager is still waiting.
        m_manager.setRebootTimeout(3000);
        m_tcp.setConnectionTimeout(2000);
        if (!m_tcp.createSocket() || !m_control.createSocket())
            return false;
        m_udp.setAddress(DeviceAddress);
        if (!m_udp.bind(QHostAddress(QHostAddress::Any)))
            return false;
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerCommunicator(&m_communicator);
        managers->setManagerFirmware(&m_manager);
        managers->setManagerFirmwareProtocolTcp(&m_tcp);
        managers->setManagerFirmwareProtocolUdp(&m_udp);
        managers->setManagerProtocolTcp(&m_control);
        managers->setManagerProtocolUdp(&m_settings);
        // This takes no arguments, so the managers have to be registered with the tracker before
        // it is called.
        tr4cUtilsWiring::wireFirmware();
        tr4cInterfaceFirmwareUpdate::setInstance(&m_gui);
        if (!m_device.start(DeviceAddress)) {
            out() << "device not started: " << m_device.errorString() << Qt::endl;
            return false;
        }
        return true;
    }

    // Returns the exit status: 0 if every update ended as its row asks, otherwise 1.
    int run()
    {
        out() << "seed " << m_seed << ", " << m_updates << " updates\n\n";
        out() << "| # | fault | writes / reads of chunks | expected | message | result | ms | resident KiB | equal |\n";
        out() << "|---|---|---|---|---|---|---|---|---|\n";
        QList<Fault> order;
        // Every fault once before any comes again.
        while (order.size() < m_updates) {
            // Drawing from a shrinking list shuffles each round. With 16 faults and 20 updates,
            // the first round plays all 16 and the second supplies four more; fewer than 16
            // updates leave some faults out.
            QList<Fault> round;
            for (int i = 0; i < Fault_Count; ++i)
                round.append(Fault(i));
            while (!round.isEmpty() && order.size() < m_updates)
                order.append(round.takeAt(int(m_random.bounded(round.size()))));
        }
        int failures = 0;
        for (int i = 0; i < order.size(); ++i)
            failures += runOne(i + 1, order.at(i)) ? 0 : 1;

        // Slope from the fifth update on: the first ones fill caches.
        const int from = qMin(4, m_resident.size() - 1);
        // The start is an index, printed below as an update number: index 4 is update 5. A run of
        // three updates starts at its last value, index 2.
        const double slope = residentSlope(m_resident, from);
        out() << "\n"
              << order.size() << " updates, " << failures << " mismatches or hangs, resident " << m_resident.value(0)
              << " -> " << m_resident.value(m_resident.size() - 1) << " KiB, slope from update " << from + 1 << ": "
              << QString::number(slope, 'f', 1) << " KiB per update\n";
        out().flush();
        return failures == 0 ? 0 : 1;
    }

private:
    // Takes back whatever inject() may have changed, so that one update's fault cannot reach into
    // the next. The read counter is not reset, which is why runOne() and inject() work relative to
    // its current value.
    void resetDevice()
    {
        // A device that never came back is reset, as the message asks.
        if (m_device.isRebooting()) {
            m_device.stop();
            if (!m_device.start(DeviceAddress))
                out() << "device not restarted: " << m_device.errorString() << Qt::endl;
        }
        m_device.clearFaults();
        m_device.setSilent(false);
        m_device.setLinkRate(0);
        m_device.setLengthMode(simFirmwareMessage::LengthMode_HeaderIncluded);
        m_device.setRebootDelay(50);
        m_device.closeConnections();
        m_device.memory().clear();
        m_device.clearProtocolErrors();
        m_device.clearRequestLog();
        // A handler left connected would act again later: the one for a close on reboot would
        // close the connection at every following reboot.
        for (QMetaObject::Connection& connection : m_faultConnections)
            disconnect(connection);
        m_faultConnections.clear();
    }

    // Sends a single request and waits up to five seconds until the model holds the device's port,
    // which shows that the answer has gone through the application.
    bool discover()
    {
        m_udp.discover();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // Held for one pass only, and taken after the events are processed, so handlers that
            // need the lock during processEvents() can get it.
            tr4cLockerBackend locker;
            if (tr4cLockerBackend::model()->firmware()->tcpPort() == m_device.tcpPort())
                return true;
        }
        return false;
    }

    // Calls rAction once the device has taken its iNth WriteFlash.
    void afterWrite(int iNth, const std::function<void()>& rAction)
    {
        // The counter must outlive this call, and the handler owns it. Because it is compared for
        // equality and only grows, the action is started once.
        auto count = std::make_shared<int>(0);
        m_faultConnections << connect(&m_device, &simFirmwareDevice::signalRequest, this,
                                      [count, iNth, rAction](const simFirmwareLogEntry& rEntry) {
                                          // The delay of zero lets the device finish handling the
                                          // request first. The action may close the very
                                          // connection whose request is being reported.
                                          if (rEntry.code() == simFirmwareMessage::Code_WriteFlash && ++*count == iNth)
                                              QTimer::singleShot(0, rAction);
                                      });
    }

    // Arms one fault for the update about to start. It has to run after resetDevice(), which
    // clears all faults, and before startUpdate(), so that the first read or write can already be
    // hit.
    void inject(Fault eFault, const File& rFile)
    {
        // The device counts its reads from its start.
        const int nthRead = m_device.readCount() + int(m_random.bounded(rFile.reads())) + 1;
        // Writes are counted by afterWrite() from zero, so no offset is added here. With 10 chunks
        // and 40 earlier reads, the read position lies in 41 to 50 and the write position in 1 to
        // 10.
        const int nthWrite = int(m_random.bounded(rFile.reads())) + 1;
        switch (eFault) {
        case Fault_None:
            break;
        case Fault_RateLimit:
            m_device.setLinkRate(4 << 20);
            break;
        case Fault_PayloadLength:
            m_device.setLengthMode(simFirmwareMessage::LengthMode_PayloadOnly);
            break;
        case Fault_CorruptRead:
            m_device.injectReadFault(nthRead, simFirmwareFault::corruptByte());
            break;
        case Fault_DroppedRead:
            m_device.injectReadFault(nthRead, simFirmwareFault::drop());
            break;
        case Fault_ShortRead:
            // The upper bound is exclusive, so the argument is 1 to 199; for the split below it is
            // 2 to 5.
            m_device.injectReadFault(nthRead, simFirmwareFault::shortReply(int(m_random.bounded(1, 200))));
            break;
        case Fault_SplitRead:
            m_device.injectReadFault(nthRead, simFirmwareFault::split(int(m_random.bounded(2, 6)), 30));
            break;
        case Fault_SilentRead:
            m_device.injectReadFault(nthRead, simFirmwareFault::silent());
            break;
        case Fault_CloseOnRead:
            m_device.injectReadFault(nthRead, simFirmwareFault::close());
            break;
        case Fault_WrongCode:
            m_device.injectReadFault(nthRead, simFirmwareFault::wrongCode());
            break;
        case Fault_Unsolicited:
            m_device.injectReadFault(nthRead, simFirmwareFault::unsolicited());
            break;
        case Fault_CloseOnReboot:
            // The inner delay of zero closes the connection only after the device has left the
            // code that announced the reboot. The handler is kept in the list so that
            // resetDevice() can remove it.
            m_faultConnections << connect(&m_device, &simFirmwareDevice::signalRebootStarted, this, [this] {
                QTimer::singleShot(0, &m_device, [this] { m_device.closeConnections(); });
            });
            break;
        case Fault_LateReturn:
            m_device.setRebootDelay(m_manager.rebootTimeout() / 2);
            break;
        case Fault_NoReturn:
            // The device stays in its reboot after the update; the next resetDevice() finds it so
            // and restarts it.
            m_device.setRebootDelay(-1);
            break;
        case Fault_LostConnection:
            afterWrite(nthWrite, [this] { m_device.closeConnections(); });
            break;
        case Fault_Cancel:
            afterWrite(nthWrite, [this] { emit m_gui.signalCancel(); });
            break;
        case Fault_Count:
            break;
        }
    }

    // Compares the device's memory with the file, block by block, and stops at the first
    // difference.
    bool memoryEqual(const File& rFile)
    {
        for (const Block& block : rFile.blocks) {
            if (!block.size)
                continue;
            // The boot block's copy was overwritten by nothing since; the
            // written place and the relocated one both hold the data.
            if (m_device.memory().read(block.writeAddress, int(block.size)) != block.data)
                return false;
            if (block.relocationAddress != 0xFFFFFFFFu
                && m_device.memory().read(block.relocationAddress, int(block.size)) != block.data)
                return false;
        }
        return true;
    }

    // Runs one update from a clean device to its table row and returns whether it ended as the
    // fault demands. A failed discovery or a refused file still gets a row and counts as a
    // failure.
    bool runOne(int iNumber, Fault eFault)
    {
        const FaultRow& row = Faults[eFault];
        resetDevice();
        m_gui.messages.clear();
        m_gui.exits.clear();
        const File file = File::random(m_random);
        const int readsBefore = m_device.readCount();
        // The file is parsed only once the device is known; if either step fails, the update is
        // not started and the wait below is skipped.
        bool ok = discover() && m_manager.parseFile(file.bytes());
        inject(eFault, file);

        QElapsedTimer clock;
        clock.start();
        if (ok) {
            m_manager.startUpdate();
            // A manager that is not running right after the start has refused the update.
            ok = m_manager.isRunning();
        }
        // main() never enters an event loop, so timers and sockets work only while this loop
        // processes events.
        while (ok && m_manager.isRunning() && clock.elapsed() < HangMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const qint64 elapsed = clock.elapsed();
        const bool hung = m_manager.isRunning();
        // A hung update is cancelled like a user would do it, so that the next one can start. Its
        // time has been taken already, so the wait below does not add to it.
        if (hung)
            emit m_gui.signalCancel();
        // The device sees the connection close.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 3000 && (!m_device.connections().isEmpty() || m_manager.isRunning()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        const int message = m_gui.messages.value(0, -1);
        const int result = m_manager.result();
        // What every row demands: the update ran, ended by itself and showed only the expected
        // message. The switch adds what depends on the outcome.
        bool equal = ok && !hung && m_gui.messages.size() <= 1 && message == row.message;
        QString memory = QStringLiteral("-");
        switch (row.message) {
        case tr4cInterfaceFirmwareUpdate::Message_Completed:
            equal = equal && result == tr4cManagerFirmware::Result_Completed && memoryEqual(file)
                    && m_device.protocolErrors().isEmpty();
            memory = equal ? QStringLiteral("memory = file") : QStringLiteral("MISMATCH");
            break;
        case tr4cInterfaceFirmwareUpdate::Message_CompletedResetDevice:
            // The data must be in place here too; only the confirmation by a returned device is
            // missing, and the application is asked to exit.
            equal = equal && result == tr4cManagerFirmware::Result_CompletedUnconfirmed && memoryEqual(file)
                    && m_gui.exits == QList<int>{0};
            memory = equal ? QStringLiteral("memory = file") : QStringLiteral("MISMATCH");
            break;
        case tr4cInterfaceFirmwareUpdate::Message_Failed:
            // Never a word of success.
            equal = equal && result == tr4cManagerFirmware::Result_Failed
                    && !m_gui.messages.contains(tr4cInterfaceFirmwareUpdate::Message_Completed)
                    && !m_gui.messages.contains(tr4cInterfaceFirmwareUpdate::Message_CompletedResetDevice);
            memory = equal ? QStringLiteral("yes") : QStringLiteral("MISMATCH");
            break;
        // Of the table's rows only the cancel gets here. As after a failure, the memory is not
        // compared, since the transfer may have stopped halfway.
        default:
            equal = equal && result == tr4cManagerFirmware::Result_Cancelled;
            memory = equal ? QStringLiteral("yes") : QStringLiteral("MISMATCH");
            break;
        }
        m_resident.append(residentKiB());
        int writes = 0;
        // The log was emptied by resetDevice(), so these are this update's writes, without those
        // the device ignored.
        for (const simFirmwareLogEntry& entry : m_device.requestLog())
            writes += entry.code() == simFirmwareMessage::Code_WriteFlash && !entry.ignored ? 1 : 0;
        out() << "| " << iNumber << " | " << row.name << " | " << writes << " / " << m_device.readCount() - readsBefore << " of " << file.reads() << " | "
              << messageName(row.message) << " | " << messageName(message) << " | " << result << " | " << elapsed
              << " | " << m_resident.last() << " | " << (hung ? QStringLiteral("HANG") : memory) << " |\n";
        out().flush();
        return equal;
    }

    int m_updates;
    // The one source of chance for the order of faults, the files and the fault positions, so the
    // seed and the number of updates settle them all.
    QRandomGenerator m_random;
    quint32 m_seed;
    tr4cModelBackend m_backend;
    tr4cManagerFirmware m_manager{nullptr};
    tr4cManagerFirmwareProtocolTcp m_tcp{nullptr};
    tr4cManagerFirmwareProtocolUdp m_udp{nullptr};
    tr40ManagerProtocolTcp m_control{nullptr};
    tr4cManagerProtocolUdp m_settings{nullptr};
    // The update ends by offering a reconnection, which nobody takes here.
    tr4cManagerCommunicator m_communicator{nullptr};
    Recorder m_gui;
    simFirmwareDevice m_device;
    QList<QMetaObject::Connection> m_faultConnections;
    QList<qint64> m_resident;
};

} // namespace

// Exit status 2 means the setup failed and no update ran; 0 and 1 come from run().
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption updates(QStringLiteral("updates"), QStringLiteral("Updates in a row."),
                                     QStringLiteral("count"), QStringLiteral("20"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("seed"));
    parser.addOption(updates);
    parser.addOption(seed);
    parser.addHelpOption();
    parser.process(application);
    // Without a given seed a random one is taken. run() prints it first, so a failing run can be
    // repeated.
    const quint32 seedValue = parser.isSet(seed) ? parser.value(seed).toUInt() : QRandomGenerator::global()->generate();

    // Text that is not a number converts to 0 and so becomes one update; run() needs at least one
    // for its resident values.
    Soak soak(qMax(1, parser.value(updates).toInt()), seedValue);
    if (!soak.setUp())
        return 2;
    return soak.run();
}
