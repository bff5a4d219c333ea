#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"

#include "Tarn-40/telegrams/tr40Response_Discover_IpPortMask.h"
#include "Tarn-40/telegrams/tr40Response_Discover_MacAddress.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Name.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Password.h"
#include "Tarn-40/telegrams/tr40Response_Discover_PresetName.h"
#include "Tarn-40/telegrams/tr40Response_Discover_PresetsCount.h"
#include "Tarn-40/telegrams/tr40Response_Discover_Version.h"
#include "Tarn-40/telegrams/tr40Response_Discover_VideoFormat.h"
#include "Tarn-40/telegrams/tr40Response_GetAnimationStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetDeviceStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetFrameRectangle.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockShift.h"
#include "Tarn-40/telegrams/tr40Response_GetGenlockStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetGpoConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetInputConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetInputsStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetMultiviewerMode.h"
#include "Tarn-40/telegrams/tr40Response_GetOutputsConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetTemperatureAndFanStatus.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackRectangle.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackSelect.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackSpeed.h"
#include "Tarn-40/telegrams/tr40Telegram_Discover.h"
#include "Tarn-40/telegrams/tr40Telegram_DumpInput.h"
#include "Tarn-40/telegrams/tr40Telegram_GetAnimationStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetDeviceStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetGenlockConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_GetGenlockStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetGpoConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_GetInputConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_GetInputsStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetMultiviewerMode.h"
#include "Tarn-40/telegrams/tr40Telegram_GetOutputsConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_GetTemperatureAndFanStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_GetTrackRectangle.h"
#include "Tarn-40/telegrams/tr40Telegram_GetTrackSelect.h"
#include "Tarn-40/telegrams/tr40Telegram_GetTrackSpeed.h"
#include "Tarn-40/telegrams/tr40Telegram_Preset_Load.h"
#include "Tarn-40/telegrams/tr40Telegram_Preset_Save.h"
#include "Tarn-40/telegrams/tr40Telegram_SetAnimationStatus.h"
#include "Tarn-40/telegrams/tr40Telegram_SetGenlockConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_SetGpoConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_SetInputConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_SetMultiviewerMode.h"
#include "Tarn-40/telegrams/tr40Telegram_SetOutputsConfiguration.h"
#include "Tarn-40/telegrams/tr40Telegram_SetString.h"
#include "Tarn-40/telegrams/tr40Telegram_SetTrackRectangle.h"
#include "Tarn-40/telegrams/tr40Telegram_SetTrackReset.h"
#include "Tarn-40/telegrams/tr40Telegram_SetTrackSelect.h"
#include "Tarn-40/telegrams/tr40Telegram_SetTrackSpeed.h"
#include "Tarn-Common/managers/tr4cQueueProtocolTcp.h"
#include "Tarn-Common/utils/tr4cInterfaceGui.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsLogStream.h"
#include "wnip/telegrams/wnipTelegramTcp_Control.h"

#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

#include <limits>

namespace Vek {

namespace {

// "label: data" in the telegram trace.
void trace(const char* pLabel, const QString& rData)
{
    tcUtilsLogStream() << pLabel << ": " << rData << '\n';
}

// Counts a handler in for as long as it runs.
struct Depth
{
    int& depth;
    explicit Depth(int& rDepth) : depth(rDepth) { ++depth; }
    ~Depth() { --depth; }
};

void traceBytes(const char* pLabel, const QByteArray& rBytes)
{
    // A "read" line carries the whole receive buffer at every read.
    (tcUtilsLogStream() << pLabel << ": ").hex(rBytes) << '\n';
}

// Numbers of the trace texts: the command (and the discover parameter) in
// lower-case hexadecimal, everything else decimal.
QString hex(int iValue)
{
    return QString::number(iValue, 16);
}

// A two-byte value as it goes out, high byte first.
int pair(const tr40Telegram& rTelegram, int iFirst)
{
    return (rTelegram.parameter(iFirst) & 0xFF) * 256 + (rTelegram.parameter(iFirst + 1) & 0xFF);
}

} // namespace

tr4cManagerProtocolTcp::tr4cManagerProtocolTcp(QObject* parent) : QObject(parent)
{
    setup();
}

tr4cManagerProtocolTcp::~tr4cManagerProtocolTcp()
{
    // The socket would report its disconnection while it dies; by then the
    // derived part of this object is gone.
    if (m_socket) {
        m_socket->disconnect(this);
        delete m_socket;
    }
}

void tr4cManagerProtocolTcp::setup()
{
    tcPointerChecker checker(this);
    checker.add(m_rawTimer);
    checker.add(m_connectionTimer);
    checker.add(m_attemptTimer);
    m_rawTimer = new QTimer(this);
    m_connectionTimer = new QTimer(this);
    m_attemptTimer = new QTimer(this);
    checker.check();

    m_rawTimer->setInterval(RawInterval);
    m_rawTimer->setSingleShot(true);
    m_connectionTimer->setInterval(ConnectionInterval);
    m_connectionTimer->setSingleShot(true);
    connect(m_rawTimer, &QTimer::timeout, this, &tr4cManagerProtocolTcp::slotTimeoutRaw);
    connect(m_connectionTimer, &QTimer::timeout, this, &tr4cManagerProtocolTcp::slotTimeoutConnection);
    m_attemptTimer->setSingleShot(true);
    // A device that is down on a real network may never answer the connect.
    connect(m_attemptTimer, &QTimer::timeout, this, [this]() {
        if (m_socket && m_socket->state() != QAbstractSocket::ConnectedState) {
            m_socket->abort();
            emit signalConnectFailed();
        }
    });
}

// ---------------------------------------------------------------------------
// Connection

bool tr4cManagerProtocolTcp::createSocket()
{
    return createSocket(new QTcpSocket(this));
}

bool tr4cManagerProtocolTcp::createSocket(QTcpSocket* socket)
{
    if (!socket)
        return false;
    socket->setParent(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, &tr4cManagerProtocolTcp::slotReadSocket);
    // Small telegrams must not wait for the acknowledgement of the last one.
    // The option only sticks once the connection exists.
    connect(socket, &QTcpSocket::connected, this,
            [socket]() { socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    connect(socket, &QTcpSocket::connected, this, &tr4cManagerProtocolTcp::slotConnected);
    connect(socket, &QTcpSocket::connected, m_attemptTimer, &QTimer::stop);
    // Refused, unreachable: the attempt is over. Errors of a connection
    // that was up end in its disconnection instead.
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket]() {
        if (socket == m_socket && m_attemptTimer->isActive() && socket->state() != QAbstractSocket::ConnectedState) {
            m_attemptTimer->stop();
            emit signalConnectFailed();
        }
    });
    // Nothing of the lost connection may reach the next one; this runs
    // before the client hears of the disconnection.
    connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
        if (socket == m_socket)
            resetExchange();
    });
    connect(socket, &QTcpSocket::disconnected, this, &tr4cManagerProtocolTcp::slotDisconnected);
    return true;
}

