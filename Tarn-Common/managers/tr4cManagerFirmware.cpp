#include "Tarn-Common/managers/tr4cManagerFirmware.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerFirmwareProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cInterfaceFirmwareUpdate.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcUtilsSafeRead.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <memory>


namespace Vek {

namespace {

quint16 readLE16(const QByteArray& rBytes, int iOffset)
{
    return quint16(quint8(rBytes.at(iOffset)) + 256 * quint8(rBytes.at(iOffset + 1)));
}

quint32 readLE32(const QByteArray& rBytes, int iOffset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(rBytes.at(iOffset + i));
    return value;
}

const char Magic[4] = {'F', 'T', 'N', 'W'};
const int FormatVersion = 1;
const int BlockTableOffset = 40;
const int BlockEntrySize = 12;

// The progress lines, by phase.
enum TextKey { Text_Connection = 0, Text_Fpga = 1, Text_Other = 2, Text_Arm = 3, Text_End = 4 };

const quint32 NoRelocation = 0xFFFFFFFFu;

// The application's interface, or one that shows nothing and only ends the
// event loop.
tr4cInterfaceFirmwareUpdate* gui()
{
    static tr4cInterfaceFirmwareUpdate fallback;
    tr4cInterfaceFirmwareUpdate* installed = tr4cInterfaceFirmwareUpdate::instance();
    return installed ? installed : &fallback;
}

tr4cManagerFirmwareProtocolTcp* client()
{
    return tr4cTrackerManagers::instance()->managerFirmwareProtocolTcp();
}

int firmwarePort()
{
    tr4cLockerBackend locker;
    const tr4cModelBackend* model = tr4cLockerBackend::model();
    const tr4cDataBackendFirmware* item = model ? model->firmware() : nullptr;
    return item ? item->tcpPort() : 0;
}

// A port the firmware side could have named.
bool isKnownPort(int iPort)
{
    return iPort > 0 && iPort <= 65535;
}

// The firmware dialog raised it so that the update's closing of the control
// connection asks nothing; once the update is over a loss asks again.
void clearFirmwareUpdateFlag()
{
    tr4cUtilsModel::edit<tr4cLockerBackend>(
        [](tr4cModelBackend& m) { return m.communicator(); },
        [](tr4cModelBackend& m, tr4cDataBackendCommunicator& item) {
            if (!item.firmwareUpdate())
                return;
            item.setFirmwareUpdate(false);
            m.commit(item);
        });
}

} // namespace

tr4cManagerFirmware::tr4cManagerFirmware(QObject* parent)
    : QObject(parent), m_rebootTimer(new QTimer(this)), m_discoverTimer(new QTimer(this))
{
    m_discoverTimer->setSingleShot(true);
    m_discoverTimer->setInterval(DefaultDiscoverTimeout);
    connect(m_discoverTimer, &QTimer::timeout, this, [this] {
        TC_WARNING() << "firmware update not started: the firmware side does not answer";
        clearFirmwareUpdateFlag();
        gui()->hideTransfer();
        // Shown once the timer's handler has returned.
        QMetaObject::invokeMethod(
                this, [] { gui()->message(tr4cInterfaceFirmwareUpdate::Message_NotAnswering); }, Qt::QueuedConnection);
    });
    m_rebootTimer->setSingleShot(true);
    m_rebootTimer->setInterval(DefaultRebootTimeout);
    // The waits give the device its time: a coarse timer may end them up to
    // 5 % early.
    m_rebootTimer->setTimerType(Qt::PreciseTimer);
    connect(m_rebootTimer, &QTimer::timeout, this, &tr4cManagerFirmware::slotTimeout);
}

bool tr4cManagerFirmware::loadFile(const QString& rPath)
{
    m_lastError = tcFileError();
    // Only a regular file within the bound: a pipe would hold the window
    // until someone writes into it, and a huge or sparse file would be read
    // whole into memory.
    QFile file;
    if (!tcUtilsSafeRead::open(file, rPath, MaxFileSize, &m_lastError))
        return false;
    const qint64 size = file.size();
    // The header and the size tell whether this is a firmware file before
    // the file loaded before is let go: a file refused here keeps it.
    QByteArray bytes = file.read(MinimumHeaderSize);
    if (file.error() != QFileDevice::NoError) {
        m_lastError = tcFileError(tcFileError::Kind_Other, rPath, file.errorString());
        return false;
    }
    if (!layout(bytes, quint64(size), nullptr)) {
        m_lastError = tcFileError(tcFileError::Kind_WrongKind, rPath, QStringLiteral("no firmware file"));
        return false;
    }
    // Never two files in memory at once: the one loaded before goes first,
    // its pages given back on the reading thread.
    QByteArray previous = takeFirmware();
    bool failed = false;
    // One byte more than the size shows a file that grew meanwhile. A read
    // error must not pass for a short file that happens to be valid.
    // Read in place: no second copy of the bytes on the way.
    auto read = [&] {
        previous = QByteArray();
        qint64 length = bytes.size();
        bytes.resize(int(size) + 1);
        for (qint64 got = 1; got > 0 && length <= size; length += got)
            got = qMax<qint64>(0, file.read(bytes.data() + length, size + 1 - length));
        bytes.resize(int(qMin(length, size + 1)));
        failed = file.error() != QFileDevice::NoError || bytes.size() != size;
    };
    // Read on a thread of its own while the caller's window goes on
    // painting; input waits until the file is read, so nothing the user
    // does runs in between.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        QEventLoop loop;
        std::unique_ptr<QThread> reader(QThread::create(read));
        connect(reader.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        reader->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        reader->wait();
    } else {
        read();
    }
    if (failed) {
        m_lastError = tcFileError(tcFileError::Kind_Other, rPath,
                                  file.error() != QFileDevice::NoError ? file.errorString()
                                                                       : QStringLiteral("changed while read"));
        return false;
    }
    if (!parseFile(bytes)) {
        m_lastError = tcFileError(tcFileError::Kind_WrongKind, rPath, QStringLiteral("changed while read"));
        return false;
    }
    return true;
}

QByteArray tr4cManagerFirmware::takeFirmware()
{
    QByteArray taken;
    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.firmware(); },
                                            [&taken](tr4cModelBackend& m, tr4cDataBackendFirmware& rItem) {
                                                taken = rItem.firmware();
                                                if (taken.isEmpty())
                                                    return;
                                                rItem.setFirmware(QByteArray());
                                                m.commit(rItem);
                                            });
    return taken;
}

