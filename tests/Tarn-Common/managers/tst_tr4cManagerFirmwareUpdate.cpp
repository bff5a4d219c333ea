/*
 * Runs complete firmware updates with the real managers against a simulated device on a loopback
 * address. init() builds the managers, registers and wires them and puts a Recorder in place of
 * the user interface; prepare() starts the device, lets a discover bring its port into the model
 * and loads a file; runToEnd() starts the update and waits for its end. Tests set their faults and
 * timings between these last two steps. The device's request log, turned into lines by
 * transfers(), is then compared with what expectedTransfers() derives from the file, next to the
 * device memory and the recorded messages.
 */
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

#include "tests/Tarn-Common/support/tr4cTestFirmwareFile.h"
#include "tests/vekSlowFunction.h"

#include "tests/vekTestWait.h"

#include <QTcpSocket>
#include <QtTest>

#include <memory>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace Vek;

// Lets a test file travel through a QVariant, which the data column in layouts_data() needs. The
// macro has to stand outside any namespace and name the type in full.
Q_DECLARE_METATYPE(Vek::tr4cTestFirmwareFile)

namespace {

// An address of its own keeps the device apart from the settings socket, which completeUpdate()
// binds to 127.0.0.1.
const QHostAddress DeviceAddress(QStringLiteral("127.0.0.2"));

// Records what the update shows; the tests answer in its place.
class Recorder : public tr4cInterfaceFirmwareUpdate
{
public:
    QStringList texts;
    QList<QPair<int, int>> progress;
    bool visible = false;
    QList<int> messages;
    QList<int> exits;

    void showTransfer() override { visible = true; }
    void hideTransfer() override { visible = false; }
    // Keeps changes only: a text set twice in a row counts once, so the list reads as the sequence
    // a user would see.
    void setTransferText(const QString& rText) override
    {
        if (texts.isEmpty() || texts.last() != rText)
            texts.append(rText);
    }
    void setTransferProgress(int iValue, int iMaximum) override { progress.append({iValue, iMaximum}); }
    void message(Message eMessage) override { messages.append(eMessage); }
    void exitApplication(int iCode) override { exits.append(iCode); }