void tr4cManagerProtocolTcp::deleteSocket()
{
    if (!m_socket)
        return;
    m_attemptTimer->stop();
    resetExchange();
    m_socket->deleteLater();
    m_socket = nullptr;
}

void tr4cManagerProtocolTcp::connectToHost(const QHostAddress& rAddress, int iPort)
{
    if (!m_socket)
        return;
    m_address = rAddress;
    m_port = iPort;
    // A connection that failed or never came up reports no disconnection:
    // a telegram written meanwhile must not time out on the new connection.
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        resetExchange();
    m_attemptTimer->start(m_connectionTimer->interval());
    m_socket->connectToHost(rAddress, quint16(iPort), QIODevice::ReadWrite);
}

void tr4cManagerProtocolTcp::disconnectFromHost()
{
    // Given up by the user: no attempt is left to fail.
    m_attemptTimer->stop();
    // First, so that a client reacting to the disconnection finds the
    // engine idle.
    resetExchange();
    if (m_socket)
        m_socket->disconnectFromHost();
}

QAbstractSocket::SocketState tr4cManagerProtocolTcp::state() const
{
    return m_socket ? m_socket->state() : QAbstractSocket::UnconnectedState;
}

void tr4cManagerProtocolTcp::clearQueue()
{
    const QList<tr4cTelegramPackage> dropped = m_queue.takeWaiting();
    queueChanged();
    m_queue.clearKept();
    for (const tr4cTelegramPackage& telegram : dropped)
        emit signalRequestEnded(telegram.id, RequestEnd_Unsent);
}

void tr4cManagerProtocolTcp::sendKeptSettings()
{
    const QList<tr4cTelegramPackage> kept = m_queue.takeKept();
    for (const tr4cTelegramPackage& setting : kept) {
        slotWriteSocket(setting.command, setting.package);
        // A name is read back once set, as its setter does: the name the
        // device reported meanwhile is the old one.
        tr40Telegram telegram;
        if (setting.command != tr40Telegram::Command_SetString
            || telegram.parse(setting.package.mid(2)) != tr40Telegram::Status_Ok || telegram.parameters().isEmpty())
            continue;
        const int type = telegram.parameter0();
        if (type == tr40Telegram::StringType_Name)
            requestDiscoverName();
        else if (type >= tr40Telegram::StringType_Preset1 && type <= tr40Telegram::StringType_Preset4)
            requestDiscoverPresetName(type - tr40Telegram::StringType_Preset1);
    }
}

int tr4cManagerProtocolTcp::keptSettings() const
{
    return m_queue.keptCount();
}

int tr4cManagerProtocolTcp::queueLength() const
{
    return m_queue.size();
}

void tr4cManagerProtocolTcp::keepSettings()
{
    QList<tr4cTelegramPackage> unsent;
    if (m_busy && !m_rawMode)
        unsent.append(m_current);
    unsent.append(m_queue.takeWaiting());
    for (const tr4cTelegramPackage& telegram : qAsConst(unsent)) {
        if (m_queue.keep(telegram))
            traceBytes("kept", telegram.package);
    }
}

bool tr4cManagerProtocolTcp::isPending(tr40Telegram::Command eCommand) const
{
    return (m_busy && m_current.command == eCommand) || m_queue.contains(eCommand);
}

void tr4cManagerProtocolTcp::setConnectionInterval(int iMilliseconds)
{
    m_connectionTimer->setInterval(iMilliseconds);
}

int tr4cManagerProtocolTcp::connectionInterval() const
{
    return m_connectionTimer->interval();
}

void tr4cManagerProtocolTcp::setRawInterval(int iMilliseconds)
{
    m_rawTimer->setInterval(iMilliseconds);
}

void tr4cManagerProtocolTcp::setRawLimits(qint64 iMaxChunkBytes, qint64 iMaxPictureBytes)
{
    m_maxRawChunkBytes = iMaxChunkBytes;
    m_maxRawPictureBytes = iMaxPictureBytes;
}

void tr4cManagerProtocolTcp::slotConnected() {}

void tr4cManagerProtocolTcp::slotDisconnected() {}

// ---------------------------------------------------------------------------
// Exchange

void tr4cManagerProtocolTcp::slotWriteSocket(tr40Telegram::Command eCommand, const QByteArray& rPackage)
{
    if (!m_socket) {
        m_lastRequest = tr4cTelegramPackage();
        TC_WARNING() << "no connection, telegram dropped:" << rPackage.toHex().constData();
        return;
    }
    const tr4cTelegramPackage telegram = m_queue.make(eCommand, rPackage);
    m_lastRequest = telegram;
    // While settings are kept a newer one joins them too, so that sending
    // them never brings an older value back.
    if (m_queue.hasKept())
        m_queue.keep(telegram);
    if (m_busy) {
        QList<tr4cTelegramPackage> left;
        const int waiting = m_queue.size();
        m_queue.enqueue(telegram, left);
        for (const tr4cTelegramPackage& unsent : qAsConst(left)) {
            if (tr4cQueueProtocolTcp::isRead(unsent.command))
                traceBytes("unsent", unsent.package);
        }
        if (m_queue.size() != waiting)
            queueChanged();
        traceBytes("buffer", rPackage);
        for (const tr4cTelegramPackage& unsent : qAsConst(left))
            emit signalRequestEnded(unsent.id, RequestEnd_Unsent);
        return;
    }
    write(telegram);
}

void tr4cManagerProtocolTcp::write(const tr4cTelegramPackage& rTelegram)
{
    m_busy = true;
    ++m_exchange;
    m_current = rTelegram;
    m_rawMode = rTelegram.command == tr40Telegram::Command_DumpInput;
    // One call per envelope, so a telegram never leaves in pieces; sent at
    // once, as the caller may not return to the event loop soon (a freeze).
    m_socket->write(rTelegram.package);
    // While the connection comes up the socket keeps the bytes until it is
    // up: flushed now, they would abort the attempt.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->flush();
    traceBytes("write", rTelegram.package);
    if (rTelegram.command == tr40Telegram::Command_SetOutputsConfiguration) {
        // The device reconfigures its outputs; the answer time starts after.
        freeze(m_exchange);
        return;
    }
    m_connectionTimer->start();
}

