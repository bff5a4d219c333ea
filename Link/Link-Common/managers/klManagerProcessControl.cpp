#include "Link/Link-Common/managers/klManagerProcessControl.h"

#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace Vek {

const QString klManagerProcessControl::ServerName = QStringLiteral("WnLink");

namespace {

// How long a server found under our name gets to answer before its name is
// taken as left behind by a crash.
constexpr int ProbeTimeout = 300;
// Set on a program's socket while a "show" waits for the connection.
const char* const PendingShow = "pendingShow";

} // namespace

klManagerProcessControl::klManagerProcessControl(QObject* pParent)
    : QObject(pParent)
    , m_programFolder(QCoreApplication::applicationDirPath())
{
    createServer();
}

klManagerProcessControl::~klManagerProcessControl() = default;

void klManagerProcessControl::createServer()
{
    m_server = new QLocalServer(this);
    tcPointerChecker::checkPointer(this, m_server);
    connect(m_server, &QLocalServer::newConnection, this, &klManagerProcessControl::slotProcessConnected);
    if (m_server->listen(ServerName))
        return;
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // A crash leaves the name behind. Only a name nobody answers on is
        // removed: a live server keeps it.
        QLocalSocket probe;
        probe.connectToServer(ServerName);
        const bool live = probe.waitForConnected(ProbeTimeout);
        probe.abort();
        if (!live) {
            QLocalServer::removeServer(ServerName);
            if (m_server->listen(ServerName))
                return;
        }
    }
    TC_WARNING() << "The local server" << ServerName << "does not listen:" << m_server->errorString();
}

void klManagerProcessControl::slotProcessConnected()
{
    while (QLocalSocket* connection = m_server->nextPendingConnection()) {
        if (connection->state() == QLocalSocket::UnconnectedState) {
            connection->deleteLater();
            continue;
        }
        // Each program that ever started would leave its socket behind.
        connect(connection, &QLocalSocket::disconnected, this, [this, connection] {
            m_connections.removeAll(connection);
            connection->deleteLater();
        });
        m_connections.append(connection);
    }
}

void klManagerProcessControl::invokeControlProcess(const QString& rType, const QHostAddress& rAddress)
{
    const Item item{rType, rAddress};
    if (m_processes.contains(item)) {
        // The running program's own item: its type may differ from the one
        // asked for at the same address.
        show(itemOf(m_processes.value(item)));
        return;
    }
    klInterfaceDevice* plugin = klTrackerDevice::instance()->device(rType);
    if (!plugin) {
        abandon(rAddress, QStringLiteral("no plug-in serves the type %1").arg(rType));
        return;
    }
    const QString name = plugin->controlProcessName(rType);
    if (name.isEmpty()) {
        abandon(rAddress, QStringLiteral("the plug-in names no program for the type %1").arg(rType));
        return;
    }

    auto* process = new QProcess(this);
    tcPointerChecker::checkPointer(this, process);
    auto* socket = new QLocalSocket(this);
    tcPointerChecker::checkPointer(this, socket);
    process->setProgram(m_programFolder + QLatin1Char('/') + name);
    process->setArguments({QStringLiteral("--address=%1").arg(rAddress.toString())});
    connect(process, &QProcess::started, this, &klManagerProcessControl::slotProcessStarted);
    connect(process, &QProcess::errorOccurred, this, &klManagerProcessControl::slotProcessError);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &klManagerProcessControl::slotProcessFinished);
    m_processes.insert(item, process);
    m_sockets.insert(item, socket);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QIODevice::ReadWrite);
}

void klManagerProcessControl::abandon(const QHostAddress& rAddress, const QString& rReason)
{
    TC_WARNING() << "No configuration program for" << rAddress.toString() << ":" << rReason;
    clearActive(rAddress);
    emit signalProcessFinished();
}

klManagerProcessControl::Item klManagerProcessControl::itemOf(const QProcess* pProcess) const
{
    for (auto it = m_processes.cbegin(); it != m_processes.cend(); ++it) {
        if (it.value() == pProcess)
            return it.key();
    }
    return Item();
}