bool tr4cManagerFirmware::layout(const QByteArray& rHead, quint64 iFileSize, Layout* pLayout)
{
    if (iFileSize < quint64(MinimumHeaderSize) || rHead.size() < MinimumHeaderSize)
        return false;
    if (!rHead.startsWith(QByteArray::fromRawData(Magic, 4)))
        return false;
    const quint32 headerSize = readLE32(rHead, 4);
    if (readLE32(rHead, 8) != FormatVersion || headerSize < quint32(MinimumHeaderSize))
        return false;

    Layout found;
    found.offsets.resize(BlockCount);
    found.sizes.resize(BlockCount);
    found.writeAddresses.resize(BlockCount);
    found.relocations.resize(BlockCount);
    // Wide enough for ten sizes of 32 bits on top of the header size.
    quint64 offset = headerSize;
    for (int i = 0; i < BlockCount; ++i) {
        const int entry = BlockTableOffset + BlockEntrySize * i;
        const quint32 size = readLE32(rHead, entry);
        if (size & 0xFF)
            return false;
        // Narrowed only once the length check below has bounded them; the
        // addresses keep their bits (0xFFFFFFFF reads as -1).
        found.offsets[i] = int(qMin<quint64>(offset, quint64(INT_MAX)));
        found.sizes[i] = int(qMin<quint64>(size, quint64(INT_MAX)));
        found.writeAddresses[i] = int(readLE32(rHead, entry + 4));
        found.relocations[i] = int(readLE32(rHead, entry + 8));
        offset += size;
    }
    if (iFileSize < offset)
        return false;
    if (pLayout)
        *pLayout = found;
    return true;
}