    // A text is a snapshot of several lines, and the match is on a whole line. A plain substring
    // search would find "1 of 1" inside "1 of 16".
    bool showedLine(const QString& rLine) const
    {
        for (const QString& text : texts)
            if (text.split(QLatin1Char('\n')).contains(rLine))
                return true;
        return false;
    }
};

// "W 01000000 65536", "R ...", "X source destination size": what the
// device received on its firmware connections, in order.
QStringList transfers(const simFirmwareDevice& rDevice)
{
    QStringList lines;
    for (const simFirmwareLogEntry& entry : rDevice.requestLog()) {
        // Connection 0 marks requests that came in as datagrams, such as discovers, which are no
        // part of the transfer.
        if (entry.connection == 0)
            continue;
        switch (entry.code()) {
        case simFirmwareMessage::Code_WriteFlash:
            lines << QStringLiteral("W %1 %2").arg(entry.address(), 8, 16, QLatin1Char('0')).arg(entry.length());
            break;
        case simFirmwareMessage::Code_ReadMemory:
            lines << QStringLiteral("R %1 %2").arg(entry.address(), 8, 16, QLatin1Char('0')).arg(entry.length());
            break;
        case simFirmwareMessage::Code_RelocateFlash:
            // One message may carry several relocations; each gets its own line.
            for (const auto& relocation : entry.message.relocations())
                lines << QStringLiteral("X %1 %2 %3")
                             .arg(relocation.source, 8, 16, QLatin1Char('0'))
                             .arg(relocation.destination, 8, 16, QLatin1Char('0'))
                             .arg(relocation.size);
            break;
        default:
            // Unknown codes stay visible as a line, so an unexpected request breaks the comparison
            // instead of vanishing from it.
            lines << QStringLiteral("? %1").arg(entry.code());
        }
    }
    return lines;
}

// The exchange a sound update of the file makes: FPGA, blocks 2..9, ARM.
QStringList expectedTransfers(const tr4cTestFirmwareFile& rFile)
{
    QStringList lines;
    // The ARM block has index 1 but comes last.
    for (int block : {0, 2, 3, 4, 5, 6, 7, 8, 9, 1}) {
        const auto& entry = rFile.blocks[size_t(block)];
        // Chunks of at most 65536 bytes: a block of 0x20200 gives two full ones and one of 512. An
        // empty block never enters the loop.
        for (quint32 done = 0; done < entry.size; done += 65536) {
            const quint32 length = qMin<quint32>(65536, entry.size - done);
            const QString address = QStringLiteral("%1").arg(entry.writeAddress + done, 8, 16, QLatin1Char('0'));
            // Each chunk is read back from the same address before the next one is written.
            lines << QStringLiteral("W %1 %2").arg(address).arg(length) << QStringLiteral("R %1 %2").arg(address).arg(length);
        }
        // The relocation follows the last chunk and covers the whole block in one line. The
        // address 0xFFFFFFFF stands for none, and an empty block has nothing to relocate.
        if (entry.size && entry.relocationAddress != 0xFFFFFFFFu)
            lines << QStringLiteral("X %1 %2 %3")
                         .arg(entry.writeAddress, 8, 16, QLatin1Char('0'))
                         .arg(entry.relocationAddress, 8, 16, QLatin1Char('0'))
                         .arg(entry.size);
    }
    return lines;
}

// The option as the kernel holds it for the socket, -1 when unreadable.
int noDelay(const QTcpSocket* pSocket)
{
    // Asks the kernel itself, so the answer does not rest on what the socket object believes. A
    // null socket is caught before its descriptor is used, and any nonzero value counts as 1.
    int value = 0;
    socklen_t length = sizeof(value);
    if (!pSocket || ::getsockopt(int(pSocket->socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &value, &length) != 0)
        return -1;
    return value ? 1 : 0;
}

bool firmwareUpdateFlag()
{
    tr4cLockerBackend locker;
    return tr4cLockerBackend::model()->communicator()->firmwareUpdate();
}

void setFirmwareUpdateFlag()
{
    tr4cLockerBackend locker;
    // Changes a copy and commits it while the locker is held; the model's own item is not edited
    // in place.
    tr4cDataBackendCommunicator item(*tr4cLockerBackend::model()->communicator());
    item.setFirmwareUpdate(true);
    tr4cLockerBackend::model()->commit(item);
}

// Callers pass the letter with its space, as in "W ", so that only the kind of line is matched.
int count(const QStringList& rLines, const QString& rPrefix)
{
    return int(std::count_if(rLines.begin(), rLines.end(), [&](const QString& line) { return line.startsWith(rPrefix); }));
}

} // namespace

// A test gets its own model, managers, recorder and device. The order in which they go away is
// spelled out in cleanup() and does not depend on the order of the members.
class tst_tr4cManagerFirmwareUpdate : public QObject
{
    Q_OBJECT

    std::unique_ptr<tr4cModelBackend> m_backend;
    std::unique_ptr<tr4cManagerFirmware> m_manager;
    std::unique_ptr<tr4cManagerFirmwareProtocolTcp> m_tcp;
    std::unique_ptr<tr4cManagerFirmwareProtocolUdp> m_udp;
    std::unique_ptr<tr40ManagerProtocolTcp> m_control;
    std::unique_ptr<tr4cManagerProtocolUdp> m_settings;
    std::unique_ptr<tr4cManagerCommunicator> m_communicator;
    std::unique_ptr<Recorder> m_gui;
    std::unique_ptr<simFirmwareDevice> m_device;

    // prepare() polls this while the event loop runs. The locker ends with each call, so it is not
    // held between two polls.
    int tcpPort()
    {
        tr4cLockerBackend locker;
        return tr4cLockerBackend::model()->firmware()->tcpPort();
    }

    // Starts the device, learns its port and loads the file; timings short.
    bool prepare(const tr4cTestFirmwareFile& rFile, bool bDiscover = true)
    {
        // Returns false when the device cannot start, when its port does not arrive within 5 s or
        // when the file is refused. No update is started yet, so a test can still change timings
        // and add faults.
        if (!m_device->start(DeviceAddress)) {
            qWarning() << m_device->errorString();
            return false;
        }
        m_device->setRebootDelay(50);
        // Without the discover the model knows no port, which is the starting point noPortKnown()
        // needs.
        if (bDiscover) {
            m_udp->discover();
            // Waits for this device's port and not just for any, as a connection to another one
            // would never reach the simulator.
            if (!Vek::vekWaitFor([&] { return tcpPort() == m_device->tcpPort(); }, 5000))
                return false;
        }
        return m_manager->parseFile(rFile.bytes());
    }