void tr4cManagerProtocolTcp::freeze(quint64 iExchange)
{
    if (m_reading > 0) {
        // Inside the read handler the socket announces no new bytes, so the
        // answer would stay unread for the whole freeze and time out; and no
        // timer's handler runs the events of a freeze: the freeze waits
        // until the handler has returned.
        QMetaObject::invokeMethod(this, [this, iExchange]() { freeze(iExchange); }, Qt::QueuedConnection);
        return;
    }
    const QPointer<tr4cManagerProtocolTcp> self(this);
    // Between the freeze's rounds the answers are read as they come, so the
    // queue moves at the device's pace while the windows stay frozen.
    tr4cInterfaceGui::halt(m_freezeInterval, [self](int iMilliseconds) {
        if (!self || !self->m_socket || self->m_socket->state() != QAbstractSocket::ConnectedState)
            return false;
        if (!self->m_socket->waitForReadyRead(iMilliseconds))
            return false;
        // No event runs within the round: the answer read is handled here,
        // and a freeze it starts waits for this one to end.
        if (self->m_answerScheduled) {
            const Depth reading(self->m_reading);
            self->handleReceived();
        }
        return true;
    });
    // Events ran meanwhile: the engine may be gone, the answer in and the
    // next telegram written (with its own timer), or the connection gone.
    // The timer is this telegram's only while it is still the one in flight.
    if (self && m_busy && m_exchange == iExchange)
        m_connectionTimer->start();
}

void tr4cManagerProtocolTcp::slotReadSocket()
{
    const Depth reading(m_reading);
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        // What a closed connection left unread belongs to no telegram of ours.
        if (m_socket)
            m_socket->readAll();
        return;
    }
    // The bytes are here: whatever runs before the answer is handled, its
    // time is over.
    m_connectionTimer->stop();

    while (m_socket && m_socket->bytesAvailable() > 0) {
        if (!m_rawMode) {
            // Straight behind the bytes kept, without a copy of its own.
            const int size = m_receiveBuffer.size();
            const qint64 available = qMin<qint64>(m_socket->bytesAvailable(), std::numeric_limits<int>::max() - size);
            m_receiveBuffer.resize(size + int(available));
            const qint64 read = m_socket->read(m_receiveBuffer.data() + size, available);
            m_receiveBuffer.resize(size + int(qMax<qint64>(read, 0)));
            if (read <= 0)
                break;
            continue;
        }
        const QByteArray bytes = m_socket->readAll();
        m_rawChunkReader.append(bytes);
        if (!takeRawChunks())
            return;
    }
    traceBytes("read", m_receiveBuffer);

    if (m_rawMode) {
        // Only silence ends the picture, also after the end marker.
        m_rawTimer->start();
        return;
    }

    // Events pending now (a click among them) run before the answer is
    // handled, but after this handler has returned: a dialog they open
    // runs its loop outside it, where the socket still announces its bytes.
    if (m_answerScheduled)
        return;
    m_answerScheduled = true;
    QMetaObject::invokeMethod(this, [this]() {
        // A freeze may have handled it already.
        if (m_answerScheduled)
            handleReceived();
    }, Qt::QueuedConnection);
}

void tr4cManagerProtocolTcp::handleReceived()
{
    m_answerScheduled = false;
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
        // The connection went meanwhile, and its exchange with it.
        m_receiveBuffer.clear();
        return;
    }
    if (m_rawMode)
        return;
    const int result = processAnswer(m_receiveBuffer);
    if (result == -1 || result == -2) {
        // Wait for the rest, but not for ever: an answer that stays
        // incomplete takes the time-out path like one that never came.
        if (m_busy || !m_receiveBuffer.isEmpty())
            m_connectionTimer->start();
        return;
    }
    // Bytes behind the answer go with it.
    m_receiveBuffer.clear();
    m_busy = false;
    const tr4cTelegramPackage answered = m_current;
    writeNext();
    emit signalRequestEnded(answered.id, m_answerRefused ? RequestEnd_Refused : RequestEnd_Answered);
}

bool tr4cManagerProtocolTcp::takeRawChunks()
{
    for (;;) {
        // Lengths come from the network: check them before any byte of
        // the chunk is kept.
        const qint64 length = m_rawChunkReader.chunkLength();
        if (length > m_maxRawChunkBytes) {
            abortRawTransfer(QStringLiteral("chunk of %1 bytes").arg(length));
            return false;
        }
        if (length > 0 && qint64(m_receiveBuffer.size()) + length > m_maxRawPictureBytes) {
            abortRawTransfer(QStringLiteral("picture beyond %1 bytes").arg(m_maxRawPictureBytes));
            return false;
        }
        const QByteArray chunk = m_rawChunkReader.takeChunk();
        if (m_rawChunkReader.isComplete())
            m_rawChunkReader.clear();
        m_receiveBuffer.append(chunk);
        if (chunk.isEmpty())
            return true;
    }
}

void tr4cManagerProtocolTcp::abortRawTransfer(const QString& rReason)
{
    TC_WARNING() << "raw transfer aborted:" << rReason;
    // The rest of the stream cannot be told from telegrams any more: the
    // connection goes, and no picture is delivered.
    resetExchange();
    if (m_socket)
        m_socket->disconnectFromHost();
}

void tr4cManagerProtocolTcp::slotTimeoutRaw()
{
    const Depth timing(m_reading);
    slotReadSocket();
    // The last read may have broken a limit, or the connection gone.
    if (!m_rawMode)
        return;
    m_rawTimer->stop();
    rawFinished(m_current.command, m_receiveBuffer);
    m_rawChunkReader.clear();
    m_receiveBuffer.clear();
    m_rawMode = false;
    m_busy = false;
    const quint64 finished = m_current.id;
    writeNext();
    emit signalRequestEnded(finished, RequestEnd_Answered);
}

void tr4cManagerProtocolTcp::slotTimeoutConnection()
{
    resetExchange();
    if (m_socket)
        m_socket->disconnectFromHost();
}

void tr4cManagerProtocolTcp::writeNext()
{
    if (m_queue.isEmpty() || !m_socket)
        return;
    const tr4cTelegramPackage next = m_queue.takeFirst();
    queueChanged();
    write(next);
}

void tr4cManagerProtocolTcp::queueChanged()
{
    if (m_queue.size() == m_toldQueueLength)
        return;
    m_toldQueueLength = m_queue.size();
    emit signalQueueLength(m_toldQueueLength);
}

void tr4cManagerProtocolTcp::resetExchange()
{
    keepSettings();
    m_rawTimer->stop();
    m_connectionTimer->stop();
    queueChanged();
    m_receiveBuffer.clear();
    m_rawChunkReader.clear();
    m_rawMode = false;
    m_busy = false;
}

// ---------------------------------------------------------------------------
// Answers