bool tr4cManagerFirmware::parseFile(const QByteArray& rFile)
{
    Layout found;
    if (!layout(rFile, quint64(rFile.size()), &found))
        return false;

    const QDate date(readLE16(rFile, 22), readLE16(rFile, 20), readLE16(rFile, 18));
    const QTime time(readLE16(rFile, 16), readLE16(rFile, 14), readLE16(rFile, 12), 0);
    const QDateTime dateTime(date, time, Qt::LocalTime);

    tr4cUtilsModel::edit<tr4cLockerBackend>([](tr4cModelBackend& m) { return m.firmware(); },
                                            [&](tr4cModelBackend& m, tr4cDataBackendFirmware& rItem) {
                                                rItem.setFirmware(rFile);
                                                rItem.setDateTime(dateTime);
                                                rItem.setVersionArm(readLE32(rFile, 24));
                                                rItem.setVersionFpga(readLE32(rFile, 28));
                                                rItem.setVersionNios(readLE32(rFile, 32));
                                                rItem.setVersionHardware(readLE32(rFile, 36));
                                                rItem.setBlockOffset(found.offsets);
                                                rItem.setBlockSize(found.sizes);
                                                rItem.setWriteAddress(found.writeAddresses);
                                                rItem.setRelocationAddress(found.relocations);
                                                m.commit(rItem);
                                            });
    return true;
}

int tr4cManagerFirmware::rebootTimeout() const
{
    return m_rebootTimer->interval();
}

void tr4cManagerFirmware::setRebootTimeout(int iMilliseconds)
{
    m_rebootTimer->setInterval(iMilliseconds);
}

int tr4cManagerFirmware::discoverTimeout() const
{
    return m_discoverTimer->interval();
}

void tr4cManagerFirmware::setDiscoverTimeout(int iMilliseconds)
{
    m_discoverTimer->setInterval(iMilliseconds);
}

bool tr4cManagerFirmware::isDiscovering() const
{
    return m_discoverTimer->isActive();
}

QString tr4cManagerFirmware::progressText() const
{
    return QStringList(m_texts.values()).join(QLatin1Char('\n'));
}

void tr4cManagerFirmware::startUpdate()
{
    if (m_running || m_discoverTimer->isActive())
        return;
    if (!isKnownPort(firmwarePort())) {
        // The device's firmware side did not answer the discover at
        // start-up; it may now.
        tr4cManagerFirmwareProtocolUdp* udp = tr4cTrackerManagers::instance()->managerFirmwareProtocolUdp();
        if (udp)
            udp->discoverAgain();
        m_discoverTimer->start();
        // Seconds may pass before the reply or its absence: the transfer
        // window says what is going on meanwhile, busy, and its Cancel
        // gives up the wait.
        connect(gui(), &tr4cInterfaceFirmwareUpdate::signalCancel, this, &tr4cManagerFirmware::slotCancel,
                Qt::UniqueConnection);
        m_texts.clear();
        m_texts[Text_Connection] = tr("Looking for the device's firmware update service...");
        gui()->setTransferText(progressText());
        gui()->setTransferProgressVisible(true);
        gui()->setTransferProgress(0, 0);
        gui()->showTransfer();
        return;
    }
    begin();
}