void klManagerProcessControl::slotProcessStarted()
{
    const Item item = itemOf(qobject_cast<QProcess*>(sender()));
    QLocalSocket* socket = m_sockets.value(item, nullptr);
    if (!socket)
        return;
    // A "show" asked for before the connection stood goes out once it does.
    connect(socket, &QLocalSocket::connected, this, [socket]() {
        if (socket->property(PendingShow).toBool()) {
            socket->setProperty(PendingShow, false);
            socket->write("show");
        }
    });
    connectProgram(item, socket);
}

void klManagerProcessControl::connectProgram(const Item& rItem, QLocalSocket* pSocket)
{
    klInterfaceDevice* plugin = klTrackerDevice::instance()->device(rItem.type);
    if (plugin)
        pSocket->connectToServer(
                QStringLiteral("%1_%2").arg(plugin->controlProcessName(rItem.type), rItem.address.toString()),
                QIODevice::ReadWrite);
}

void klManagerProcessControl::show(const Item& rItem)
{
    QLocalSocket* socket = m_sockets.value(rItem, nullptr);
    if (!socket)
        return;
    if (socket->state() == QLocalSocket::ConnectedState) {
        socket->write("show");
        return;
    }
    // The program may not have been listening yet when it started: try
    // again rather than lose the request.
    socket->setProperty(PendingShow, true);
    if (socket->state() == QLocalSocket::UnconnectedState)
        connectProgram(rItem, socket);
}

void klManagerProcessControl::slotProcessError(QProcess::ProcessError eError)
{
    // Only a failed start ends without finished(); other errors are followed
    // by it or leave the program running.
    auto* process = qobject_cast<QProcess*>(sender());
    if (eError != QProcess::FailedToStart || !process)
        return;
    const Item item = itemOf(process);
    const QString program = process->program();
    TC_WARNING() << "The configuration program" << program << "does not start:" << process->errorString();
    const QFileInfo file(program);
    QString reason;
    if (!file.exists())
        reason = tr("The program file does not exist.");
    else if (file.isDir() || !file.isExecutable())
        reason = tr("The program file is not executable.");
    else
        reason = process->errorString();
    // The buttons come back before the user reads why.
    release(item);
    emit signalProcessFailed(QDir::toNativeSeparators(program), reason);
}

void klManagerProcessControl::slotProcessFinished(int, QProcess::ExitStatus)
{
    if (auto* process = qobject_cast<QProcess*>(sender())) {
        release(itemOf(process));
        return;
    }
    emit signalProcessFinished();
}

void klManagerProcessControl::release(const Item& rItem)
{
    clearActive(rItem.address);
    // Deferred: the process is still delivering its signal.
    if (QProcess* process = m_processes.take(rItem))
        process->deleteLater();
    if (QLocalSocket* socket = m_sockets.take(rItem))
        socket->deleteLater();
    emit signalProcessFinished();
}

bool klManagerProcessControl::isActive(const QHostAddress& rAddress) const
{
    return m_active.contains(rAddress);
}

bool klManagerProcessControl::hasProgram(const QHostAddress& rAddress) const
{
    return m_processes.contains(Item{QString(), rAddress});
}

void klManagerProcessControl::setActive(const QHostAddress& rAddress)
{
    m_active.append(rAddress);
    emit signalActiveChanged();
}

void klManagerProcessControl::clearActive(const QHostAddress& rAddress)
{
    if (m_active.removeAll(rAddress) > 0)
        emit signalActiveChanged();
}

QString klManagerProcessControl::programFolder() const
{
    return m_programFolder;
}

void klManagerProcessControl::setProgramFolder(const QString& rFolder)
{
    m_programFolder = rFolder;
}

bool klManagerProcessControl::isListening() const
{
    return m_server->isListening();
}

int klManagerProcessControl::processCount() const
{
    return m_processes.size();
}

int klManagerProcessControl::socketCount() const
{
    return m_sockets.size();
}

int klManagerProcessControl::connectionCount() const
{
    return m_connections.size();
}

} // namespace Vek
