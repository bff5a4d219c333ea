#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"
#include "Tarn-Common/managers/tr4cQueueProtocolTcp.h"
#include "Tarn-Common/managers/tr4cTelegramPackage.h"
#include "Tarn-Common/utils/tr4cRawChunkReader.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QTcpSocket;
class QTimer;

namespace Vek {

// The control connection to the device. Telegrams (already in their TCP
// envelope) go out strictly one at a time: the next one is written only when
// the answer to the previous one is complete; the others wait in a queue
// (tr4cQueueProtocolTcp, which holds its rules), where a newer setting for
// the same target takes the place of a waiting one. A read of a target that has a setting waiting behind it would only
// report the value the setting replaces: it is not sent, and the answer of
// one already sent is not used. The freeze after an output change never
// runs inside the read handler, so the answer to it is read while the
// windows are frozen.
// Answers are handed to the virtual handlers; a dump-input request is
// answered by a raw picture stream that ends when the device falls silent.
// Every byte written or read goes into the telegram trace.
//
// Derived clients override the answer handlers, rawFinished and the
// connection slots; the request operations build and send the telegrams.
class tr4cManagerProtocolTcp : public QObject
{
    Q_OBJECT
public:
    // The protocol's intervals in milliseconds.
    static constexpr int ConnectionInterval = 5000;
    static constexpr int RawInterval = 3000;
    static constexpr int FreezeInterval = 2500;
    // Largest raw chunk and largest picture accepted from the device.
    static constexpr qint64 MaxRawChunkBytes = 32 * 1024 * 1024;
    static constexpr qint64 MaxRawPictureBytes = 32 * 1024 * 1024;

    // What became of a request (signalRequestEnded).
    enum RequestEnd {
        // Answered as asked (also an answer that was not used; a raw
        // transfer finished).
        RequestEnd_Answered,
        // Answered by an error, or by a frame that does not parse: a read
        // reported nothing.
        RequestEnd_Refused,
        // Taken out of the queue unsent for good (a newer setting of its
        // target, clearQueue).
        RequestEnd_Unsent,
    };
    Q_ENUM(RequestEnd)

    explicit tr4cManagerProtocolTcp(QObject* parent = nullptr);
    ~tr4cManagerProtocolTcp() override;

    // One complete answer at the front of rBuffer: -2 while its envelope is
    // incomplete, else 0 once it has been consumed. A frame that parses is
    // dispatched by its command to the handler below, unless a setting of
    // the value it reports waits in the queue; accepted and error answers
    // are traced and handed on with the telegram in flight.
    virtual int processAnswer(QByteArray& rBuffer);
    // The socket's state; unconnected without a socket.
    virtual QAbstractSocket::SocketState state() const;

    // Answer handlers. Each gets the answer's frame (a leading envelope
    // length is skipped by the parse) and traces it as an "answer" line;
    // answerDiscover and answerGetMultiviewerMode only pass it on by the
    // discover parameter and the multiviewer sub-command. One row each in
    // TR4C_ENGINE_ANSWERS (the .cpp) gives the answer class, how the answer
    // reaches the handler and its trace line.
    virtual void answerDiscover(const QByteArray& rAnswer);
    virtual void answerDiscoverIpPortMask(const QByteArray& rAnswer);
    virtual void answerDiscoverMacAddress(const QByteArray& rAnswer);
    virtual void answerDiscoverName(const QByteArray& rAnswer);
    virtual void answerDiscoverPassword(const QByteArray& rAnswer);
    virtual void answerDiscoverPresetsCount(const QByteArray& rAnswer);
    virtual void answerDiscoverPresetName(const QByteArray& rAnswer);
    virtual void answerDiscoverVersion(const QByteArray& rAnswer);
    virtual void answerDiscoverVideoFormat(const QByteArray& rAnswer);
    virtual void answerGetAnimationStatus(const QByteArray& rAnswer);
    virtual void answerGetDeviceStatus(const QByteArray& rAnswer);
    virtual void answerGetFrameRectangle(const QByteArray& rAnswer);
    virtual void answerGetGenlockConfiguration(const QByteArray& rAnswer);
    virtual void answerGetGenlockShift(const QByteArray& rAnswer);
    virtual void answerGetGenlockStatus(const QByteArray& rAnswer);
    virtual void answerGetGpoConfiguration(const QByteArray& rAnswer);
    virtual void answerGetInputConfiguration(const QByteArray& rAnswer);
    virtual void answerGetInputsStatus(const QByteArray& rAnswer);
    virtual void answerGetMultiviewerMode(const QByteArray& rAnswer);
    virtual void answerMultiviewerMode(const QByteArray& rAnswer);
    virtual void answerMultiviewerOutputAssignment(const QByteArray& rAnswer);
    virtual void answerMultiviewerSdiOutput(const QByteArray& rAnswer);
    virtual void answerGetOutputsConfiguration(const QByteArray& rAnswer);
    virtual void answerGetTemperatureAndFanStatus(const QByteArray& rAnswer);
    virtual void answerGetTrackRectangle(const QByteArray& rAnswer);
    virtual void answerGetTrackSelect(const QByteArray& rAnswer);
    virtual void answerGetTrackSpeed(const QByteArray& rAnswer);
    // The device accepted or refused the telegram in flight (its envelope).
    virtual void answerAccepted(const QByteArray& rPackage);
    virtual void answerError(const QByteArray& rPackage);
    // A raw transfer has ended with the picture bytes received.
    virtual void rawFinished(tr40Telegram::Command eCommand, const QByteArray& rData);
    // Envelope bytes of the telegram in flight (or written last).
    const QByteArray& currentPackage() const { return m_current.package; }