void tr4cManagerFirmware::begin()
{
    int port = 0;
    {
        tr4cLockerBackend locker;
        tr4cModelBackend* model = tr4cLockerBackend::model();
        const tr4cDataBackendFirmware* item = model ? model->firmware() : nullptr;
        if (item) {
            port = item->tcpPort();
            m_firmware = item->firmware();
            m_blockOffsets = item->blockOffset();
            m_blockSizes = item->blockSize();
            m_writeAddresses = item->writeAddress();
            m_relocationAddresses = item->relocationAddress();
        }
    }
    if (!isKnownPort(port)) {
        TC_WARNING() << "firmware update not started: no firmware port";
        clearFirmwareUpdateFlag();
        gui()->hideTransfer();
        gui()->message(tr4cInterfaceFirmwareUpdate::Message_Failed);
        return;
    }
    // A table of another length is no file this code wrote; treat it as empty.
    for (QVector<int>* table : {&m_blockOffsets, &m_blockSizes, &m_writeAddresses, &m_relocationAddresses})
        table->resize(BlockCount);
    m_port = port;
    m_running = true;
    m_ended = false;
    ++m_generation;
    m_block = 0;
    m_texts.clear();
    m_progressValue = 0;
    m_progressMaximum = 0;

    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    // The device is about to reboot: its control and setting sockets go.
    managers->managerProtocolTcpBase()->deleteSocket();
    tr4cManagerProtocolUdp* settings = managers->managerProtocolUdp();
    m_settingsBound = settings->hasSocket();
    m_settingsAddress = settings->localAddress();
    settings->deleteSocket();

    m_result = Result_Running;
    const int generation = m_generation;
    QTimer::singleShot(m_startDelay, Qt::PreciseTimer, this, [this, generation] {
        if (generation == m_generation && m_result == Result_Running)
            setStage(Stage_Connect);
    });
}

void tr4cManagerFirmware::setStage(int iStage)
{
    m_stage = iStage;
    // The reboot wait belongs to its stage alone.
    if (iStage != Stage_Rebooting)
        m_rebootTimer->stop();
    runStage();
}

void tr4cManagerFirmware::later(int iStage)
{
    if (m_result != Result_Running)
        return;
    const int generation = m_generation;
    QTimer::singleShot(m_pauseDelay, Qt::PreciseTimer, this, [this, generation, iStage] {
        if (generation == m_generation && m_result == Result_Running)
            setStage(iStage);
    });
}

void tr4cManagerFirmware::showProgress()
{
    gui()->setTransferText(progressText());
    gui()->setTransferProgress(m_progressValue, m_progressMaximum);
}