    bool runToEnd(int iTimeout = 30000)
    {
        m_manager->startUpdate();
        // The device has read all once it has seen the connection close;
        // the notice follows the end.
        return Vek::vekWaitFor([&] {
            // The end of the run alone is not enough: the log may still lack the last request, and
            // the message comes later. An update that posts no message therefore runs into the
            // time-out and gives false.
            return !m_manager->isRunning() && m_device->connections().isEmpty() && !m_gui->messages.isEmpty();
        }, iTimeout);
    }

private slots:
    void init()
    {
        // The model is in place before the managers are made, and cleanup() removes it after them.
        m_backend.reset(new tr4cModelBackend);
        tr4cTrackerBackend::instance()->setModel(m_backend.get());
        m_manager.reset(new tr4cManagerFirmware(nullptr));
        // Delays in milliseconds, far below the defaults checked in defaultTimings(). The reboot
        // time-out of 3000 stays well above the 50 ms the device takes, so only a device that
        // stays away reaches it.
        m_manager->setStartDelay(10);
        m_manager->setPauseDelay(1);
        m_manager->setRebootTimeout(3000);
        m_tcp.reset(new tr4cManagerFirmwareProtocolTcp(nullptr));
        QVERIFY(m_tcp->createSocket());
        m_udp.reset(new tr4cManagerFirmwareProtocolUdp(nullptr));
        m_udp->setAddress(DeviceAddress);
        QVERIFY(m_udp->bind(QHostAddress(QHostAddress::Any)));
        m_control.reset(new tr40ManagerProtocolTcp(nullptr));
        QVERIFY(m_control->createSocket());
        m_settings.reset(new tr4cManagerProtocolUdp(nullptr));
        m_communicator.reset(new tr4cManagerCommunicator(nullptr));
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        managers->setManagerCommunicator(m_communicator.get());
        managers->setManagerFirmware(m_manager.get());
        managers->setManagerFirmwareProtocolTcp(m_tcp.get());
        managers->setManagerFirmwareProtocolUdp(m_udp.get());
        managers->setManagerProtocolTcp(m_control.get());
        managers->setManagerProtocolUdp(m_settings.get());
        // The call takes no arguments, so the managers have to be registered with the tracker
        // before it.
        tr4cUtilsWiring::wireFirmware();
        m_gui.reset(new Recorder);
        tr4cInterfaceFirmwareUpdate::setInstance(m_gui.get());
        m_device.reset(new simFirmwareDevice);
    }

    void cleanup()
    {
        // The device goes first, while the managers that may react to its closing connections are
        // still alive.
        m_device.reset();
        // The global pointer is cleared before the recorder it points to is deleted.
        tr4cInterfaceFirmwareUpdate::setInstance(nullptr);
        m_gui.reset();
        tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
        // The tracker forgets the managers before they are destroyed, so a lookup during the
        // teardown cannot return a deleted one.
        managers->setManagerFirmware(nullptr);
        managers->setManagerFirmwareProtocolTcp(nullptr);
        managers->setManagerFirmwareProtocolUdp(nullptr);
        managers->setManagerProtocolTcp(nullptr);
        managers->setManagerProtocolUdp(nullptr);
        managers->setManagerCommunicator(nullptr);
        m_communicator.reset();
        m_manager.reset();
        m_tcp.reset();
        m_udp.reset();
        m_control.reset();
        m_settings.reset();
        // Comes last, so the managers can still reach the model from their destructors.
        tr4cTrackerBackend::instance()->setModel(nullptr);
        m_backend.reset();
    }

    void completeUpdate_data()
    {
        QTest::addColumn<int>("lengthMode");
        QTest::newRow("length word with the header") << int(simFirmwareMessage::LengthMode_HeaderIncluded);
        QTest::newRow("length word of the payload") << int(simFirmwareMessage::LengthMode_PayloadOnly);
    }

