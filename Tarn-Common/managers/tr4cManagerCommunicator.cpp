#include "Tarn-Common/managers/tr4cManagerCommunicator.h"

#include "Tarn-40/utils/tr40UtilsTelegramLimits.h"
#include "Tarn-40/utils/tr40UtilsTelegramValues.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/managers/tr4cLockerConfiguration.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelConfiguration.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cInterfaceGui.h"
#include "Tarn-Common/utils/tr4cUtilsModel.h"
#include "Tarn-Common/utils/tr4cUtilsRuntimeRanges.h"
#include "common/utils/tcLog.h"

#include <QTimer>
#include <QVector>

#include <cmath>
#include <utility>

namespace Vek {

QPointer<tr4cManagerProtocolTcp> tr4cManagerCommunicator::s_protocolTcp;

namespace {

// Model and node of an item, through the models' one lookup.
template <class Find>
auto lookupRuntime(Find find)
{
    return tr4cUtilsModel::lookup<tr4cLockerRuntime>(find);
}

template <class Find>
auto lookupBackend(Find find)
{
    return tr4cUtilsModel::lookup<tr4cLockerBackend>(find);
}

// Writes what is sent into the backend's record of it, through the models'
// one edit.
template <class Find, class Write>
void editBackend(Find find, Write write)
{
    tr4cUtilsModel::edit<tr4cLockerBackend>(find, write);
}

using Ranges = tr4cUtilsRuntimeRanges;
using Limits = tr40UtilsTelegramLimits;

bool near(double dRuntime, double dBackend)
{
    return dBackend - tr4cManagerCommunicator::Tolerance <= dRuntime
        && dRuntime <= dBackend + tr4cManagerCommunicator::Tolerance;
}

// Nearest integer, an exact half going up. Bounded first: a value far off
// the canvas must not overflow the conversion.
int roundHalfUp(double dValue)
{
    if (!std::isfinite(dValue))
        return 0;
    const double bound = 1.0e6;
    return int(std::floor(qBound(-bound, dValue, bound) + 0.5));
}

// A read by its command and parameters, one byte each.
QByteArray readKey(int iCommand, const QVector<int>& rParameters)
{
    QByteArray key(1, char(iCommand));
    for (int parameter : rParameters)
        key.append(char(parameter));
    return key;
}

// The same of a queued read: command and parameters behind the envelope's
// two length bytes.
QByteArray readKey(const QByteArray& rPackage)
{
    tr40Telegram read;
    if (read.parse(rPackage.mid(2)) != tr40Telegram::Status_Ok)
        return QByteArray();
    return readKey(read.command(), read.parameters());
}

// Telegram numbers of the application's values, through the value tables.
using Values = tr40UtilsTelegramValues;

int inputOfTrack(int iTrack)
{
    return Values::inputIndexKey(iTrack);
}

int frameNumber(int iFrame)
{
    return Values::frameIndexKey(iFrame);
}

struct Geometry
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    template <class Item>
    static Geometry of(const Item* item)
    {
        if (!item)
            return Geometry();
        // Inside the canvas; a value that is no number (a damaged session
        // file) counts as the item's default.
        return Geometry{Ranges::position(item->x()), Ranges::position(item->y()), Ranges::width(item->width()),
                        Ranges::height(item->height())};
    }

    bool near(const Geometry& rOther) const
    {
        return Vek::near(x, rOther.x) && Vek::near(y, rOther.y) && Vek::near(width, rOther.width)
            && Vek::near(height, rOther.height);
    }

    template <class Item>
    void storeInto(Item& rItem) const
    {
        rItem.setX(x);
        rItem.setY(y);
        rItem.setWidth(width);
        rItem.setHeight(height);
    }
};

// One edge of the rectangle on an axis of the canvas: first pixel and
// count, clamped so that the whole rectangle lies on the canvas. The
// position runs over the free travel, from its first to its last end.
std::pair<int, int> deviceSpan(double dPosition, double dSize, int iCanvas)
{
    const double span = Limits::PositionMaximum - Limits::PositionMinimum;
    int first = roundHalfUp((iCanvas - dSize) * ((dPosition - Limits::PositionMinimum) / span));
    const int count = roundHalfUp(dSize);
    const qint64 last = qint64(first) + count - 1;
    first = qMax(0, qMin(first, iCanvas - 1));
    const qint64 clamped = qMax<qint64>(0, qMin<qint64>(last - first + 1, iCanvas - first));
    return {first, int(clamped)};
}

} // namespace

tr4cManagerCommunicator::tr4cManagerCommunicator(QObject* parent) : QObject(parent)
{
    m_syncTimer = new QTimer(this);
    connect(m_syncTimer, &QTimer::timeout, this, &tr4cManagerCommunicator::slotSyncFromDevice);
}