void tr4cManagerFirmware::runStage()
{
    switch (m_stage) {
    case Stage_Connect:
        connect(gui(), &tr4cInterfaceFirmwareUpdate::signalCancel, this, &tr4cManagerFirmware::slotCancel,
                Qt::UniqueConnection);
        m_texts[Text_Connection] = tr("Connecting...");
        gui()->setTransferText(progressText());
        gui()->setTransferProgressVisible(true);
        gui()->setTransferProgress(0, 100);
        gui()->showTransfer();
        client()->connectToHost(tr4cTrackerManagers::instance()->managerFirmwareProtocolUdp()->address(), m_port);
        break;
    case Stage_Connected: {
        m_texts[Text_Connection] = tr("Connected");
        m_progressValue = 0;
        m_progressMaximum = 0;
        for (int i = 0; i < BlockCount; ++i) {
            const int steps = int((quint32(m_blockSizes[i]) + ChunkSize - 1) / ChunkSize);
            m_progressMaximum += steps;
            TC_DEBUG("firmware") << i << "steps:" << steps << "total:" << m_progressMaximum;
        }
        showProgress();
        setStage(Stage_FpgaSetup);
        break;
    }
    case Stage_FpgaSetup:
        m_block = 0;
        setStage(loadBlock() ? Stage_FpgaWrite : Stage_OtherSetup);
        break;
    case Stage_FpgaWrite:
        m_texts[Text_Fpga] = tr("Writing FPGA: %1 of %2").arg(m_chunk).arg(m_fullChunks);
        writeChunk(Stage_FpgaRead, Stage_FpgaRelocate);
        break;
    case Stage_OtherWrite:
        m_texts[Text_Other] = tr("Writing Block #%1: %2 of %3").arg(m_block).arg(m_chunk).arg(m_fullChunks);
        writeChunk(Stage_OtherRead, Stage_OtherRelocate);
        break;
    case Stage_ArmWrite:
        m_texts[Text_Arm] = tr("Writing ARM: %1 of %2").arg(m_chunk).arg(m_fullChunks);
        writeChunk(Stage_ArmRead, Stage_ArmRelocate);
        break;
    case Stage_FpgaRead:
    case Stage_OtherRead:
    case Stage_ArmRead:
        readBack();
        break;
    case Stage_FpgaVerify:
        verify(Stage_FpgaWrite, Stage_FpgaRelocate);
        break;
    case Stage_OtherVerify:
        verify(Stage_OtherWrite, Stage_OtherRelocate);
        break;
    case Stage_ArmVerify:
        verify(Stage_ArmWrite, Stage_ArmRelocate);
        break;
    case Stage_FpgaRelocate:
        TC_DEBUG("firmware") << "Fpga_Relocate";
        relocate(Stage_OtherSetup, Stage_OtherSetup);
        break;
    case Stage_OtherRelocate:
        TC_DEBUG("firmware") << "Other_Relocate";
        relocate(Stage_OtherSetup, Stage_OtherSetup);
        break;
    case Stage_ArmRelocate:
        TC_DEBUG("firmware") << "Arm_Relocate";
        relocate(Stage_Completed, Stage_Rebooting);
        break;
    case Stage_OtherSetup:
        m_block = qMax(m_block, 2);
        while (m_block < BlockCount && !loadBlock())
            ++m_block;
        setStage(m_block < BlockCount ? Stage_OtherWrite : Stage_ArmSetup);
        break;
    case Stage_ArmSetup:
        m_block = 1;
        setStage(loadBlock() ? Stage_ArmWrite : Stage_Completed);
        break;
    case Stage_Rebooting:
        m_texts[Text_End] = tr("Rebooting...");
        gui()->setTransferText(progressText());
        gui()->setTransferProgress(0, 0);
        m_rebootTimer->start();
        break;
    case Stage_Completed:
        m_result = Result_Completed;
        disconnectAndEnd();
        break;
    case Stage_Failed:
        m_result = Result_Failed;
        disconnectAndEnd();
        break;
    case Stage_Cancelled: {
        m_result = Result_Cancelled;
        QTcpSocket* socket = client()->socket();
        const QAbstractSocket::SocketState state = socket ? socket->state() : QAbstractSocket::UnconnectedState;
        if (state == QAbstractSocket::UnconnectedState || state == QAbstractSocket::HostLookupState
            || state == QAbstractSocket::ConnectingState) {
            if (socket)
                socket->abort();
            setStage(Stage_End);
        } else {
            disconnectAndEnd();
        }
        break;
    }
    case Stage_Disconnecting:
        m_texts[Text_End] = tr("Disconnecting...");
        gui()->setTransferText(progressText());
        gui()->setTransferProgress(0, 0);
        break;
    case Stage_End:
        end();
        break;
    default:
        TC_WARNING() << "Unhandled stage:" << m_stage;
        break;
    }
}

bool tr4cManagerFirmware::loadBlock()
{
    const quint32 size = quint32(m_blockSizes[m_block]);
    m_fullChunks = int(size / ChunkSize);
    m_remainder = int(size % ChunkSize);
    m_offset = m_blockOffsets[m_block];
    m_chunk = 0;
    return m_fullChunks != 0 || m_remainder != 0;
}

quint32 tr4cManagerFirmware::chunkAddress() const
{
    return quint32(m_writeAddresses[m_block]) + quint32(m_chunk) * quint32(ChunkSize);
}