    // Creates the socket (owned by the engine) and wires it; true when it exists.
    bool createSocket();
    // The same with a socket of the caller's (a stand-in), which the engine
    // takes over.
    bool createSocket(QTcpSocket* socket);
    bool hasSocket() const { return !m_socket.isNull(); }
    // Schedules the socket's deletion and forgets it; the exchange ends.
    void deleteSocket();
    // Stores the address and port and connects; nothing without a socket.
    // An attempt that ends without a connection, refused or not up within
    // the connection interval, emits signalConnectFailed.
    void connectToHost(const QHostAddress& rAddress, int iPort);
    // Closes the connection and ends the exchange: queue, buffers, raw mode
    // and timers are all dropped.
    void disconnectFromHost();
    QHostAddress address() const { return m_address; }
    int port() const { return m_port; }

    bool isRawMode() const { return m_rawMode; }
    // Drops the waiting telegrams and the kept settings; the one in flight
    // is not touched.
    void clearQueue();
    // Settings that had not reached the device when the exchange ended (a
    // time-out, a lost or closed connection) are kept, the newest of each
    // target, until they are sent again here: on the next connection,
    // before its read-back. Preset saves and recalls among them are kept in
    // their place; a recall drops the settings before it. Names are read
    // back after them.
    void sendKeptSettings();
    int keptSettings() const;
    // Telegrams waiting behind the one in flight.
    int queueLength() const;
    // The request id of the telegram handed over last (by a request
    // operation or slotWriteSocket); 0 when it was dropped for want of a
    // socket. signalRequestEnded tells what became of it.
    quint64 lastRequestId() const { return m_lastRequest.id; }
    // Its bytes, envelope included.
    const QByteArray& lastRequestPackage() const { return m_lastRequest.package; }
    // True while a telegram of the command is in flight or waiting.
    bool isPending(tr40Telegram::Command eCommand) const;
    void setUpdatingFromDevice(int iFlag) { m_updatingFromDevice = iFlag; }
    int isUpdatingFromDevice() const { return m_updatingFromDevice; }

    // For tests only: shorter intervals and smaller raw limits.
    void setConnectionInterval(int iMilliseconds);
    int connectionInterval() const;
    void setRawInterval(int iMilliseconds);
    void setFreezeInterval(int iMilliseconds) { m_freezeInterval = iMilliseconds; }
    void setRawLimits(qint64 iMaxChunkBytes, qint64 iMaxPictureBytes);

    // Read requests.
    void requestGetDeviceStatus();
    void requestGetGenlockConfiguration();
    void requestGetGenlockStatus();
    void requestGetTemperatureAndFanStatus();
    void requestGetTrackSelect();
    void requestGetGpoConfiguration(int iGpo);
    void requestGetInputConfiguration(int iInput);
    void requestGetInputsStatus(int iInput);
    void requestGetOutputsConfiguration(int iOutput);
    void requestGetAnimationStatus(int iInput, int iFrame);
    void requestGetTrackRectangle(int iInput, int iFrame);
    void requestGetTrackSpeed(int iInput, int iFrame);
    void requestGetMultiviewerMode(int iMultiviewer);
    void requestGetMultiviewerOutputAssignment(int iMultiviewer);
    void requestGetMultiviewerSdiOutput(int iMultiviewer);
    void requestDumpInput(int iInput);
    void requestDiscoverMacAddress();
    void requestDiscoverIpPortMask();
    void requestDiscoverName();
    void requestDiscoverDefaultName();
    void requestDiscoverVersion();
    // iIndex 0..14 asks for preset name iIndex + 1.
    void requestDiscoverPresetName(int iIndex);
    void requestDiscoverVideoFormat();