    // Checks one undisturbed update from every side: wire, memory, messages, progress and the
    // state left behind. It runs once for each way the device may count the length word.
    void completeUpdate()
    {
        QFETCH(int, lengthMode);
        const tr4cTestFirmwareFile file = tr4cTestFirmwareFile::example();
        QVERIFY(prepare(file));
        m_device->setLengthMode(simFirmwareMessage::LengthMode(lengthMode));
        QSignalSpy reads(m_tcp.get(), &tr4cManagerFirmwareProtocolTcp::signalMemoryRead);
        QSignalSpy rebooted(m_device.get(), &simFirmwareDevice::signalRebooted);
        // Small messages leave at once: the option is on the live connection.
        QList<int> noDelays;
        // The option is read inside the slot because the socket is unconnected again once
        // runToEnd() returns. A single entry in the list also shows that the update connected just
        // once.
        connect(m_tcp.get(), &tr4cManagerFirmwareProtocolTcp::signalConnected, this,
                [&] { noDelays.append(noDelay(m_tcp->socket())); });
        // Gives the settings socket a known address, so that its return to the same one can be
        // checked after the update.
        QVERIFY(m_settings->bind(QHostAddress(QStringLiteral("127.0.0.1"))));
        // Raised here so that the later check proves the update has lowered it.
        setFirmwareUpdateFlag();

        QVERIFY(runToEnd());
        QCOMPARE(noDelays, QList<int>{1});

        QCOMPARE(m_gui->messages, QList<int>{tr4cInterfaceFirmwareUpdate::Message_Completed});
        QVERIFY(m_gui->exits.isEmpty());
        QVERIFY(!m_gui->visible);
        QCOMPARE(m_manager->result(), int(tr4cManagerFirmware::Result_Completed));
        const QStringList lines = transfers(*m_device);
        QCOMPARE(lines, expectedTransfers(file));
        // Fixed numbers back up the comparison above, which would also hold if both lists were
        // empty. Each of the 49 writes has its read-back and each read-back its signal.
        QCOMPARE(count(lines, QStringLiteral("W ")), 49);
        QCOMPARE(count(lines, QStringLiteral("R ")), 49);
        QCOMPARE(reads.count(), 49);
        QCOMPARE(m_manager->progressMaximum(), 49);
        QCOMPARE(m_manager->progressValue(), 49);
        // The step before the last must have been shown too, so the progress did not jump straight
        // to its end.
        QVERIFY(m_gui->progress.contains({48, 49}));
        QCOMPARE(rebooted.count(), 1);
        QCOMPARE(m_device->protocolErrors(), QStringList());
        // Both blocks are looked up at the addresses they were relocated to, so the relocation has
        // to have taken effect as well as the writes.
        QCOMPARE(m_device->memory().read(0x00400000, int(file.blocks[0].size)), tr4cTestFirmwareFile::blockData(0, file.blocks[0].size));
        QCOMPARE(m_device->memory().read(0x00000000, int(file.blocks[1].size)), tr4cTestFirmwareFile::blockData(1, file.blocks[1].size));
        QCOMPARE(m_tcp->socket()->state(), QAbstractSocket::UnconnectedState);
        // The control and setting sockets are back, so the user can connect
        // again, and a later loss of the connection asks again.
        QVERIFY(m_control->hasSocket());
        QCOMPARE(m_control->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(m_settings->localAddress(), QHostAddress(QStringLiteral("127.0.0.1")));
        QVERIFY(!firmwareUpdateFlag());

        for (const QString& line : {QStringLiteral("Connected"), QStringLiteral("Writing FPGA: 0 of 16"),
                                    QStringLiteral("Writing FPGA: 16 of 16"), QStringLiteral("Writing Block #2: 1 of 2"),
                                    QStringLiteral("Writing ARM: 29 of 29"), QStringLiteral("Rebooting..."),
                                    QStringLiteral("Disconnecting...")})
            QVERIFY2(m_gui->showedLine(line), qPrintable(line));
        QCOMPARE(m_gui->texts.first(), QStringLiteral("Connecting..."));
        // Finished counts stay as one line per block, while "Rebooting..." was shown in between
        // and is gone again at the end.
        QCOMPARE(m_gui->texts.last(), QStringLiteral("Connected\nWriting FPGA: 16 of 16\nWriting Block #2: 2 of 2\n"
                                                     "Writing ARM: 29 of 29\nDisconnecting..."));
    }

    // How the update ends when something goes wrong on the way.
    void faults_data()
    {
        // The last word of a fault may be a number, which tells the read or write it strikes. The
        // last column counts the writes the device may see: after a corrupted 5th read-back there
        // must be no 6th write.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("message");
        QTest::addColumn<QList<int>>("exits");
        QTest::addColumn<int>("writes");

        QTest::newRow("device closes while it reboots") << "close on reboot" << int(tr4cInterfaceFirmwareUpdate::Message_Completed) << QList<int>() << 49;
        QTest::newRow("device never back") << "no reboot" << int(tr4cInterfaceFirmwareUpdate::Message_CompletedResetDevice) << QList<int>{0} << 49;
        QTest::newRow("5th read-back corrupted") << "corrupt 5" << int(tr4cInterfaceFirmwareUpdate::Message_Failed) << QList<int>() << 5;
        QTest::newRow("device reset mid-block") << "stop after 3" << int(tr4cInterfaceFirmwareUpdate::Message_Failed) << QList<int>() << 3;
        // A reply in pieces is no fault for the client, so this update has to complete with all 49
        // writes.
        QTest::newRow("reply split in 4, the last in the final bytes") << "split 2" << int(tr4cInterfaceFirmwareUpdate::Message_Completed) << QList<int>() << 49;
        QTest::newRow("read reply larger than asked") << "large size 3" << int(tr4cInterfaceFirmwareUpdate::Message_Failed) << QList<int>() << 3;
        QTest::newRow("read answered with another code") << "wrong code 3" << int(tr4cInterfaceFirmwareUpdate::Message_Failed) << QList<int>() << 3;
    }

    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(int, message);
        QFETCH(QList<int>, exits);
        QFETCH(int, writes);
        QVERIFY(prepare(tr4cTestFirmwareFile::example()));
        QSignalSpy reads(m_tcp.get(), &tr4cManagerFirmwareProtocolTcp::signalMemoryRead);
        // Gives 5 for "corrupt 5" and 0 where the last word is no number; those faults do not use
        // it.
        const int nth = fault.section(QLatin1Char(' '), -1).toInt();

        if (fault == QLatin1String("close on reboot")) {
            // The zero timer lets the device return from emitting its signal before its
            // connections are closed under it.
            connect(m_device.get(), &simFirmwareDevice::signalRebootStarted, m_device.get(),
                    [this] { QTimer::singleShot(0, m_device.get(), [this] { m_device->closeConnections(); }); });
        } else if (fault == QLatin1String("no reboot")) {
            // With a delay of -1 the device does not come back. The time-out drops to 200 so that
            // the test need not wait the 3000 set in init().
            m_device->setRebootDelay(-1);
            m_manager->setRebootTimeout(200);
        } else if (fault.startsWith(QLatin1String("corrupt"))) {
            m_device->injectReadFault(nth, simFirmwareFault::corruptByte());
        } else if (fault.startsWith(QLatin1String("stop after"))) {
            connect(m_device.get(), &simFirmwareDevice::signalRequest, m_device.get(),
                    [this, nth](const simFirmwareLogEntry& rEntry) {
                        if (rEntry.code() == simFirmwareMessage::Code_WriteFlash
                            && count(transfers(*m_device), QStringLiteral("W ")) == nth)
                            QTimer::singleShot(0, m_device.get(), [this] { m_device->stop(); });
                    });
        } else if (fault.startsWith(QLatin1String("split"))) {
            m_device->injectReadFault(nth, simFirmwareFault::split(3, 30));
        } else if (fault.startsWith(QLatin1String("wrong code"))) {
            // Nothing is handed on for this read, so the update ends only through the connection
            // time-out. Its default of 500000 ms would outlast the 30000 that runToEnd() waits.
            m_device->injectReadFault(nth, simFirmwareFault::wrongCode());
            m_tcp->setConnectionTimeout(300);
        } else if (fault.startsWith(QLatin1String("large size"))) {
            // In place of the reply, one that carries more than was asked.
            const QByteArray bogus = simFirmwareMessage::readMemoryReply(0, QByteArray(70000, 'x'),
                                                                         simFirmwareMessage::LengthMode_HeaderIncluded).encode();
            // The proper reply is dropped so that the oversized one is the only answer to this
            // read. Its 70000 bytes exceed the largest chunk of 65536.
            m_device->injectReadFault(nth, simFirmwareFault::drop());
            connect(m_device.get(), &simFirmwareDevice::signalRequest, m_device.get(),
                    [this, nth, bogus](const simFirmwareLogEntry& rEntry) {
                        if (rEntry.code() == simFirmwareMessage::Code_ReadMemory && m_device->readCount() == nth)
                            QTimer::singleShot(0, m_device.get(), [this, bogus] { m_device->sendUnsolicited(bogus); });
                    });
        }

        QVERIFY(runToEnd());

        QCOMPARE(m_gui->messages, QList<int>{message});
        QCOMPARE(m_gui->exits, exits);
        QVERIFY(!m_gui->visible);
        // Taken after the device has closed its connections, so the list is final.
        const QStringList lines = transfers(*m_device);
        QCOMPARE(count(lines, QStringLiteral("W ")), writes);
        // Nothing is written twice, and nothing is read that was not written.
        QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), lines.size());
        // There may be one read fewer, as a device stopped right after a write no longer gets the
        // read-back.
        QVERIFY(count(lines, QStringLiteral("R ")) <= writes);
        // A read answered with another code hands nothing on.
        QCOMPARE(reads.count(), count(lines, QStringLiteral("R ")) - (fault.startsWith(QLatin1String("wrong code")) ? 1 : 0));
        // A completed update must leave no complaints at the device. For a failed one the
        // manager's result is checked instead.
        if (message != tr4cInterfaceFirmwareUpdate::Message_Failed)
            QCOMPARE(m_device->protocolErrors(), QStringList());
        else
            QCOMPARE(m_manager->result(), int(tr4cManagerFirmware::Result_Failed));
    }

    // The cancel is sent as soon as the first write reaches the device, while the manager pauses
    // before its read-back.
    void cancelDuringPause()
    {
        QVERIFY(prepare(tr4cTestFirmwareFile::example()));
        // Long enough for the cancel to arrive within the pause; with the 1 ms from init() the
        // read could go out first.
        m_manager->setPauseDelay(300);
        connect(m_device.get(), &simFirmwareDevice::signalRequest, this, [this](const simFirmwareLogEntry& rEntry) {
            if (rEntry.code() == simFirmwareMessage::Code_WriteFlash)
                emit m_gui->signalCancel();
        });
        QVERIFY(runToEnd());
        // The user is told what happened, and may connect again.
        QCOMPARE(m_gui->messages, QList<int>{tr4cInterfaceFirmwareUpdate::Message_Cancelled});
        QVERIFY(!m_gui->visible);
        QCOMPARE(m_manager->result(), int(tr4cManagerFirmware::Result_Cancelled));
        QVERIFY(m_control->hasSocket());
        // The step the pause would have taken sends nothing.
        QTest::qWait(500);
        // The wait of 500 outlasts the pause of 300, so a step still pending would have added a
        // read line by now.
        QCOMPARE(transfers(*m_device), QStringList{QStringLiteral("W 01000000 65536")});
    }

    // Cancels an update that has no connection yet, so the end cannot come from a socket being
    // closed by the device.
    void cancelWhileConnecting()
    {
        QVERIFY(prepare(tr4cTestFirmwareFile::example()));
        // A port nobody listens on: the connection never comes up.
        {
            tr4cLockerBackend locker;
            tr4cDataBackendFirmware item(*tr4cLockerBackend::model()->firmware());
            // Replaces the port that prepare() has just learned. As the model still holds a port,
            // no new discover is needed and the update goes straight to connecting.
            item.setTcpPort(1);
            tr4cLockerBackend::model()->commit(item);
        }
        m_manager->startUpdate();
        VEK_TRY_VERIFY(m_gui->visible);
        // Well past the start delay of 10, so the attempt has been made; without a connection the
        // update keeps running until it is cancelled.
        QTest::qWait(100);
        QVERIFY(m_manager->isRunning());
        QCOMPARE(m_gui->texts.last(), QStringLiteral("Connecting..."));
        emit m_gui->signalCancel();
        VEK_TRY_VERIFY(!m_manager->isRunning());
        VEK_TRY_COMPARE(m_gui->messages, QList<int>{tr4cInterfaceFirmwareUpdate::Message_Cancelled});
        QVERIFY(!m_gui->visible);
        QVERIFY(m_control->hasSocket());
    }

    // Files whose blocks leave out parts of the sequence.
    void layouts_data()
    {
        // The second column tells whether the device should reboot. In these rows that is the case
        // only where the ARM block has a relocation address.
        QTest::addColumn<tr4cTestFirmwareFile>("file");
        QTest::addColumn<bool>("reboot");

        tr4cTestFirmwareFile armOnly;
        // The three values are size, write address and relocation address. 0x20000 bytes make two
        // chunks, and 0xFFFFFFFF leaves out the relocation.
        armOnly.blocks[1] = {0x20000, 0x02000000, 0xFFFFFFFFu};
        QTest::newRow("ARM without relocation") << armOnly << false;

        // Nothing is transferred, yet the update must still end as completed and not hang.
        QTest::newRow("all blocks empty") << tr4cTestFirmwareFile() << false;

        tr4cTestFirmwareFile lastBlock;
        lastBlock.blocks[0] = {0x100, 0x01000000, 0xFFFFFFFFu};
        // 0x10100 bytes split into 65536 and 256, so the last block ends in a short chunk. It is
        // relocated, but without a reboot.
        lastBlock.blocks[9] = {0x10100, 0x09000000, 0x00800000};
        QTest::newRow("block ending at the end of the file") << lastBlock << false;

        tr4cTestFirmwareFile others;
        // Three chunks here, the last of 512 bytes, but one relocation for the whole block.
        others.blocks[3] = {0x20200, 0x03000000, 0x00300000};
        others.blocks[5] = {0x200, 0x05000000, 0x00500000};
        others.blocks[1] = {0x200, 0x02000000, 0x00000000};
        QTest::newRow("other blocks relocated once each, then ARM") << others << true;
    }

    void layouts()
    {
        QFETCH(tr4cTestFirmwareFile, file);
        QFETCH(bool, reboot);
        QVERIFY(prepare(file));
        QVERIFY(runToEnd());
        QCOMPARE(m_gui->messages, QList<int>{tr4cInterfaceFirmwareUpdate::Message_Completed});
        // Joined into one string, a mismatch prints the whole exchange and not just the first line
        // that differs.
        QCOMPARE(transfers(*m_device).join(QLatin1Char(',')), expectedTransfers(file).join(QLatin1Char(',')));
        QCOMPARE(m_device->protocolErrors(), QStringList());
        QCOMPARE(m_device->rebootCount(), reboot ? 1 : 0);
        QCOMPARE(m_gui->showedLine(QStringLiteral("Rebooting...")), reboot);
        for (int i = 0; i < 10; ++i) {
            const auto& block = file.blocks[size_t(i)];
            // Blocks without a relocation are skipped here; their transfers were compared above.
            if (block.size && block.relocationAddress != 0xFFFFFFFFu)
                QCOMPARE(m_device->memory().read(block.relocationAddress, int(block.size)),
                         tr4cTestFirmwareFile::blockData(i, block.size));
        }
    }

    // No discover reply came at start-up: Update asks again and waits a
    // bounded time for the port; a firmware side that stays silent is told
    // as such, not as a failed update.
    void noPortKnown_data()
    {
        QTest::addColumn<bool>("startupUnanswered");
        QTest::addColumn<bool>("answers");
        QTest::newRow("nothing asked yet, firmware side answers now") << false << true;
        QTest::newRow("start-up discover unanswered, firmware side answers now") << true << true;
        QTest::newRow("firmware side silent") << true << false;
    }
    // Covers both what happened before the update and whether the device answers it. A silent
    // device must end in its own message, with no transfer at all.
    void noPortKnown()
    {
        QFETCH(bool, startupUnanswered);
        QFETCH(bool, answers);
        const tr4cTestFirmwareFile file = tr4cTestFirmwareFile::example();
        QVERIFY(prepare(file, false));
        const auto discovers = [&] {
            int result = 0;
            // Only datagrams count, which the log files under connection 0.
            for (const simFirmwareLogEntry& entry : m_device->requestLog())
                result += entry.connection == 0 && entry.code() == simFirmwareMessage::Code_Discover ? 1 : 0;
            return result;
        };
        // A silent device still logs what it receives, so the unanswered request can be counted
        // below.
        m_device->setSilent(true);
        if (startupUnanswered) {
            m_udp->discover();
            VEK_TRY_COMPARE(discovers(), 1);
        }
        // Set only after the start-up request was seen, so that one stays unanswered for good.
        m_device->setSilent(!answers);
        // Generous where an answer is due, short where the wait has to run out.
        m_manager->setDiscoverTimeout(answers ? 5000 : 300);
        setFirmwareUpdateFlag();
        QElapsedTimer clock;
        clock.start();
        m_manager->startUpdate();
        // The search begins within startUpdate() itself, with no event loop in between.
        QVERIFY(m_manager->isDiscovering());
        // The request goes out again, whatever the start-up one left.
        VEK_TRY_COMPARE(discovers(), startupUnanswered ? 2 : 1);
        // Searching and updating are separate states, so both must be over and the message posted
        // before anything is checked.
        VEK_TRY_VERIFY_WITH_TIMEOUT(!m_manager->isDiscovering() && !m_manager->isRunning() && !m_gui->messages.isEmpty(),
                                    30000);
        QCOMPARE(m_gui->messages, QList<int>{answers ? tr4cInterfaceFirmwareUpdate::Message_Completed
                                                     : tr4cInterfaceFirmwareUpdate::Message_NotAnswering});
        QCOMPARE(transfers(*m_device), answers ? expectedTransfers(file) : QStringList());
        // The bounded wait ran out (coarse timers may fire some 5 % early).
        if (!answers)
            QVERIFY2(clock.elapsed() >= 300 * 9 / 10, QByteArray::number(clock.elapsed()).constData());
        // Holds for the silent device too: the user can connect again and the flag is down
        // although no update took place.
        QVERIFY(m_control->hasSocket());
        QVERIFY(!firmwareUpdateFlag());
    }

    void secondStartIgnored()
    {
        tr4cTestFirmwareFile file;
        file.blocks[0] = {0x20000, 0x01000000, 0xFFFFFFFFu};
        QVERIFY(prepare(file));
        m_manager->startUpdate();
        // A file chosen meanwhile is not this update's.
        tr4cTestFirmwareFile other;
        other.blocks[2] = {0x100, 0x04000000, 0xFFFFFFFFu};
        // Loading the other file succeeds during the run, but it must not change the blocks being
        // sent.
        QVERIFY(m_manager->parseFile(other.bytes()));
        m_manager->startUpdate();
        VEK_TRY_VERIFY_WITH_TIMEOUT(!m_manager->isRunning(), 20000);
        VEK_TRY_COMPARE(m_gui->messages, QList<int>{tr4cInterfaceFirmwareUpdate::Message_Completed});
        // Two write and read pairs from the first file; a line for address 04000000 would come
        // from the second.
        QCOMPARE(transfers(*m_device), expectedTransfers(file));
    }

    void defaultTimings()
    {
        // A manager of its own, since init() has already shortened the delays of the shared one.
        tr4cManagerFirmware manager(nullptr);
        QCOMPARE(manager.startDelay(), 4000);
        QCOMPARE(manager.pauseDelay(), 1000);
        QCOMPARE(manager.rebootTimeout(), 5000);
        QCOMPARE(manager.discoverTimeout(), 5000);
        tr4cManagerFirmwareProtocolTcp tcp(nullptr);
        QCOMPARE(tcp.connectionTimeout(), 500000);
        QCOMPARE(tcp.flushTimeout(), 30000);
    }

    // The real start, pause and reboot waits, with a file of two chunks.
    void realTimings_data()
    {
        QTest::addColumn<bool>("deviceBack");
        QTest::addColumn<int>("atLeast");
        // the reboot wait of 5000, start and pauses short (timed below)
        QTest::newRow("device not back") << false << 5000;
        // start 4000, three pauses of 1000, then 1000 after the device is back
        QTest::newRow("device back") << true << 8000;
    }

    void realTimings()
    {
        VEK_SLOW_FUNCTION();
        QFETCH(bool, deviceBack);
        QFETCH(int, atLeast);
        tr4cTestFirmwareFile file;
        // Two chunks make the exchange short, and the ARM relocation brings about the reboot this
        // test is timed on.
        file.blocks[1] = {0x20000, 0x02000000, 0x00000000};
        QVERIFY(prepare(file));
        // With the device coming back the real start and pause delays are restored. Otherwise the
        // short ones from init() stay, so the 5000 ms can only come from the reboot wait.
        if (deviceBack) {
            m_manager->setStartDelay(tr4cManagerFirmware::DefaultStartDelay);
            m_manager->setPauseDelay(tr4cManagerFirmware::DefaultPauseDelay);
        } else {
            m_device->setRebootDelay(-1);
        }
        m_manager->setRebootTimeout(tr4cManagerFirmware::DefaultRebootTimeout);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(runToEnd(60000));
        // Only a lower bound is checked, as a busy machine may take longer.
        QVERIFY2(clock.elapsed() >= atLeast, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m_gui->messages, QList<int>{deviceBack ? tr4cInterfaceFirmwareUpdate::Message_Completed
                                                        : tr4cInterfaceFirmwareUpdate::Message_CompletedResetDevice});
        // The data is at its relocated place even if the device stays away, so the update itself
        // was done before the reboot wait began.
        QCOMPARE(m_device->memory().read(0, 0x20000), tr4cTestFirmwareFile::blockData(1, 0x20000));
    }
};

// The recorder stands in for the windows, so an application without a GUI is enough to run the
// event loop.
QTEST_GUILESS_MAIN(tst_tr4cManagerFirmwareUpdate)
#include "tst_tr4cManagerFirmwareUpdate.moc"