void tr4cManagerFirmware::writeChunk(int iReadStage, int iDoneStage)
{
    if (m_result != Result_Running)
        return;
    showProgress();
    if (m_chunk < m_fullChunks) {
        client()->writeFlash(chunkAddress(), ChunkSize, 1, m_firmware.mid(m_offset, ChunkSize));
        later(iReadStage);
    } else if (m_chunk == m_fullChunks && m_remainder > 0) {
        // Exactly the block's last bytes: the next block's are not this one's.
        const QByteArray data = m_firmware.mid(m_offset, m_remainder);
        client()->writeFlash(chunkAddress(), quint32(data.size()), 1, data);
        later(iReadStage);
    } else if (m_chunk == m_fullChunks) {
        later(iDoneStage);
    } else {
        setStage(Stage_Failed);
    }
}

void tr4cManagerFirmware::readBack()
{
    if (m_result != Result_Running)
        return;
    if (m_chunk < m_fullChunks)
        client()->readMemory(chunkAddress(), ChunkSize);
    else if (m_chunk == m_fullChunks && m_remainder > 0)
        client()->readMemory(chunkAddress(), quint32(m_remainder));
    else
        setStage(Stage_Failed);
}

void tr4cManagerFirmware::verify(int iNextStage, int iDoneStage)
{
    int length = 0;
    int next = iNextStage;
    if (m_chunk < m_fullChunks) {
        length = ChunkSize;
    } else if (m_chunk == m_fullChunks && m_remainder > 0) {
        length = m_remainder;
        next = iDoneStage;
    } else {
        setStage(Stage_Failed);
        return;
    }
    const QByteArray expected = m_firmware.mid(m_offset, length);
    if (expected.size() != length || m_lastRead != expected) {
        TC_DEBUG("firmware.verbose") << "read back differs:" << m_lastRead.toHex() << "expected:" << expected.toHex();
        setStage(Stage_Failed);
        return;
    }
    ++m_chunk;
    m_offset += length;
    ++m_progressValue;
    if (m_result == Result_Running)
        setStage(next);
}

void tr4cManagerFirmware::relocate(int iSkipStage, int iNextStage)
{
    if (m_result != Result_Running)
        return;
    const quint32 source = quint32(m_writeAddresses[m_block]);
    const quint32 destination = quint32(m_relocationAddresses[m_block]);
    const quint32 size = quint32(m_blockSizes[m_block]);
    ++m_block;
    if (destination == NoRelocation) {
        later(iSkipStage);
        return;
    }
    TC_DEBUG("firmware") << "send relocate flash" << Qt::hex << source << destination;
    client()->relocateFlash(source, size, 1, destination);
    setStage(iNextStage);
}

void tr4cManagerFirmware::disconnectAndEnd()
{
    setStage(Stage_Disconnecting);
    QPointer<tr4cManagerFirmwareProtocolTcp> tcp = client();
    const int generation = m_generation;
    tcp->disconnectFromHost();
    // A socket that is closed already says nothing more; one that closes
    // at once has ended the update through slotDisconnectedTcp.
    if (generation != m_generation || m_ended)
        return;
    if (!tcp->socket() || tcp->socket()->state() == QAbstractSocket::UnconnectedState)
        setStage(Stage_End);
}

void tr4cManagerFirmware::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_rebootTimer->stop();
    // Ended on the way (the connection lost): the update did not complete.
    if (m_result == Result_Running)
        m_result = Result_Failed;
    // Not left open to a device that never came back from its reboot.
    QTcpSocket* socket = client()->socket();
    if (socket && socket->state() != QAbstractSocket::UnconnectedState)
        client()->disconnectFromHost();
    gui()->hideTransfer();
    const int result = m_result;
    // A new update may start while the notice is open. The file's bytes
    // stay with the model only: a file chosen next replaces them there.
    m_running = false;
    m_firmware = QByteArray();
    if (result != Result_CompletedUnconfirmed)
        restoreConnections();
    // The notice and the question run loops of their own: they wait until
    // the handler that ended the update (the connection's or a timer's) has
    // returned.
    QMetaObject::invokeMethod(this, [result] { tell(result); }, Qt::QueuedConnection);
}