    // Setting requests; the device answers accepted or error. They check no
    // range: a value goes out cut to its field's width on the wire, so the
    // callers keep theirs within tr40UtilsTelegramLimits.
    void requestSetInputConfiguration(int iInput, int iType);
    void requestSetOutputsConfiguration(int iOutput, int iType);
    void requestSetMappingLevel(int iLevel);
    void requestSetString(int iType, const QString& rText);
    void requestSetTrackRectangle(int iInput, int iFrame, const QRect& rStart, const QRect& rEnd);
    void requestSetTrackSpeed(int iInput, int iFrame, int iMode, int iSpeed1, int iSpeed2, int iTriggers);
    void requestSetTrackReset(int iInput, int iFrame, int iType);
    void requestSetMultiviewerMode(int iMultiviewer, int iMode);
    void requestSetMultiviewerOutputAssignment(int iMultiviewer, int iAssignment);
    void requestSetMultiviewerSdiOutput(int iMultiviewer, int iSdiOutput);
    void requestSetGenlockConfiguration(int iMode, int iTermination);
    void requestSetGpoConfiguration(int iGpo, int iTriggers);
    void requestSetTrackSelect(int iInput, int iFrame, int iType);
    void requestSetAnimationStatus(int iInput, int iFrame, int iStatus);
    void requestPresetLoad(int iSlot);
    void requestPresetSave(int iSlot);

signals:
    // Emitted by derived clients, never by the engine itself.
    void signalConnected();
    void signalDisconnected();
    // A connection attempt has ended without a connection.
    void signalConnectFailed();
    // The number of telegrams waiting behind the one in flight has changed.
    void signalQueueLength(int iWaiting);
    // The request of this id has ended (the next telegram is on its way).
    // A request lost with its exchange ends without the signal.
    void signalRequestEnded(quint64 iId, tr4cManagerProtocolTcp::RequestEnd eEnd);

public slots:
    virtual void slotConnected();
    virtual void slotDisconnected();
    virtual void slotTimeoutRaw();
    virtual void slotTimeoutConnection();
    void setup();
    void slotReadSocket();
    // Writes the telegram now, or queues it while another is in flight. A
    // setting replaces a waiting one of the same target where it stands.
    void slotWriteSocket(Vek::tr40Telegram::Command eCommand, const QByteArray& rPackage);

protected:
    // The trace line of an answer, for a handler that has parsed it already
    // with its answer class (a derived client's override), so that it is not
    // parsed a second time only to be traced. The line is the one the
    // engine's own handler for the answer writes.
    void traceAnswer(const tr40Telegram& rAnswer);

private:
    // Traces the request line, wraps the telegram and hands it over.
    void sendRequest(const tr40Telegram& rTelegram, const QString& rText);
    // Writes the telegram; the engine is idle.
    void write(const tr4cTelegramPackage& rTelegram);
    void writeNext();
    // Tells of a new queue length.
    void queueChanged();
    // Handles the answer read by slotReadSocket, once the events pending
    // at the read have run.
    void handleReceived();
    // The freeze after command 27, then the wait for its answer when that
    // exchange is still open.
    void freeze(quint64 iExchange);
    // Ends whatever exchange is open: timers, queue, buffers, raw mode, busy.
    // The settings among the telegrams dropped are kept.
    void resetExchange();
    void keepSettings();
    // Moves the whole chunks of the raw stream into the picture; false
    // when the stream breaks a limit.
    bool takeRawChunks();
    void abortRawTransfer(const QString& rReason);

    QPointer<QTcpSocket> m_socket;
    bool m_busy = false;
    int m_updatingFromDevice = 0;
    // The telegram in flight (or written last).
    tr4cTelegramPackage m_current;
    tr4cTelegramPackage m_lastRequest;
    QByteArray m_receiveBuffer;
    // Waiting telegrams and kept settings, with their rules.
    tr4cQueueProtocolTcp m_queue;
    int m_toldQueueLength = 0;
    QHostAddress m_address;
    int m_port = -1;
    bool m_rawMode = false;
    QTimer* m_rawTimer = nullptr;
    QTimer* m_connectionTimer = nullptr;
    // Bounds a connection attempt; runs while one is under way.
    QTimer* m_attemptTimer = nullptr;
    tr4cRawChunkReader m_rawChunkReader;
    // Counts the writes, so that a late freeze knows its own exchange.
    quint64 m_exchange = 0;
    // Depth of slotReadSocket and slotTimeoutRaw: inside the first the
    // socket announces no new bytes, and neither runs a freeze.
    int m_reading = 0;
    // handleReceived is on its way.
    bool m_answerScheduled = false;
    // The answer processed last was an error or did not parse.
    bool m_answerRefused = false;

    int m_freezeInterval = FreezeInterval;
    qint64 m_maxRawChunkBytes = MaxRawChunkBytes;
    qint64 m_maxRawPictureBytes = MaxRawPictureBytes;
};

} // namespace Vek
