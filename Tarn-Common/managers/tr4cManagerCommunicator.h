#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

#include <initializer_list>

class QTimer;

namespace Vek {

// Keeps the models and the device in step. Edits of the runtime model (and
// of a few backend items) become setting requests; a new connection gets a
// full read-back of the device; while connected the device status is polled
// so that changes made on the device are read back; a lost connection asks
// the user whether to reconnect, and a reconnection that fails asks again.
//
// Nothing is sent while the device client writes values read from the
// device (the engine's updatingFromDevice), so those never go back.
class tr4cManagerCommunicator : public QObject
{
    Q_OBJECT
public:
    // Poll period when the configuration gives none that can be used.
    static constexpr int DefaultRefresh = 250;
    // Two positions or sizes closer than this count as equal.
    static constexpr double Tolerance = 0.0001;

    explicit tr4cManagerCommunicator(QObject* parent = nullptr);

    // Whether the connection is wanted: the status bar clears it before it
    // closes the connection on the user's request, so that the loss raises
    // no question, and sets it before it connects.
    void setConnected(bool bConnected);
    bool isConnected() const { return m_connected; }
    // The user wants the device: connects unless a connection exists or is
    // under way. An attempt that fails tells the user and offers another.
    void connectToDevice();
    // Asks whether to connect again and, on Yes, connects. Without a user
    // interface nobody answers yes.
    void offerReconnect();
    // Asks, after a completed firmware update has restarted the device,
    // whether to connect to it again and, on Yes, connects.
    void offerReconnectAfterUpdate();
    // The poll period in use, in milliseconds.
    int syncInterval() const;
    bool isSyncActive() const;

    // Pushes the whole runtime model (a loaded session) to the device.
    void sync();
    // Sends the frames of the track that differ from what was last sent
    // (all four with bForce): rectangle, animation status and speed.
    void sendTrack(int iTrack, bool bForce);
    void sendAnimationStatus(int iTrack, int iFrame);
    // The input type; with bWithRectangles the track's rectangles are read
    // back afterwards, since a new input format moves them on the device.
    void sendSignalInput1(bool bWithRectangles);
    void sendSignalInput2(bool bWithRectangles);

    // The full read-back of the connection: its requests (53 of them), then
    // the network identity. While its answers come in the backend's
    // Communicator item has ReadBack raised and signalReadBackProgress tells
    // how many have been received; the last one lowers it. A loss of the
    // connection cuts the read-back off and leaves ReadBack raised; the next
    // connection (unless a firmware update restarted the device) goes on
    // with the requests not answered yet, then reads again what earlier
    // connections had read; the read-back ends without waiting for those.
    void readBack();
    bool isReadingBack() const { return m_readBackFollowed; }
    // Connected and read back (the backend's Communicator item): a setting
    // made now reaches the device, over values it reported.
    static bool isDeviceEditable();
    int readBackReceived() const { return m_readBackReceived; }
    int readBackTotal() const { return m_readBackTotal; }
    // Whether a window may show the value that this read of the read-back
    // reports (by its command and the parameters that name its target):
    // the device answered it in this connection or an earlier one, or a
    // session has set the device's values since. Until then the window
    // shows it as not read. Without a communicator nothing is read back,
    // and every value counts.
    static bool isValueKnown(tr40Telegram::Command eRead, std::initializer_list<int> target = {});

    // Class-level operations for dialogs and panels.
    // The full read-back, through the registered communicator when there is
    // one, so that it is followed.
    static void requestAll();
    // Starts the picture transfer of input 0 or 1.
    static void dumpInput(int iInput);
    // What the device keeps of a name, in bytes of UTF-8: its fields end
    // with a zero byte, one byte short of what the request may carry. The
    // fields that edit names hold no more.
    static const int DeviceNameBytes = 63;
    static const int PresetNameBytes = 31;
    static void setDeviceName(const QString& rName);
    // Index 0..3; any other sends nothing.
    static void setPresetName(int iIndex, const QString& rName);
    static void setDhcpMode(bool bEnabled);
    static void setIpAddress(const QHostAddress& rHost, const QHostAddress& rGateway);
    static void setNetworkMask(const QHostAddress& rMask);
    static void requestTrackRectangles(int iTrack);
    static void sendGpoOutputs(int iTrack);
    // With bForce the mode is sent even when unchanged.
    static void sendMultiviewer(int iTrack, bool bForce);
    static void sendTriggers(int iTrack, int iFrame);
    static void sendTrackSpeed(int iTrack, int iFrame);