void tr4cManagerFirmware::tell(int iResult)
{
    switch (iResult) {
    case Result_Completed:
        gui()->message(tr4cInterfaceFirmwareUpdate::Message_Completed);
        // The device is back from its reboot.
        if (tr4cManagerCommunicator* communicator = tr4cTrackerManagers::instance()->managerCommunicator())
            communicator->offerReconnectAfterUpdate();
        break;
    case Result_CompletedUnconfirmed:
        gui()->message(tr4cInterfaceFirmwareUpdate::Message_CompletedResetDevice);
        gui()->exitApplication(0);
        break;
    case Result_Cancelled:
        gui()->message(tr4cInterfaceFirmwareUpdate::Message_Cancelled);
        break;
    default:
        gui()->message(tr4cInterfaceFirmwareUpdate::Message_Failed);
        break;
    }
}

void tr4cManagerFirmware::restoreConnections()
{
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    // Connect works again; the engine still knows the device's address.
    tr4cManagerProtocolTcp* control = managers->managerProtocolTcpBase();
    if (control && !control->hasSocket())
        control->createSocket();
    tr4cManagerProtocolUdp* settings = managers->managerProtocolUdp();
    if (settings && m_settingsBound && !settings->hasSocket())
        settings->bind(m_settingsAddress);
    clearFirmwareUpdateFlag();
}

void tr4cManagerFirmware::slotUpdateBackendFirmware()
{
    // The discover reply the start waits for.
    if (m_discoverTimer->isActive()) {
        if (isKnownPort(firmwarePort())) {
            m_discoverTimer->stop();
            begin();
        }
        return;
    }
    // The device's discover reply came again: it is back from its reboot.
    if (m_stage != Stage_Rebooting || m_result != Result_Running || !m_rebootTimer->isActive())
        return;
    m_rebootTimer->stop();
    later(Stage_Completed);
}

void tr4cManagerFirmware::slotConnectedTcp()
{
    if (m_ended || m_stage != Stage_Connect)
        return;
    setStage(Stage_Connected);
}

void tr4cManagerFirmware::slotDisconnectedTcp()
{
    // The device may close while it reboots; the end follows the reboot.
    if (m_ended || m_stage == Stage_Rebooting)
        return;
    setStage(Stage_End);
}

void tr4cManagerFirmware::slotMemoryReadTcp(const QByteArray& rData)
{
    if (m_ended)
        return;
    switch (m_stage) {
    case Stage_FpgaRead:
        m_lastRead = rData;
        setStage(Stage_FpgaVerify);
        break;
    case Stage_OtherRead:
        m_lastRead = rData;
        setStage(Stage_OtherVerify);
        break;
    case Stage_ArmRead:
        m_lastRead = rData;
        setStage(Stage_ArmVerify);
        break;
    default:
        break;
    }
}

void tr4cManagerFirmware::slotCancel()
{
    if (m_discoverTimer->isActive()) {
        // Nothing was started: the wait for the port ends, and nothing is
        // reported that the user did not ask for.
        m_discoverTimer->stop();
        clearFirmwareUpdateFlag();
        gui()->hideTransfer();
        return;
    }
    if (!m_running || m_ended || m_result != Result_Running)
        return;
    setStage(Stage_Cancelled);
}

void tr4cManagerFirmware::slotTimeout()
{
    if (m_stage != Stage_Rebooting || m_result != Result_Running)
        return;
    m_result = Result_CompletedUnconfirmed;
    setStage(Stage_End);
}

} // namespace Vek