namespace {

// The trace text with the command (lower-case hexadecimal) for %1 and the
// values in order for %2, %3, ...; numbers are decimal. A text from the
// device always comes last, so that nothing it holds is taken for a
// placeholder.
template <class... Values>
QString traceText(const QString& rText, int iCommand, const Values&... rValues)
{
    QString text = rText.arg(hex(iCommand));
    ((text = text.arg(rValues)), ...);
    return text;
}

// "res[W x H] format[F] mode[M] fps[R]" of one block, the rate with six
// significant digits.
QString videoBlock(const char* pName, const QSize& rSize, int iFormat, int iMode, double dFps)
{
    const QString name = QLatin1String(pName);
    return QStringLiteral("%1res[%2 x %3] %1format[%4] %1mode[%5] %1fps[%6]")
            .arg(name)
            .arg(rSize.width())
            .arg(rSize.height())
            .arg(iFormat)
            .arg(iMode)
            .arg(dFps, 0, 'g');
}

QString videoBlocks(const tr40Response_Discover_VideoFormat& rAnswer)
{
    return QStringList{
            videoBlock("in1", rAnswer.input1Resolution(), rAnswer.input1Format(), rAnswer.input1Mode(),
                       rAnswer.input1Fps()),
            videoBlock("in2", rAnswer.input2Resolution(), rAnswer.input2Format(), rAnswer.input2Mode(),
                       rAnswer.input2Fps()),
            videoBlock("out", rAnswer.outputResolution(), rAnswer.outputFormat(), rAnswer.outputMode(),
                       rAnswer.outputFps()),
            videoBlock("mv", rAnswer.multiviewerResolution(), rAnswer.multiviewerFormat(), rAnswer.multiviewerMode(),
                       rAnswer.multiviewerFps()),
    }.join(QLatin1Char(' '));
}

// How an answer reaches its handler: by its command alone, through
// answerDiscover by the discover parameter (parameter 0), through
// answerGetMultiviewerMode by the multiviewer sub-command (parameter 1),
// or not at all (known and traced, but never asked for).
enum class Via { Command, Discover, Multiviewer, Never };

// The answers, one row each: handler, answer class, how it is reached and
// its command, the range of the parameter that picks it (Discover and
// Multiviewer rows), the trace text (none: no line) and what fills the text
// after the command (a is the answer as its class parsed it). A row's
// handler in the engine parses the answer with the class and writes the
// line; a derived handler that has parsed it already traces it with
// traceAnswer.
#define TR4C_ENGINE_ANSWERS(X)                                                                                       \
    X(answerDiscoverPassword, tr40Response_Discover_Password, Discover, Discover,                                    \
      DiscoverParameter_Password, DiscoverParameter_Password,                                                        \
      "command[%1] password[%2] (discover / password)", (, a.password()))                                            \
    X(answerDiscoverMacAddress, tr40Response_Discover_MacAddress, Discover, Discover,                                \
      DiscoverParameter_MacAddress, DiscoverParameter_MacAddress,                                                    \
      "command[%1] mac[%2] (discover / mac address)", (, a.macAddress().toString()))                                 \
    X(answerDiscoverIpPortMask, tr40Response_Discover_IpPortMask, Discover, Discover,                                \
      DiscoverParameter_IpPortMask, DiscoverParameter_IpPortMask,                                                    \
      "command[%1] address[%2] mask[%3] gateway[%4] (discover / ip port mask)",                                      \
      (, a.address().toString(), a.mask().toString(), a.gateway().toString()))                                       \
    X(answerDiscoverName, tr40Response_Discover_Name, Discover, Discover,                                            \
      DiscoverParameter_Name, DiscoverParameter_DefaultName,                                                         \
      a.parameter0() == tr40Telegram::DiscoverParameter_Name ? "command[%1] name[%2] (discover / name)"              \
                                                             : "command[%1] name[%2] (discover / default name)",     \
      (, a.text()))                                                                                                  \
    X(answerDiscoverVersion, tr40Response_Discover_Version, Discover, Discover,                                      \
      DiscoverParameter_Version, DiscoverParameter_Version,                                                          \
      "command[%1] arm[%2] fpga[%3] nios[%4] hardware[%5] (discover / version)",                                     \
      (, a.arm(), a.fpga(), a.nios(), a.hardware()))                                                                 \
    X(answerDiscoverPresetsCount, tr40Response_Discover_PresetsCount, Discover, Discover,                            \
      DiscoverParameter_PresetsCount, DiscoverParameter_PresetsCount,                                                \
      "command[%1] count[%2] (discover / presets count)", (, a.presetsCount()))                                      \
    X(answerDiscoverPresetName, tr40Response_Discover_PresetName, Discover, Discover,                                \
      DiscoverParameter_PresetName1, DiscoverParameter_PresetName15,                                                 \
      "command[%1] preset[%2] name[%3] (discover / preset name)", (, a.parameter0(), a.text()))                      \
    X(answerDiscoverVideoFormat, tr40Response_Discover_VideoFormat, Discover, Discover,                              \
      DiscoverParameter_VideoFormat, DiscoverParameter_VideoFormat,                                                  \
      "command[%1] %2 (discover / video format)", (, videoBlocks(a)))                                                \
    X(answerGetInputsStatus, tr40Response_GetInputsStatus, Command, GetInputsStatus, 0, 0,                           \
      "command[%1] input[%2] sdi1[%3] sdi2[%4] sdi3[%5] sdi4[%6] hdmi[%7] dp[%8] (inputs status / get)",             \
      (, a.parameter0(), a.sdi1(), a.sdi2(), a.sdi3(), a.sdi4(), a.hdmi(), a.displayPort()))                         \
    X(answerGetGenlockStatus, tr40Response_GetGenlockStatus, Command, GetGenlockStatus, 0, 0,                        \
      "command[%1] signal[%2] lock[%3] format[%4] (genlock status / get)",                                           \
      (, a.parameter0(), a.parameter1(), a.parameter2()))                                                            \
    /* "temperatur" is how the line has always read; trace readers match it. */                                     \
    X(answerGetTemperatureAndFanStatus, tr40Response_GetTemperatureAndFanStatus, Command,                            \
      GetTemperatureAndFanStatus, 0, 0,                                                                              \
      "command[%1] tempfpga[%2] temppcb[%3] templm63[%4] fan1[%5] fan2[%6] (temperatur and fan status / get)",       \
      (, a.temperatureFpga(), a.temperaturePcb(), a.temperatureLm63(), a.fan1(), a.fan2()))                          \
    /* Decoded only; the device client acts on the change flags. */                                                  \
    X(answerGetDeviceStatus, tr40Response_GetDeviceStatus, Command, GetDeviceStatus, 0, 0, nullptr, ())              \
    X(answerGetInputConfiguration, tr40Response_GetInputConfiguration, Command, GetInputConfiguration, 0, 0,         \
      "command[%1] input[%2] type[%3] (input configuration / get)", (, a.parameter0(), a.parameter1()))              \
    X(answerGetOutputsConfiguration, tr40Response_GetOutputsConfiguration, Command, GetOutputsConfiguration, 0, 0,   \
      "command[%1] output[%2] type[%3] (outputs configuration / get)", (, a.parameter0(), a.parameter1()))           \
    X(answerGetFrameRectangle, tr40Response_GetFrameRectangle, Command, GetFrameRectangle, 0, 0,                     \
      "command[%1] input[%2] frame[%3] rect[L: %4, R: %5, T: %6, B: %7] (frame rectangle / get)",                    \
      (, a.parameter0(), a.parameter1(), a.left(), a.right(), a.top(), a.bottom()))                                 \
    X(answerGetTrackRectangle, tr40Response_GetTrackRectangle, Command, GetTrackRectangle, 0, 0,                     \
      "command[%1] input[%2] frame[%3] srect[L: %4, R: %5, T: %6, B: %7] "                                           \
      "erect[L: %8, R: %9, T: %10, B: %11] (track rectangle / get)",                                                 \
      (, a.parameter0(), a.parameter1(), a.startLeft(), a.startRight(), a.startTop(), a.startBottom(),               \
       a.endLeft(), a.endRight(), a.endTop(), a.endBottom()))                                                        \
    X(answerGetTrackSpeed, tr40Response_GetTrackSpeed, Command, GetTrackSpeed, 0, 0,                                 \
      "command[%1] input[%2] frame[%3] mode[%4] speed[%5,%6] triggers[%7] (track speed / get)",                      \
      (, a.parameter0(), a.parameter1(), a.parameter2(), a.speed1(), a.speed2(), a.triggers()))                      \
    X(answerMultiviewerMode, tr40Response_GetMultiviewerMode, Multiviewer, GetMultiviewerMode,                       \
      MultiviewerCommand_Mode, MultiviewerCommand_Mode,                                                              \
      "command[%1] multiviewer[%2] mvcommand[%3] mode[%4] (multiviewer mode / get)",                                 \
      (, a.parameter0(), a.parameter1(), a.parameter2()))                                                            \
    X(answerMultiviewerOutputAssignment, tr40Response_GetMultiviewerMode, Multiviewer, GetMultiviewerMode,           \
      MultiviewerCommand_OutputAssignment, MultiviewerCommand_OutputAssignment,                                      \
      "command[%1] multiviewer[%2] mvcommand[%3] assignment[%4] (multiviewer mode / get)",                           \
      (, a.parameter0(), a.parameter1(), a.parameter2()))                                                            \
    X(answerMultiviewerSdiOutput, tr40Response_GetMultiviewerMode, Multiviewer, GetMultiviewerMode,                  \
      MultiviewerCommand_SdiOutputEnabled, MultiviewerCommand_SdiOutputEnabled,                                      \
      "command[%1] multiviewer[%2] mvcommand[%3] sdioutput[%4] (multiviewer mode / get)",                            \
      (, a.parameter0(), a.parameter1(), a.parameter2()))                                                            \
    X(answerGetGenlockConfiguration, tr40Response_GetGenlockConfiguration, Command, GetGenlockConfiguration, 0, 0,   \
      "command[%1] mode[%2] termination[%3] (genlock configuration / get)", (, a.parameter0(), a.parameter1()))      \
    /* Never asked for: an answer the device sends unasked is not handled. */                                        \
    X(answerGetGenlockShift, tr40Response_GetGenlockShift, Never, GetGenlockShift, 0, 0,                             \
      "command[%1] line[%2] pixel[%3] (genlock shift / get)", (, a.line(), a.pixel()))                               \
    X(answerGetGpoConfiguration, tr40Response_GetGpoConfiguration, Command, GetGpoConfiguration, 0, 0,               \
      "command[%1] gpo[%2] triggers[%3] (gpo configuration / get)", (, a.parameter0(), a.parameter1()))              \
    X(answerGetTrackSelect, tr40Response_GetTrackSelect, Command, GetTrackSelect, 0, 0,                              \
      "command[%1] input[%2] frame[%3] type[%4] (track select / get)",                                               \
      (, a.parameter0(), a.parameter1(), a.parameter2()))                                                            \
    X(answerGetAnimationStatus, tr40Response_GetAnimationStatus, Command, GetAnimationStatus, 0, 0,                  \
      "command[%1] input[%2] track[%3] status[%4] (animation status / get)",                                         \
      (, a.parameter0(), a.parameter1(), a.parameter2()))

#define TR4C_UNPARENTHESIZE(...) __VA_ARGS__

// Every row's trace line: empty where the row writes none, or where the
// answer is not of the row's class.
#define TR4C_ENGINE_ANSWER_TEXT(Handler, Response, Route, Command, First, Last, Format, Traced)                        \
    QString Handler##Text(const tr40Telegram& rAnswer)                                                               \
    {                                                                                                                \
        const auto* answer = dynamic_cast<const Response*>(&rAnswer);                                                \
        if (!answer)                                                                                                 \
            return QString();                                                                                        \
        const Response& a = *answer;                                                                                 \
        const char* text = Format;                                                                                   \
        if (!text)                                                                                                   \
            return QString();                                                                                        \
        return traceText(QLatin1String(text), a.command() TR4C_UNPARENTHESIZE Traced);                               \
    }
TR4C_ENGINE_ANSWERS(TR4C_ENGINE_ANSWER_TEXT)
#undef TR4C_ENGINE_ANSWER_TEXT

struct AnswerRow
{
    Via via;
    tr40Telegram::Command command;
    int first;
    int last;
    void (tr4cManagerProtocolTcp::*handler)(const QByteArray&);
    QString (*text)(const tr40Telegram&);
};

#define TR4C_ENGINE_ANSWER_ROW(Handler, Response, Route, Command, First, Last, Format, Traced)                         \
    {Via::Route, tr40Telegram::Command_##Command, First, Last, &tr4cManagerProtocolTcp::Handler, &Handler##Text},
// Derived from the telegram so that the rows name its parameter values
// as the telegram does.
struct AnswerTable : tr40Telegram
{
    static const AnswerRow rows[];
};
const AnswerRow AnswerTable::rows[] = {TR4C_ENGINE_ANSWERS(TR4C_ENGINE_ANSWER_ROW)};
#undef TR4C_ENGINE_ANSWER_ROW

// The row of the answer: its command, and where its command has several
// handlers the parameter that picks one. A parameter that the answer does
// not have reads as 0.
const AnswerRow* answerRow(const tr40Telegram& rAnswer)
{
    for (const AnswerRow& row : AnswerTable::rows) {
        if (row.command != rAnswer.command())
            continue;
        if (row.via != Via::Discover && row.via != Via::Multiviewer)
            return &row;
        const int picked = rAnswer.parameter(row.via == Via::Discover ? 0 : 1);
        if (picked >= row.first && picked <= row.last)
            return &row;
    }
    return nullptr;
}

// How answers of the command are reached; Never for a command no row has.
Via answerVia(int iCommand)
{
    for (const AnswerRow& row : AnswerTable::rows) {
        if (row.command == iCommand)
            return row.via;
    }
    return Via::Never;
}

void traceLine(const QString& rText)
{
    if (!rText.isEmpty())
        trace("answer", rText);
}

} // namespace

int tr4cManagerProtocolTcp::processAnswer(QByteArray& rBuffer)
{
    // A whole envelope is one answer, consumed whether its frame parses or not.
    // The handlers get the envelope's package: the frame they parse again is
    // then the one parsed here, whatever the length bytes or any bytes
    // behind the envelope look like.
    QByteArray package;
    const int status = wnipTelegramTcp_Control::unwrap(rBuffer, package);
    if (status != 0)
        return status;
    tr40Telegram telegram;
    m_answerRefused = telegram.parse(package) != tr40Telegram::Status_Ok;
    if (m_answerRefused)
        return 0;
    if (m_queue.predatesWaitingSetting(telegram)) {
        // The device read the value before the user's newer one went out:
        // written into the models it would undo the edit on the screen
        // until the next poll. The setting changes the value on the device,
        // whose change flag then has it read again.
        trace("answer", QStringLiteral("command[%1] (older than a waiting setting, not used)")
                                .arg(hex(telegram.command())));
        return 0;
    }

    switch (telegram.command()) {
    case tr40Telegram::Command_ResponseError:
        trace("answer", QStringLiteral("command[%1] (error)").arg(hex(telegram.command())));
        m_answerRefused = true;
        answerError(m_current.package);
        return 0;
    case tr40Telegram::Command_ResponseAccepted:
        trace("answer", QStringLiteral("command[%1] (accepted)").arg(hex(telegram.command())));
        answerAccepted(m_current.package);
        return 0;
    default:
        break;
    }
    switch (answerVia(telegram.command())) {
    case Via::Command:
        if (const AnswerRow* row = answerRow(telegram))
            (this->*row->handler)(package);
        break;
    case Via::Discover:
        answerDiscover(package);
        break;
    case Via::Multiviewer:
        answerGetMultiviewerMode(package);
        break;
    case Via::Never:
        // Frame colour, genlock shift and the setting commands have no handler.
        break;
    }
    return 0;
}

void tr4cManagerProtocolTcp::answerDiscover(const QByteArray& rAnswer)
{
    tr40Telegram telegram;
    if (telegram.parse(rAnswer) != tr40Telegram::Status_Ok)
        return;
    const AnswerRow* row = answerRow(telegram);
    if (row && row->via == Via::Discover)
        (this->*row->handler)(rAnswer);
}

void tr4cManagerProtocolTcp::answerGetMultiviewerMode(const QByteArray& rAnswer)
{
    tr40Telegram telegram;
    if (telegram.parse(rAnswer) != tr40Telegram::Status_Ok)
        return;
    const AnswerRow* row = answerRow(telegram);
    if (row && row->via == Via::Multiviewer)
        (this->*row->handler)(rAnswer);
}

void tr4cManagerProtocolTcp::traceAnswer(const tr40Telegram& rAnswer)
{
    if (const AnswerRow* row = answerRow(rAnswer))
        traceLine(row->text(rAnswer));
}

// The base handlers decode the answer and trace it. The parse status is
// not looked at: an answer that its class holds not valid is traced with
// what arrived.
#define TR4C_ENGINE_ANSWER(Handler, Response, Route, Command, First, Last, Format, Traced)                             \
    void tr4cManagerProtocolTcp::Handler(const QByteArray& rAnswer)                                                  \
    {                                                                                                                \
        Response answer;                                                                                             \
        answer.parse(rAnswer);                                                                                       \
        traceLine(Handler##Text(answer));                                                                            \
    }
TR4C_ENGINE_ANSWERS(TR4C_ENGINE_ANSWER)
#undef TR4C_ENGINE_ANSWER
#undef TR4C_UNPARENTHESIZE
#undef TR4C_ENGINE_ANSWERS

void tr4cManagerProtocolTcp::answerAccepted(const QByteArray&) {}
void tr4cManagerProtocolTcp::answerError(const QByteArray&) {}
void tr4cManagerProtocolTcp::rawFinished(tr40Telegram::Command, const QByteArray&) {}

// ---------------------------------------------------------------------------
// Requests

void tr4cManagerProtocolTcp::sendRequest(const tr40Telegram& rTelegram, const QString& rText)
{
    trace("request", rText);
    wnipTelegramTcp_Control envelope;
    envelope.setPackage(rTelegram.serialize());
    slotWriteSocket(tr40Telegram::Command(rTelegram.command()), envelope.serialize());
}

// The 39 request operations, one row each: operation and arguments,
// telegram class and its command, what the arguments set (t is the
// telegram), the trace text, and what fills the text after the command.
// The values traced are read back from the telegram, as they were stored.
#define TR4C_ENGINE_REQUESTS(X)                                                                                      \
    /* Read requests. */                                                                                             \
    X(requestGetDeviceStatus, (), tr40Telegram_GetDeviceStatus, 46, (),                                              \
      "command[%1] (device status / get)", ())                                                                       \
    X(requestGetGenlockConfiguration, (), tr40Telegram_GetGenlockConfiguration, 167, (),                             \
      "command[%1] (genlock configuration / get)", ())                                                               \
    X(requestGetGenlockStatus, (), tr40Telegram_GetGenlockStatus, 41, (),                                            \
      "command[%1] (genlock status / get)", ())                                                                      \
    X(requestGetTemperatureAndFanStatus, (), tr40Telegram_GetTemperatureAndFanStatus, 43, (),                        \
      "command[%1] (temperature and fan status / get)", ())                                                          \
    X(requestGetTrackSelect, (), tr40Telegram_GetTrackSelect, 173, (),                                               \
      "command[%1] (track select / get)", ())                                                                        \
    X(requestGetGpoConfiguration, (int iGpo), tr40Telegram_GetGpoConfiguration, 172, (t.setParameter0(iGpo);),       \
      "command[%1] gpo[%2] (gpo configuration / get)", (, t.parameter0()))                                           \
    X(requestGetInputConfiguration, (int iInput), tr40Telegram_GetInputConfiguration, 154,                           \
      (t.setParameter0(iInput);),                                                                                    \
      "command[%1] input[%2] (input configuration / get)", (, t.parameter0()))                                       \
    X(requestGetInputsStatus, (int iInput), tr40Telegram_GetInputsStatus, 37, (t.setParameter0(iInput);),            \
      "command[%1] input[%2] (inputs status / get)", (, t.parameter0()))                                             \
    X(requestGetOutputsConfiguration, (int iOutput), tr40Telegram_GetOutputsConfiguration, 155,                      \
      (t.setParameter0(iOutput);),                                                                                   \
      "command[%1] output[%2] (outputs configuration / get)", (, t.parameter0()))                                    \
    X(requestGetAnimationStatus, (int iInput, int iFrame), tr40Telegram_GetAnimationStatus, 175,                     \
      (t.setParameter0(iInput); t.setParameter1(iFrame);),                                                           \
      "command[%1] input[%2] frame[%3] (animation status / get)", (, t.parameter0(), t.parameter1()))                \
    X(requestGetTrackRectangle, (int iInput, int iFrame), tr40Telegram_GetTrackRectangle, 161,                       \
      (t.setParameter0(iInput); t.setParameter1(iFrame);),                                                           \
      "command[%1] input[%2] frame[%3] (track rectangle / get)", (, t.parameter0(), t.parameter1()))                 \
    X(requestGetTrackSpeed, (int iInput, int iFrame), tr40Telegram_GetTrackSpeed, 162,                               \
      (t.setParameter0(iInput); t.setParameter1(iFrame);),                                                           \
      "command[%1] input[%2] frame[%3] (track speed / get)", (, t.parameter0(), t.parameter1()))                     \
    X(requestGetMultiviewerMode, (int iMultiviewer), tr40Telegram_GetMultiviewerMode, 164,                           \
      (t.setParameter0(iMultiviewer); t.setParameter1(tr40Telegram::MultiviewerCommand_Mode);),                      \
      "command[%1] multiviewer[%2] mvcommand[%3] (multiviewer mode / get)", (, t.parameter0(), t.parameter1()))      \
    X(requestGetMultiviewerOutputAssignment, (int iMultiviewer), tr40Telegram_GetMultiviewerMode, 164,               \
      (t.setParameter0(iMultiviewer); t.setParameter1(tr40Telegram::MultiviewerCommand_OutputAssignment);),          \
      "command[%1] multiviewer[%2] mvcommand[%3] (multiviewer mode / get)", (, t.parameter0(), t.parameter1()))      \
    X(requestGetMultiviewerSdiOutput, (int iMultiviewer), tr40Telegram_GetMultiviewerMode, 164,                      \
      (t.setParameter0(iMultiviewer); t.setParameter1(tr40Telegram::MultiviewerCommand_SdiOutputEnabled);),          \
      "command[%1] multiviewer[%2] mvcommand[%3] (multiviewer mode / get)", (, t.parameter0(), t.parameter1()))      \
    /* Size, quality and chunk are the telegram's defaults. */                                                       \
    X(requestDumpInput, (int iInput), tr40Telegram_DumpInput, 42, (t.setParameter0(iInput);),                        \
      "command[%1] input[%2] size[%3x%4] quality[%5] chunk[%6] (dump input / get)",                                  \
      (, t.parameter0(), t.size().width(), t.size().height(), t.parameter(5), t.parameter(6)))                       \
    /* The discover parameter is traced in hexadecimal. */                                                           \
    X(requestDiscoverMacAddress, (), tr40Telegram_Discover, 28,                                                      \
      (t.setParameter0(tr40Telegram::DiscoverParameter_MacAddress);),                                                \
      "command[%1] parameter[%2] (discover / mac address)", (, hex(t.parameter0())))                                 \
    X(requestDiscoverIpPortMask, (), tr40Telegram_Discover, 28,                                                      \
      (t.setParameter0(tr40Telegram::DiscoverParameter_IpPortMask);),                                                \
      "command[%1] parameter[%2] (discover / ip port mask)", (, hex(t.parameter0())))                                \
    X(requestDiscoverName, (), tr40Telegram_Discover, 28, (t.setParameter0(tr40Telegram::DiscoverParameter_Name);),  \
      "command[%1] parameter[%2] (discover / name)", (, hex(t.parameter0())))                                        \
    X(requestDiscoverDefaultName, (), tr40Telegram_Discover, 28,                                                     \
      (t.setParameter0(tr40Telegram::DiscoverParameter_DefaultName);),                                               \
      "command[%1] parameter[%2] (discover / default name)", (, hex(t.parameter0())))                                \
    X(requestDiscoverVersion, (), tr40Telegram_Discover, 28,                                                         \
      (t.setParameter0(tr40Telegram::DiscoverParameter_Version);),                                                   \
      "command[%1] parameter[%2] (discover / version)", (, hex(t.parameter0())))                                     \
    /* iIndex 0..14 asks for preset name iIndex + 1. */                                                              \
    X(requestDiscoverPresetName, (int iIndex), tr40Telegram_Discover, 28,                                            \
      (t.setParameter0(tr40Telegram::DiscoverParameter_PresetName1 + iIndex);),                                      \
      "command[%1] parameter[%2] (discover / preset name)", (, hex(t.parameter0())))                                 \
    X(requestDiscoverVideoFormat, (), tr40Telegram_Discover, 28,                                                     \
      (t.setParameter0(tr40Telegram::DiscoverParameter_VideoFormat);),                                               \
      "command[%1] parameter[%2] (discover / video format)", (, hex(t.parameter0())))                                \
    /* Setting requests; the device answers accepted or error. The values go out */                                  \
    /* as given, cut to their width on the wire: the callers keep them in range. */                                  \
    X(requestSetInputConfiguration, (int iInput, int iType), tr40Telegram_SetInputConfiguration, 26,                 \
      (t.setParameter0(iInput); t.setParameter1(iType);),                                                            \
      "command[%1] input[%2] type[%3] (input configuration / set)", (, t.parameter0(), t.parameter1()))              \
    X(requestSetOutputsConfiguration, (int iOutput, int iType), tr40Telegram_SetOutputsConfiguration, 27,            \
      (t.setParameter0(iOutput); t.setType(iType);),                                                                 \
      "command[%1] output[%2] type[%3] (outputs configuration / set)", (, t.parameter0(), t.parameter1()))           \
    /* The mapping level is the type of the pseudo-output 16. */                                                     \
    X(requestSetMappingLevel, (int iLevel), tr40Telegram_SetOutputsConfiguration, 27,                                \
      (t.setParameter0(tr40Telegram::OutputIndex_MappingLevel); t.setType(iLevel);),                                 \
      "command[%1] output[%2] type[%3] (outputs configuration / set)", (, t.parameter0(), t.parameter1()))           \
    /* The whole text as given, also where the telegram carries less. */                                             \
    X(requestSetString, (int iType, const QString& rText), tr40Telegram_SetString, 29,                               \
      (t.setType(iType); t.setText(rText);),                                                                         \
      "command[%1] type[%2] string[%3] (string / set)", (, t.type(), t.text()))                                      \
    X(requestSetTrackRectangle, (int iInput, int iFrame, const QRect& rStart, const QRect& rEnd),                    \
      tr40Telegram_SetTrackRectangle, 33,                                                                            \
      (t.setParameter0(iInput); t.setParameter1(iFrame);                                                             \
       t.setStartLeft(rStart.left()); t.setStartRight(rStart.right());                                               \
       t.setStartTop(rStart.top()); t.setStartBottom(rStart.bottom());                                               \
       t.setEndLeft(rEnd.left()); t.setEndRight(rEnd.right());                                                       \
       t.setEndTop(rEnd.top()); t.setEndBottom(rEnd.bottom());),                                                     \
      "command[%1] input[%2] frame[%3] srect[L: %4, R: %5, T: %6, B: %7] "                                           \
      "erect[L: %8, R: %9, T: %10, B: %11] (track rectangle / set)",                                                 \
      (, t.parameter0(), t.parameter1(), t.startLeft(), t.startRight(), t.startTop(), t.startBottom(),               \
       t.endLeft(), t.endRight(), t.endTop(), t.endBottom()))                                                        \
    X(requestSetTrackSpeed, (int iInput, int iFrame, int iMode, int iSpeed1, int iSpeed2, int iTriggers),            \
      tr40Telegram_SetTrackSpeed, 34,                                                                                \
      (t.setParameter0(iInput); t.setParameter1(iFrame); t.setParameter2(iMode);                                     \
       t.setSpeed1(iSpeed1); t.setSpeed2(iSpeed2); t.setTriggers(iTriggers);),                                       \
      "command[%1] input[%2] frame[%3] mode[%4] speed[%5,%6] triggers[%7] (track speed / set)",                      \
      (, t.parameter0(), t.parameter1(), t.parameter2(), pair(t, 3), pair(t, 5), t.parameter(7)))                    \
    X(requestSetTrackReset, (int iInput, int iFrame, int iType), tr40Telegram_SetTrackReset, 35,                     \
      (t.setParameter0(iInput); t.setParameter1(iFrame); t.setType(iType);),                                         \
      "command[%1] input[%2] frame[%3] type[%4] (track reset / set)", (, t.parameter0(), t.parameter1(), t.type()))  \
    X(requestSetMultiviewerMode, (int iMultiviewer, int iMode), tr40Telegram_SetMultiviewerMode, 36,                 \
      (t.setMultiviewer(iMultiviewer); t.setMvCommand(tr40Telegram::MultiviewerCommand_Mode); t.setMode(iMode);),    \
      "command[%1] multiviewer[%2] mvcommand[%3] mode[%4] (multiviewer mode / set)",                                 \
      (, t.parameter0(), t.parameter1(), t.parameter2()))                                                            \
    X(requestSetMultiviewerOutputAssignment, (int iMultiviewer, int iAssignment), tr40Telegram_SetMultiviewerMode,   \
      36,                                                                                                            \
      (t.setMultiviewer(iMultiviewer); t.setMvCommand(tr40Telegram::MultiviewerCommand_OutputAssignment);            \
       t.setAssignment(iAssignment);),                                                                               \
      "command[%1] multiviewer[%2] mvcommand[%3] mode[%4] (multiviewer mode / set)",                                 \
      (, t.parameter0(), t.parameter1(), t.parameter2()))                                                            \
    X(requestSetMultiviewerSdiOutput, (int iMultiviewer, int iSdiOutput), tr40Telegram_SetMultiviewerMode, 36,       \
      (t.setMultiviewer(iMultiviewer); t.setMvCommand(tr40Telegram::MultiviewerCommand_SdiOutputEnabled);            \
       t.setSdiOutput(iSdiOutput);),                                                                                 \
      "command[%1] multiviewer[%2] mvcommand[%3] mode[%4] (multiviewer mode / set)",                                 \
      (, t.parameter0(), t.parameter1(), t.parameter2()))                                                            \
    X(requestSetGenlockConfiguration, (int iMode, int iTermination), tr40Telegram_SetGenlockConfiguration, 39,       \
      (t.setParameter0(iMode); t.setParameter1(iTermination);),                                                      \
      "command[%1] mode[%2] termination[%3] (genlock configuration / set)", (, t.parameter0(), t.parameter1()))      \
    X(requestSetGpoConfiguration, (int iGpo, int iTriggers), tr40Telegram_SetGpoConfiguration, 44,                   \
      (t.setParameter0(iGpo); t.setParameter1(iTriggers);),                                                          \
      "command[%1] gpo[%2] triggers[%3] (gpo configuration / set)", (, t.parameter0(), t.parameter1()))              \
    X(requestSetTrackSelect, (int iInput, int iFrame, int iType), tr40Telegram_SetTrackSelect, 45,                   \
      (t.setParameter0(iInput); t.setParameter1(iFrame); t.setType(iType);),                                         \
      "command[%1] input[%2] frame[%3] type[%4] (track select / set)", (, t.parameter0(), t.parameter1(), t.type())) \
    X(requestSetAnimationStatus, (int iInput, int iFrame, int iStatus), tr40Telegram_SetAnimationStatus, 47,         \
      (t.setParameter0(iInput); t.setParameter1(iFrame); t.setParameter2(iStatus);),                                 \
      "command[%1] input[%2] frame[%3] status [%4] (animation status / set)",                                        \
      (, t.parameter0(), t.parameter1(), t.parameter2()))                                                            \
    /* The preset parameter (load or save) is the telegram's own. */                                                 \
    X(requestPresetLoad, (int iSlot), tr40Telegram_Preset_Load, 25, (t.setParameter1(iSlot);),                       \
      "command[%1] slot[%2] (preset / load)", (, t.slot()))                                                          \
    X(requestPresetSave, (int iSlot), tr40Telegram_Preset_Save, 25, (t.setParameter1(iSlot);),                       \
      "command[%1] slot[%2] (preset / save)", (, t.slot()))

#define TR4C_UNPARENTHESIZE(...) __VA_ARGS__
// Every row's operation: build the telegram, trace it, send it.
#define TR4C_ENGINE_REQUEST(Operation, Arguments, Telegram, Command, Set, Text, Traced)                              \
    void tr4cManagerProtocolTcp::Operation Arguments                                                                 \
    {                                                                                                                \
        Telegram t;                                                                                                  \
        Q_ASSERT(t.command() == Command);                                                                            \
        TR4C_UNPARENTHESIZE Set                                                                                      \
        sendRequest(t, traceText(QStringLiteral(Text), t.command() TR4C_UNPARENTHESIZE Traced));                   \
    }
TR4C_ENGINE_REQUESTS(TR4C_ENGINE_REQUEST)
#undef TR4C_ENGINE_REQUEST
#undef TR4C_UNPARENTHESIZE
#undef TR4C_ENGINE_REQUESTS

} // namespace Vek