    // The device rectangle (inclusive, clamped into the canvas, never
    // empty) of a frame at X, Y in -1..1 with a size in canvas pixels;
    // values outside are brought into range first.
    static QRect deviceRectangle(double dX, double dY, double dWidth, double dHeight);

    // The engine that carries the requests: the one set here, else the
    // registered device client.
    static tr4cManagerProtocolTcp* protocolTcp();
    static void setProtocolTcp(tr4cManagerProtocolTcp* pEngine);

signals:
    // Answers received of the requests of the read-back: 0 of all at its
    // start, then one more with each answer.
    void signalReadBackProgress(int iReceived, int iTotal);
    // The read-back has ended: every request answered, or dropped from the
    // queue meanwhile.
    void signalReadBackEnded();

public slots:
    void slotSyncFromDevice();
    void slotUpdateBackendCommunicator();
    void slotUpdateBackendSdi3gOutput();
    void slotUpdateBackendTrackSelect();
    void slotUpdateRuntimeAnimation0();
    void slotUpdateRuntimeAnimation1();
    void slotUpdateRuntimeFrame0();
    void slotUpdateRuntimeFrame1();
    void slotUpdateRuntimeGpoOutputs0();
    void slotUpdateRuntimeGpoOutputs1();
    void slotUpdateRuntimeTriggers0();
    void slotUpdateRuntimeTriggers1();
    void slotUpdateRuntimeMultiviewer0();
    void slotUpdateRuntimeMultiviewer1();
    void slotUpdateRuntimeSignalGenlock();
    void slotUpdateRuntimeSignalInput1();
    void slotUpdateRuntimeSignalInput2();
    void slotUpdateRuntimeSignalOutputs();
    void slotUpdateRuntimeTrack();
    void slotUpdateBackendRetrievingData();

private slots:
    void slotRequestEnded(quint64 iId, tr4cManagerProtocolTcp::RequestEnd eEnd);

private:
    using ReadBackRequest = std::function<void(tr4cManagerProtocolTcp*)>;
    // The read-back's requests, in their order.
    static const QVector<ReadBackRequest>& readBackRequests();
    static void sendReadBack(tr4cManagerProtocolTcp* pEngine);
    // Queues the read-back's requests not answered yet and follows them;
    // bResume goes on with a read-back cut off, and reads again what it
    // had read.
    void queueReadBack(bool bResume);
    void endReadBack();
    // Raises or lowers the backend's ReadBack, committing only a change.
    static void setReadBackFlag(bool bReadBack);
    // The three multiviewer settings of a track; bForceMode sends the mode,
    // bForceAll every setting, whether changed or not.
    static void sendMultiviewerParts(int iTrack, bool bForceMode, bool bForceAll);
    static void sendSignalInput(int iInput, bool bWithRectangles);
    void sendSignalGenlock();
    void sendSignalOutputs();
    void onConnectionUp();
    void onConnectionLost(bool bFirmwareUpdate);
    void onConnectFailed();

    QTimer* m_syncTimer = nullptr;
    // The connection is wanted: a loss asks the user.
    bool m_connected = false;
    // "Connected" of the backend as last seen: its rising edge starts the
    // read-back and the polling.
    bool m_deviceConnected = false;
    // "Active" of the backend's picture transfer as last seen, so that the
    // wait cursor is pushed and popped once per transfer.
    bool m_retrievingData = false;
    // The engine whose failed attempts are heard.
    QPointer<tr4cManagerProtocolTcp> m_watched;
    // The request ids of the read-back in the queue, with their rows; the
    // rows answered (or dropped for good) since it began; and the engine
    // whose requests are followed.
    QHash<quint64, int> m_readBackIds;
    QVector<bool> m_readBackDone;
    // Each read-back row's command and parameters, for m_reported.
    QVector<QByteArray> m_readBackKeys;
    QPointer<tr4cManagerProtocolTcp> m_readBackEngine;
    bool m_readBackFollowed = false;
    // A lost connection cut the read-back off: the next one goes on with it.
    bool m_readBackCut = false;
    int m_readBackReceived = 0;
    int m_readBackTotal = 0;
    // The reads of any read-back answered so far, as command and
    // parameters; and whether a session has set the device's values.
    QSet<QByteArray> m_reported;
    bool m_sessionSet = false;

    static QPointer<tr4cManagerProtocolTcp> s_protocolTcp;
};

} // namespace Vek