void tr4cManagerCommunicator::setConnected(bool bConnected)
{
    m_connected = bConnected;
}

int tr4cManagerCommunicator::syncInterval() const
{
    return m_syncTimer->interval();
}

bool tr4cManagerCommunicator::isSyncActive() const
{
    return m_syncTimer->isActive();
}

tr4cManagerProtocolTcp* tr4cManagerCommunicator::protocolTcp()
{
    if (s_protocolTcp)
        return s_protocolTcp.data();
    return tr4cTrackerManagers::instance()->managerProtocolTcpBase();
}

void tr4cManagerCommunicator::setProtocolTcp(tr4cManagerProtocolTcp* pEngine)
{
    s_protocolTcp = pEngine;
}

namespace {

// The engine unless it is writing device values into the models.
tr4cManagerProtocolTcp* guardedEngine()
{
    tr4cManagerProtocolTcp* engine = tr4cManagerCommunicator::protocolTcp();
    return engine && !engine->isUpdatingFromDevice() ? engine : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Connection and polling

void tr4cManagerCommunicator::slotUpdateBackendCommunicator()
{
    bool connected = false;
    bool firmwareUpdate = false;
    if (const auto* communicator = lookupBackend([](tr4cModelBackend& m) { return m.communicator(); }).second) {
        connected = communicator->connected();
        firmwareUpdate = communicator->firmwareUpdate();
    }
    if (connected == m_deviceConnected)
        return;
    m_deviceConnected = connected;
    if (connected)
        onConnectionUp();
    else
        onConnectionLost(firmwareUpdate);
}

void tr4cManagerCommunicator::onConnectionUp()
{
    // Every new connection, also one the user asked for, starts from the
    // device's state: without it the window would show, and later push,
    // values the device never held.
    m_connected = true;
    // The settings that did not reach the device before go first: the
    // read-back then reads what the user set, and a read-back that a lossy
    // device cuts off again and again cannot hold them back.
    if (tr4cManagerProtocolTcp* engine = protocolTcp())
        engine->sendKeptSettings();
    // A read-back that a lost connection cut off goes on where it was: on
    // a device that loses requests, one from the start would never end.
    // What earlier connections had read is read again behind it.
    if (m_readBackCut)
        queueReadBack(true);
    else
        readBack();
    tr4cTrackerManagers::instance()->managerProtocolUdp()->slotUdpEthernetRequest();

    int refresh = 0;
    if (const auto* communication =
                tr4cUtilsModel::lookup<tr4cLockerConfiguration>([](tr4cModelConfiguration& m) { return m.communication(); }).second)
        refresh = communication->refresh();
    // Zero would poll on every idle pass of the event loop.
    if (refresh <= 0)
        refresh = DefaultRefresh;
    m_syncTimer->setInterval(refresh);
    m_syncTimer->setSingleShot(false);
    m_syncTimer->start();
}

void tr4cManagerCommunicator::onConnectionLost(bool bFirmwareUpdate)
{
    const bool wanted = m_connected;
    m_connected = false;
    // What the windows show stays the last connection's until the next
    // one has read the device.
    setReadBackFlag(true);
    // Cut off: its answers will not come, and the window goes on saying
    // that not everything was read. The next connection goes on with it,
    // unless the device restarts with new firmware.
    m_readBackCut = m_readBackFollowed && !bFirmwareUpdate;
    m_readBackFollowed = false;
    m_readBackIds.clear();
    // The user closed it, or the firmware update did.
    if (!wanted || bFirmwareUpdate)
        return;
    // The loss is reported from inside the socket's handler: the question
    // waits until it has returned, so the socket is not used from within.
    QMetaObject::invokeMethod(this, [this]() {
        // Connected again meanwhile, or the user asked for a connection.
        if (m_connected || m_deviceConnected)
            return;
        offerReconnect();
    }, Qt::QueuedConnection);
}

void tr4cManagerCommunicator::offerReconnect()
{
    // The question is the application's; headless, nobody answers yes.
    tr4cInterfaceGui* gui = tr4cInterfaceGui::instance();
    if (gui && gui->connectionLost())
        connectToDevice();
}

void tr4cManagerCommunicator::offerReconnectAfterUpdate()
{
    tr4cInterfaceGui* gui = tr4cInterfaceGui::instance();
    if (gui && gui->reconnectAfterUpdate())
        connectToDevice();
}

void tr4cManagerCommunicator::connectToDevice()
{
    m_connected = true;
    tr4cManagerProtocolTcp* engine = protocolTcp();
    if (!engine)
        return;
    if (engine != m_watched) {
        if (m_watched)
            disconnect(m_watched, &tr4cManagerProtocolTcp::signalConnectFailed, this, nullptr);
        m_watched = engine;
        // Queued: the question must not run inside the socket's handler.
        connect(engine, &tr4cManagerProtocolTcp::signalConnectFailed, this, [this]() { onConnectFailed(); },
                Qt::QueuedConnection);
    }
    if (engine->state() == QAbstractSocket::UnconnectedState)
        engine->connectToHost(engine->address(), engine->port());
}

void tr4cManagerCommunicator::onConnectFailed()
{
    // Only an attempt still wanted: the user may have given up meanwhile.
    if (!m_connected || m_deviceConnected)
        return;
    m_connected = false;
    tr4cInterfaceGui* gui = tr4cInterfaceGui::instance();
    if (gui && gui->reconnectFailed())
        connectToDevice();
}

void tr4cManagerCommunicator::slotSyncFromDevice()
{
    if (tr4cTrackerManagers::instance()->managerSession()->isLoading()) {
        TC_DEBUG_PLAIN() << "loading...";
        return;
    }
    tr4cManagerProtocolTcp* engine = protocolTcp();
    if (!engine || !m_connected || !m_deviceConnected || engine->isRawMode())
        return;
    // One status request at a time: on a slow device the polls would pile
    // up and hold back every edit behind them.
    if (engine->isPending(tr40Telegram::Command_GetDeviceStatus))
        return;
    engine->requestGetDeviceStatus();
}

void tr4cManagerCommunicator::requestAll()
{
    if (tr4cManagerCommunicator* communicator = tr4cTrackerManagers::instance()->managerCommunicator()) {
        communicator->readBack();
        return;
    }
    sendReadBack(protocolTcp());
}

void tr4cManagerCommunicator::readBack()
{
    // Everything from the start: a new device state (a preset recalled, a
    // read-back that ended and a new connection).
    m_readBackDone = QVector<bool>(readBackRequests().size(), false);
    m_readBackKeys = QVector<QByteArray>(readBackRequests().size());
    m_readBackReceived = 0;
    m_readBackTotal = 0;
    queueReadBack(false);
}

void tr4cManagerCommunicator::queueReadBack(bool bResume)
{
    tr4cManagerProtocolTcp* engine = protocolTcp();
    if (engine != m_readBackEngine) {
        if (m_readBackEngine)
            disconnect(m_readBackEngine, &tr4cManagerProtocolTcp::signalRequestEnded, this, nullptr);
        m_readBackEngine = engine;
        if (engine)
            connect(engine, &tr4cManagerProtocolTcp::signalRequestEnded, this,
                    &tr4cManagerCommunicator::slotRequestEnded);
    }
    m_readBackIds.clear();
    m_readBackFollowed = false;
    const QVector<ReadBackRequest>& requests = readBackRequests();
    const QVector<bool> readBefore = m_readBackDone;
    if (engine) {
        // What no connection has answered yet goes first: it is what holds
        // the window back, and each connection gets further with it.
        for (int row = 0; row < requests.size(); ++row) {
            if (m_readBackDone.at(row))
                continue;
            requests.at(row)(engine);
            if (const quint64 id = engine->lastRequestId()) {
                m_readBackIds.insert(id, row);
                m_readBackKeys[row] = readKey(engine->lastRequestPackage());
            } else
                m_readBackDone[row] = true;
        }
        // Then, after a connection was lost, what earlier connections read:
        // the device may have changed it meanwhile. Not waited for.
        if (bResume) {
            for (int row = 0; row < requests.size(); ++row) {
                if (readBefore.at(row))
                    requests.at(row)(engine);
            }
        }
    }
    if (!bResume)
        m_readBackTotal = m_readBackIds.size();
    tr4cTrackerManagers::instance()->managerProtocolUdp()->slotUdpEthernetRequest();
    m_readBackFollowed = true;
    m_readBackCut = false;
    emit signalReadBackProgress(m_readBackReceived, m_readBackTotal);
    setReadBackFlag(true);
    // Nothing went out (no connection): nothing to wait for.
    if (m_readBackIds.isEmpty())
        endReadBack();
}

void tr4cManagerCommunicator::slotRequestEnded(quint64 iId, tr4cManagerProtocolTcp::RequestEnd eEnd)
{
    if (!m_readBackFollowed)
        return;
    const auto it = m_readBackIds.find(iId);
    if (it == m_readBackIds.end())
        return;
    const int row = it.value();
    m_readBackIds.erase(it);
    // Answered, refused, or taken out by a setting of its target or a
    // session's push: either way nothing of it is to come. Only an answer
    // as asked makes its value known.
    if (!m_readBackDone.at(row)) {
        m_readBackDone[row] = true;
        if (eEnd != tr4cManagerProtocolTcp::RequestEnd_Unsent) {
            if (eEnd == tr4cManagerProtocolTcp::RequestEnd_Answered)
                m_reported.insert(m_readBackKeys.at(row));
            ++m_readBackReceived;
            emit signalReadBackProgress(m_readBackReceived, m_readBackTotal);
        }
    }
    if (m_readBackIds.isEmpty())
        endReadBack();
}

void tr4cManagerCommunicator::endReadBack()
{
    m_readBackFollowed = false;
    m_readBackIds.clear();
    setReadBackFlag(false);
    emit signalReadBackEnded();
}

bool tr4cManagerCommunicator::isValueKnown(tr40Telegram::Command eRead, std::initializer_list<int> target)
{
    const tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    if (!managers->hasManagerCommunicator())
        return true;
    const tr4cManagerCommunicator* communicator = managers->managerCommunicator();
    if (communicator->m_sessionSet)
        return true;
    // A read's parameters beyond its target are the request's defaults.
    const QByteArray wanted = readKey(eRead, QVector<int>(target));
    for (const QByteArray& reported : communicator->m_reported) {
        if (reported.startsWith(wanted))
            return true;
    }
    return false;
}

bool tr4cManagerCommunicator::isDeviceEditable()
{
    const auto* item = lookupBackend([](tr4cModelBackend& m) { return m.communicator(); }).second;
    return item && item->editable();
}

void tr4cManagerCommunicator::setReadBackFlag(bool bReadBack)
{
    editBackend([](tr4cModelBackend& m) { return m.communicator(); },
                [bReadBack](tr4cModelBackend& m, tr4cDataBackendCommunicator& rItem) {
                    if (rItem.readBack() == bReadBack)
                        return;
                    rItem.setReadBack(bReadBack);
                    m.commit(rItem);
                });
}

void tr4cManagerCommunicator::sendReadBack(tr4cManagerProtocolTcp* engine)
{
    if (engine) {
        for (const ReadBackRequest& request : readBackRequests())
            request(engine);
    }
    tr4cTrackerManagers::instance()->managerProtocolUdp()->slotUdpEthernetRequest();
}

const QVector<tr4cManagerCommunicator::ReadBackRequest>& tr4cManagerCommunicator::readBackRequests()
{
    using E = tr4cManagerProtocolTcp;
    static const QVector<ReadBackRequest> requests = []() {
        QVector<ReadBackRequest> r;
        r << [](E* e) { e->requestDiscoverMacAddress(); } << [](E* e) { e->requestDiscoverIpPortMask(); }
          << [](E* e) { e->requestDiscoverName(); } << [](E* e) { e->requestDiscoverDefaultName(); }
          << [](E* e) { e->requestDiscoverVersion(); };
        for (int preset = 0; preset < 4; ++preset)
            r << [preset](E* e) { e->requestDiscoverPresetName(preset); };
        r << [](E* e) { e->requestGetGenlockConfiguration(); } << [](E* e) { e->requestGetGenlockStatus(); }
          << [](E* e) { e->requestGetTemperatureAndFanStatus(); };
        for (int gpo = 1; gpo <= 2; ++gpo)
            r << [gpo](E* e) { e->requestGetGpoConfiguration(gpo); };
        for (int input = 1; input <= 2; ++input)
            r << [input](E* e) { e->requestGetInputsStatus(input); };
        for (int input = 1; input <= 2; ++input)
            r << [input](E* e) { e->requestGetInputConfiguration(input); };
        for (int output : {int(tr40Telegram::OutputIndex_Output), int(tr40Telegram::OutputIndex_Multiviewer),
                           int(tr40Telegram::OutputIndex_MappingLevel)})
            r << [output](E* e) { e->requestGetOutputsConfiguration(output); };
        r << [](E* e) { e->requestDiscoverVideoFormat(); };
        const auto eachFrame = [&r](void (E::*request)(int, int)) {
            for (int input = 1; input <= 2; ++input) {
                for (int frame = 1; frame <= tr4cTypes::FrameCount; ++frame)
                    r << [request, input, frame](E* e) { (e->*request)(input, frame); };
            }
        };
        eachFrame(&E::requestGetTrackRectangle);
        eachFrame(&E::requestGetAnimationStatus);
        for (int multiviewer = 1; multiviewer <= 2; ++multiviewer)
            r << [multiviewer](E* e) { e->requestGetMultiviewerMode(multiviewer); };
        for (int multiviewer = 1; multiviewer <= 2; ++multiviewer)
            r << [multiviewer](E* e) { e->requestGetMultiviewerOutputAssignment(multiviewer); };
        for (int multiviewer = 1; multiviewer <= 2; ++multiviewer)
            r << [multiviewer](E* e) { e->requestGetMultiviewerSdiOutput(multiviewer); };
        eachFrame(&E::requestGetTrackSpeed);
        r << [](E* e) { e->requestGetTrackSelect(); };
        return r;
    }();
    return requests;
}

// ---------------------------------------------------------------------------
// Session push

void tr4cManagerCommunicator::sync()
{
    TC_DEBUG_PLAIN() << "sync";
    // The windows show the session's values from now on, as the device's.
    m_sessionSet = true;
    tr4cManagerProtocolTcp* engine = protocolTcp();
    if (!engine)
        return;
    // Waiting reads would write the device's old values over the session.
    // What the load itself queued goes too, so everything is sent here,
    // whatever the backend says was sent last.
    engine->clearQueue();
    sendSignalGenlock();
    sendSignalInput(1, false);
    sendSignalInput(2, false);
    sendSignalOutputs();
    for (int track = 0; track < tr4cTypes::TrackCount; ++track) {
        sendMultiviewerParts(track, true, true);
        sendGpoOutputs(track);
    }
    sendTrack(0, true);
    sendTrack(1, true);
    for (int track = 0; track < tr4cTypes::TrackCount; ++track) {
        for (int frame = 0; frame < tr4cTypes::FrameCount; ++frame) {
            sendTriggers(track, frame);
            sendAnimationStatus(track, frame);
        }
    }
}

// ---------------------------------------------------------------------------
// Frames

QRect tr4cManagerCommunicator::deviceRectangle(double dX, double dY, double dWidth, double dHeight)
{
    const std::pair<int, int> horizontal =
            deviceSpan(Ranges::position(dX), Ranges::width(dWidth), Limits::CanvasWidth);
    const std::pair<int, int> vertical =
            deviceSpan(Ranges::position(dY), Ranges::height(dHeight), Limits::CanvasHeight);
    return QRect(horizontal.first, vertical.first, horizontal.second, vertical.second);
}

void tr4cManagerCommunicator::sendTrack(int iTrack, bool bForce)
{
    tr4cManagerProtocolTcp* engine = guardedEngine();
    if (!engine)
        return;
    for (int frame = 0; frame < tr4cTypes::FrameCount; ++frame) {
        const Geometry start =
                Geometry::of(lookupRuntime([&](tr4cModelRuntime& m) { return m.frame(iTrack, frame); }).second);
        const Geometry end =
                Geometry::of(lookupRuntime([&](tr4cModelRuntime& m) { return m.animation(iTrack, frame); }).second);
        const auto findStart = [&](tr4cModelBackend& m) { return m.frame(iTrack, frame); };
        const auto findEnd = [&](tr4cModelBackend& m) { return m.animation(iTrack, frame); };
        const bool changed = !start.near(Geometry::of(lookupBackend(findStart).second))
                             || !end.near(Geometry::of(lookupBackend(findEnd).second));
        if (!changed && !bForce)
            continue;

        // What is sent now is what the next comparison starts from.
        editBackend(findStart, [&](tr4cModelBackend& m, tr4cDataBackendFrame& rItem) {
            start.storeInto(rItem);
            m.commitTrack(iTrack, frame, rItem);
        });
        editBackend(findEnd, [&](tr4cModelBackend& m, tr4cDataBackendAnimation& rItem) {
            end.storeInto(rItem);
            m.commitTrack(iTrack, frame, rItem);
        });

        engine->requestSetTrackRectangle(inputOfTrack(iTrack), frameNumber(frame),
                                         deviceRectangle(start.x, start.y, start.width, start.height),
                                         deviceRectangle(end.x, end.y, end.width, end.height));
        sendAnimationStatus(iTrack, frame);
        sendTrackSpeed(iTrack, frame);
    }
}

void tr4cManagerCommunicator::sendAnimationStatus(int iTrack, int iFrame)
{
    tr4cManagerProtocolTcp* engine = protocolTcp();
    if (!engine)
        return;
    int status = 0;
    if (const auto* animation = lookupRuntime([&](tr4cModelRuntime& m) { return m.animation(iTrack, iFrame); }).second)
        status = animation->status();
    engine->requestSetAnimationStatus(inputOfTrack(iTrack), frameNumber(iFrame),
                                      Values::animationStatusKey(tr4cTypes::AnimationStatus(status)));
}

void tr4cManagerCommunicator::sendTriggers(int iTrack, int iFrame)
{
    sendTrackSpeed(iTrack, iFrame);
}

void tr4cManagerCommunicator::sendTrackSpeed(int iTrack, int iFrame)
{
    tr4cManagerProtocolTcp* engine = protocolTcp();
    if (!engine)
        return;
    int mode = 0;
    int speed = 1;
    int triggers = 0;
    const auto animation = lookupRuntime([&](tr4cModelRuntime& m) { return m.animation(iTrack, iFrame); });
    if (animation.second) {
        mode = animation.second->mode();
        speed = Ranges::speed(animation.second->speed());
    }
    if (const auto* item = lookupRuntime([&](tr4cModelRuntime& m) { return m.triggers(iTrack, iFrame); }).second)
        triggers = Ranges::bits(item->triggers());
    engine->requestSetTrackSpeed(inputOfTrack(iTrack), frameNumber(iFrame),
                                 Values::movementModeKey(tr4cTypes::AnimationMode(mode)), speed, 0, triggers);
}

void tr4cManagerCommunicator::requestTrackRectangles(int iTrack)
{
    tr4cManagerProtocolTcp* engine = protocolTcp();
    if (!engine)
        return;
    for (int frame = 1; frame <= tr4cTypes::FrameCount; ++frame)
        engine->requestGetTrackRectangle(inputOfTrack(iTrack), frame);
}

// ---------------------------------------------------------------------------
// Other settings

void tr4cManagerCommunicator::sendGpoOutputs(int iTrack)
{
    tr4cManagerProtocolTcp* engine = guardedEngine();
    if (!engine)
        return;
    int outputs = 0;
    if (const auto* gpo = lookupRuntime([&](tr4cModelRuntime& m) { return m.gpoOutputs(iTrack, 0); }).second)
        outputs = Ranges::bits(gpo->gpoOutputs());
    engine->requestSetGpoConfiguration(inputOfTrack(iTrack), outputs);
}

void tr4cManagerCommunicator::sendMultiviewer(int iTrack, bool bForce)
{
    sendMultiviewerParts(iTrack, bForce, false);
}

void tr4cManagerCommunicator::sendMultiviewerParts(int iTrack, bool bForceMode, bool bForceAll)
{
    tr4cManagerProtocolTcp* engine = guardedEngine();
    if (!engine)
        return;
    tr4cTypes::MultiviewerMode mode = tr4cTypes::MultiviewerMode_Full;
    int assignment = 0;
    bool sdiOutput = false;
    if (const auto* wanted = lookupRuntime([&](tr4cModelRuntime& m) { return m.multiviewer(iTrack); }).second) {
        mode = wanted->mode();
        assignment = Ranges::assignment(wanted->assignment());
        sdiOutput = wanted->sdiOutput();
    }
    tr4cTypes::MultiviewerMode sentMode = tr4cTypes::MultiviewerMode_Full;
    int sentAssignment = 0;
    bool sentSdiOutput = false;
    if (const auto* sent = lookupBackend([&](tr4cModelBackend& m) { return m.multiviewerView(iTrack); }).second) {
        sentMode = sent->mode();
        sentAssignment = sent->assignment();
        sentSdiOutput = sent->sdiOutput();
    }
    const int multiviewer = Values::multiviewerIndexKey(iTrack);

    // Each setting is stored as sent before its request; every commit
    // replaces the node, so each one looks it up again.
    auto store = [iTrack](auto setter) {
        editBackend([&](tr4cModelBackend& m) { return m.multiviewerView(iTrack); },
                    [&](tr4cModelBackend& m, tr4cDataBackendMultiviewerView& rView) {
                        setter(rView);
                        m.commitTrack(iTrack, rView);
                    });
    };
    if (mode != sentMode || bForceMode || bForceAll) {
        store([mode](tr4cDataBackendMultiviewerView& rView) { rView.setMode(mode); });
        engine->requestSetMultiviewerMode(multiviewer, Values::multiviewerModeKey(mode));
    }
    if (assignment != sentAssignment || bForceAll) {
        store([assignment](tr4cDataBackendMultiviewerView& rView) { rView.setAssignment(assignment); });
        engine->requestSetMultiviewerOutputAssignment(multiviewer,
                                                      Values::multiviewerOutputAssignmentKey(assignment));
    }
    if (sdiOutput != sentSdiOutput || bForceAll) {
        store([sdiOutput](tr4cDataBackendMultiviewerView& rView) { rView.setSdiOutput(sdiOutput); });
        engine->requestSetMultiviewerSdiOutput(multiviewer, Values::multiviewerSdiOutputKey(sdiOutput));
    }
}

void tr4cManagerCommunicator::sendSignalInput1(bool bWithRectangles)
{
    sendSignalInput(1, bWithRectangles);
}

void tr4cManagerCommunicator::sendSignalInput2(bool bWithRectangles)
{
    sendSignalInput(2, bWithRectangles);
}

void tr4cManagerCommunicator::sendSignalInput(int iInput, bool bWithRectangles)
{
    int type = 0;
    if (iInput == 1) {
        if (const auto* input = lookupRuntime([](tr4cModelRuntime& m) { return m.signalInput1(); }).second)
            type = input->type();
    } else if (const auto* input = lookupRuntime([](tr4cModelRuntime& m) { return m.signalInput2(); }).second) {
        type = input->type();
    }
    tr4cManagerProtocolTcp* engine = guardedEngine();
    if (!engine)
        return;
    const tr40Telegram::InputType value = Values::inputTypeKey(tr4cTypes::InputType(type));
    // Nothing to send for an unknown type; the second input has no DisplayPort.
    if (value == 0 || (value == tr40Telegram::InputType_DisplayPort && iInput != 1))
        return;
    engine->requestSetInputConfiguration(iInput, value);
    if (bWithRectangles)
        requestTrackRectangles(iInput - 1);
}

void tr4cManagerCommunicator::sendSignalGenlock()
{
    tr4cManagerProtocolTcp* engine = guardedEngine();
    if (!engine)
        return;
    bool mode = false;
    bool termination = false;
    if (const auto* genlock = lookupRuntime([](tr4cModelRuntime& m) { return m.signalGenlock(); }).second) {
        mode = genlock->mode();
        termination = genlock->termination();
    }
    engine->requestSetGenlockConfiguration(Values::genlockModeKey(mode),
                                           Values::genlockTerminationKey(termination));
}

void tr4cManagerCommunicator::sendSignalOutputs()
{
    tr4cManagerProtocolTcp* engine = guardedEngine();
    if (!engine)
        return;
    int format = tr4cTypes::OutputFormat_1080p50;
    if (const auto* outputs = lookupRuntime([](tr4cModelRuntime& m) { return m.signalOutputs(); }).second)
        format = outputs->format();
    const tr40Telegram::VideoFormat code = Values::videoFormatKey(tr4cTypes::OutputFormat(format));
    // Only a format with a picture size sets the output; a session of a
    // device whose output had none leaves the output as it is.
    if (!Values::videoFormatSize(code).isValid())
        return;
    engine->requestSetOutputsConfiguration(tr40Telegram::OutputIndex_Output, code);
}

// ---------------------------------------------------------------------------
// Class-level operations of the dialogs

void tr4cManagerCommunicator::dumpInput(int iInput)
{
    editBackend([](tr4cModelBackend& m) { return m.retrievingData(); },
                [iInput](tr4cModelBackend& m, tr4cDataBackendRetrievingData& rItem) {
                    rItem.setActive(true);
                    rItem.setInput(iInput);
                    m.commit(rItem);
                });
    if (tr4cManagerProtocolTcp* engine = protocolTcp())
        engine->requestDumpInput(inputOfTrack(iInput));
}

void tr4cManagerCommunicator::setDeviceName(const QString& rName)
{
    tr4cManagerProtocolTcp* engine = protocolTcp();
    if (!engine)
        return;
    engine->requestSetString(tr40Telegram::StringType_Name, rName);
    engine->requestDiscoverName();
}

void tr4cManagerCommunicator::setPresetName(int iIndex, const QString& rName)
{
    tr4cManagerProtocolTcp* engine = protocolTcp();
    if (!engine || iIndex < 0 || iIndex >= Limits::PresetSlots)
        return;
    engine->requestSetString(tr40Telegram::StringType_Preset1 + iIndex, rName);
    engine->requestDiscoverPresetName(iIndex);
}

void tr4cManagerCommunicator::setDhcpMode(bool bEnabled)
{
    tr4cTrackerManagers::instance()->managerProtocolUdp()->slotUdpSetDhcpMode(bEnabled);
}

void tr4cManagerCommunicator::setIpAddress(const QHostAddress& rHost, const QHostAddress& rGateway)
{
    tr4cTrackerManagers::instance()->managerProtocolUdp()->slotUdpSetIpAddress(rHost, rGateway);
}

void tr4cManagerCommunicator::setNetworkMask(const QHostAddress& rMask)
{
    tr4cTrackerManagers::instance()->managerProtocolUdp()->slotUdpSetNetworkMask(rMask);
}

// ---------------------------------------------------------------------------
// Slots of the model signals

void tr4cManagerCommunicator::slotUpdateBackendSdi3gOutput()
{
    tr4cManagerProtocolTcp* engine = guardedEngine();
    if (!engine)
        return;
    int type = tr4cTypes::Sdi3gOutput_TypeB;
    if (const auto* output = lookupBackend([](tr4cModelBackend& m) { return m.sdi3gOutput(); }).second)
        type = output->type();
    if (type == tr4cTypes::Sdi3gOutput_TypeA)
        engine->requestSetMappingLevel(tr40Telegram::MappingLevel_TypeA);
    else if (type == tr4cTypes::Sdi3gOutput_TypeB)
        engine->requestSetMappingLevel(tr40Telegram::MappingLevel_TypeB);
}

void tr4cManagerCommunicator::slotUpdateBackendTrackSelect()
{
    tr4cManagerProtocolTcp* engine = guardedEngine();
    if (!engine)
        return;
    int track = 0;
    int frame = 0;
    int type = 0;
    if (const auto* select = lookupBackend([](tr4cModelBackend& m) { return m.trackSelect(); }).second) {
        track = select->trackIndex();
        frame = select->frameIndex();
        type = select->frameType();
    }
    engine->requestSetTrackSelect(inputOfTrack(track), frameNumber(frame), Values::frameTypeKey(type));
}

void tr4cManagerCommunicator::slotUpdateRuntimeAnimation0()
{
    sendTrack(0, false);
}

void tr4cManagerCommunicator::slotUpdateRuntimeAnimation1()
{
    sendTrack(1, false);
}

void tr4cManagerCommunicator::slotUpdateRuntimeFrame0()
{
    sendTrack(0, false);
}

void tr4cManagerCommunicator::slotUpdateRuntimeFrame1()
{
    sendTrack(1, false);
}

void tr4cManagerCommunicator::slotUpdateRuntimeGpoOutputs0()
{
    sendGpoOutputs(0);
}

void tr4cManagerCommunicator::slotUpdateRuntimeGpoOutputs1()
{
    sendGpoOutputs(1);
}

void tr4cManagerCommunicator::slotUpdateRuntimeTriggers0()
{
    if (!guardedEngine())
        return;
    for (int frame = 0; frame < tr4cTypes::FrameCount; ++frame)
        sendTriggers(0, frame);
}

void tr4cManagerCommunicator::slotUpdateRuntimeTriggers1()
{
    if (!guardedEngine())
        return;
    for (int frame = 0; frame < tr4cTypes::FrameCount; ++frame)
        sendTriggers(1, frame);
}

void tr4cManagerCommunicator::slotUpdateRuntimeMultiviewer0()
{
    sendMultiviewer(0, false);
}

void tr4cManagerCommunicator::slotUpdateRuntimeMultiviewer1()
{
    sendMultiviewer(1, false);
}

void tr4cManagerCommunicator::slotUpdateRuntimeSignalGenlock()
{
    sendSignalGenlock();
}

void tr4cManagerCommunicator::slotUpdateRuntimeSignalInput1()
{
    sendSignalInput1(true);
}

void tr4cManagerCommunicator::slotUpdateRuntimeSignalInput2()
{
    sendSignalInput2(true);
}

void tr4cManagerCommunicator::slotUpdateRuntimeSignalOutputs()
{
    sendSignalOutputs();
}

void tr4cManagerCommunicator::slotUpdateRuntimeTrack()
{
    for (int track = 0; track < tr4cTypes::TrackCount; ++track) {
        int page = 0;
        if (const auto* wanted = lookupRuntime([&](tr4cModelRuntime& m) { return m.track(track); }).second)
            page = wanted->currentPage();
        const auto findShown = [track](tr4cModelBackend& m) { return m.track(track); };
        const auto* shown = lookupBackend(findShown).second;
        if (page == (shown ? shown->currentPage() : 0))
            continue;
        editBackend(findShown, [&](tr4cModelBackend& m, tr4cDataBackendTrack& rItem) {
            rItem.setCurrentPage(page);
            m.commitAt(track, rItem);
        });
        // The page decides what the multiviewer shows.
        sendMultiviewer(track, true);
    }
}

void tr4cManagerCommunicator::slotUpdateBackendRetrievingData()
{
    bool active = false;
    if (const auto* retrieving = lookupBackend([](tr4cModelBackend& m) { return m.retrievingData(); }).second)
        active = retrieving->active();
    // Only real changes: the cursor stack must stay balanced however often
    // the item is committed.
    if (active == m_retrievingData)
        return;
    m_retrievingData = active;
    if (tr4cInterfaceGui* gui = tr4cInterfaceGui::instance())
        gui->retrievingData(active);
}

} // namespace Vek
