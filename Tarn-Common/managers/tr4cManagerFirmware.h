#pragma once

#include "common/utils/tcFileError.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

class QTimer;

namespace Vek {

// Firmware files and the firmware update. It loads and checks a ".wntf"
// file into the backend "Firmware" item, and runs the update as numbered
// stages driven by the firmware connection, single-shot pauses and the
// device's discover reply: every non-empty block is written in chunks of
// 64 KiB, each chunk is read back and compared, the block is relocated, and
// after the ARM block the device's return from its reboot is awaited.
// Once it has ended the device's control and setting sockets are back, so
// the user can connect again; after a completed update it offers to.
//
// File layout (little-endian): "FTNW", header size u32 (at least 160),
// format version u32 (1), second, minute, hour, day, month, year (u16 each),
// ARM, FPGA, Nios and hardware versions (u32 each), then ten block entries
// of size (a multiple of 256), write address and relocation address (u32
// each). Block data follows the header without gaps, block 0 first.
class tr4cManagerFirmware : public QObject
{
    Q_OBJECT
public:
    static constexpr int BlockCount = 10;
    static constexpr int MinimumHeaderSize = 160;
    // The largest file taken. The layout allows far more, but a firmware
    // file is a few MiB; anything larger is refused from its size alone.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    explicit tr4cManagerFirmware(QObject* parent);

    // Reads the file and parses it; false when it cannot be opened or is
    // not a valid firmware file, with lastError() saying why. A file that
    // is not a regular one, is larger than MaxFileSize or whose header and
    // size make no firmware file is refused before the rest is read, and
    // the file loaded before stays; otherwise that one is let go first, so
    // that two files are never held at once. On the main thread the bytes
    // are read on a thread of their own while the event loop runs without
    // user input, so the windows keep painting.
    bool loadFile(const QString& rPath);
    // Why the last loadFile failed: Kind_NotRegularFile, Kind_LinkBroken,
    // Kind_TooLarge (with the bound), Kind_WrongKind for bytes that are no
    // firmware file, or what opening or reading said.
    tcFileError lastError() const { return m_lastError; }
    // Checks the file bytes and, when they are valid, stores them and their
    // layout into the backend "Firmware" item with one commit. A failed
    // check changes nothing.
    bool parseFile(const QByteArray& rFile);

    enum Stage {
        Stage_Connect = 0,
        Stage_Connected = 1,
        Stage_FpgaSetup = 2,
        Stage_FpgaWrite = 3,
        Stage_FpgaRead = 4,
        Stage_FpgaVerify = 5,
        Stage_FpgaRelocate = 6,
        Stage_OtherSetup = 7,
        Stage_OtherWrite = 8,
        Stage_OtherRead = 9,
        Stage_OtherVerify = 10,
        Stage_OtherRelocate = 11,
        Stage_ArmSetup = 12,
        Stage_ArmWrite = 13,
        Stage_ArmRead = 14,
        Stage_ArmVerify = 15,
        Stage_ArmRelocate = 16,
        Stage_Rebooting = 17,
        Stage_Completed = 18,
        Stage_Failed = 19,
        Stage_Cancelled = 20,
        Stage_Disconnecting = 21,
        Stage_End = 22,
    };

    enum Result {
        Result_Completed = 0,
        Result_Failed = 1,
        Result_Cancelled = 2,
        Result_Running = 3,
        Result_CompletedUnconfirmed = 4,
    };

    static constexpr int ChunkSize = 65536;
    static constexpr int DefaultStartDelay = 4000;
    static constexpr int DefaultPauseDelay = 1000;
    static constexpr int DefaultRebootTimeout = 5000;
    // The wait for a discover reply when no firmware port is known, as
    // long as a rebooted device gets.
    static constexpr int DefaultDiscoverTimeout = 5000;

    // Runs one update of the loaded file to the port discovery reported;
    // nothing while an update runs. Without a known port the discover goes
    // out again and the update starts once the reply has come; none in
    // time tells the user that the firmware side does not answer. While it
    // waits the transfer window says so, busy, and its Cancel ends the wait. The file and its layout are taken at the start, once.
    void startUpdate();

    bool isRunning() const { return m_running; }
    // Waiting for the discover reply before the start.
    bool isDiscovering() const;
    int stage() const { return m_stage; }
    int result() const { return m_result; }
    int progressValue() const { return m_progressValue; }
    int progressMaximum() const { return m_progressMaximum; }
    // The progress lines joined as the transfer window shows them.
    QString progressText() const;

    // Waits of the sequence in milliseconds; tests shorten them.
    int startDelay() const { return m_startDelay; }
    void setStartDelay(int iMilliseconds) { m_startDelay = iMilliseconds; }
    int pauseDelay() const { return m_pauseDelay; }
    void setPauseDelay(int iMilliseconds) { m_pauseDelay = iMilliseconds; }
    int rebootTimeout() const;
    void setRebootTimeout(int iMilliseconds);
    int discoverTimeout() const;
    void setDiscoverTimeout(int iMilliseconds);

public slots:
    void slotUpdateBackendFirmware();
    void slotConnectedTcp();
    void slotDisconnectedTcp();
    void slotMemoryReadTcp(const QByteArray& rData);
    void slotCancel();
    void slotTimeout();

private:
    struct Layout
    {
        QVector<int> offsets, sizes, writeAddresses, relocations;
    };
    // The checks of the header (at least its first MinimumHeaderSize bytes)
    // against the size of the whole file; the block layout into *pLayout.
    static bool layout(const QByteArray& rHead, quint64 iFileSize, Layout* pLayout);
    // Takes the bytes of the file loaded before out of the model; the
    // model holds them no more.
    static QByteArray takeFirmware();
    // The start once the port is known.
    void begin();
    // Gives back what the update took: the control and setting sockets,
    // and the communicator's question after a lost connection.
    void restoreConnections();
    void setStage(int iStage);
    void runStage();
    // Runs iStage after the pause unless the update has stopped meanwhile.
    void later(int iStage);
    void showProgress();
    bool loadBlock();
    void writeChunk(int iReadStage, int iDoneStage);
    void readBack();
    void verify(int iNextStage, int iDoneStage);
    void relocate(int iSkipStage, int iNextStage);
    void disconnectAndEnd();
    void end();
    // The closing notice of the result, and what follows it.
    static void tell(int iResult);
    quint32 chunkAddress() const;

    int m_stage = Stage_End;
    int m_result = Result_Completed;
    int m_fullChunks = 0;
    int m_remainder = 0;
    int m_offset = 0;
    int m_chunk = 0;
    int m_block = 0;
    int m_progressValue = 0;
    int m_progressMaximum = 0;
    QByteArray m_lastRead;
    QMap<int, QString> m_texts;
    QTimer* m_rebootTimer;
    QTimer* m_discoverTimer;
    // Where the setting socket was bound before the update dropped it.
    bool m_settingsBound = false;
    QHostAddress m_settingsAddress;

    // The update in progress and its file, taken at the start.
    bool m_running = false;
    bool m_ended = true;
    // Counts updates, so that a pause of an earlier one does nothing.
    int m_generation = 0;
    QByteArray m_firmware;
    QVector<int> m_blockOffsets, m_blockSizes, m_writeAddresses, m_relocationAddresses;
    int m_port = 0;

    tcFileError m_lastError;
    int m_startDelay = DefaultStartDelay;
    int m_pauseDelay = DefaultPauseDelay;
};

} // namespace Vek
