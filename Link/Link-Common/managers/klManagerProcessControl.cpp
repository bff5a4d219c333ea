#include "Link/Link-Common/managers/klManagerProcessControl.h"

#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>

#include <sys/syscall.h>
#include <unistd.h>

namespace Vek {

const QString klManagerProcessControl::ServerName = QStringLiteral("WnLink");

namespace {

// How long a server found under our name gets to answer before its name is
// taken as left behind by a crash.
constexpr int ProbeTimeout = 300;
// Set on a program's socket while a "show" waits for the connection.
const char* const PendingShow = "pendingShow";
// How often a program without a process handle is looked for.
constexpr int EndPollInterval = 250;

} // namespace

klManagerProcessControl::klManagerProcessControl(QObject* pParent)
    : QObject(pParent)
    , m_programFolder(QCoreApplication::applicationDirPath())
{
    createServer();
}

// The programs go on running: only their watches and sockets go.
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
        show(m_processes.find(item).key());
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

    // Never run: it only starts the program, which it does not own, so
    // that neither its end nor ours ends the program.
    QProcess launcher;
    launcher.setProgram(m_programFolder + QLatin1Char('/') + name);
    launcher.setArguments({QStringLiteral("--address=%1").arg(rAddress.toString())});
    qint64 id = 0;
    if (!launcher.startDetached(&id) || id <= 0) {
        failed(item, launcher.program(), launcher.errorString());
        return;
    }
    auto* socket = new QLocalSocket(this);
    tcPointerChecker::checkPointer(this, socket);
    m_sockets.insert(item, socket);
    m_processes.insert(item, Program{id, watch(item, id)});
    // A "show" asked for before the connection stood goes out once it does.
    connect(socket, &QLocalSocket::connected, this, [socket]() {
        if (socket->property(PendingShow).toBool()) {
            socket->setProperty(PendingShow, false);
            socket->write("show");
        }
    });
    connectProgram(item, socket);
}

QObject* klManagerProcessControl::watch(const Item& rItem, qint64 iProcessId)
{
    const auto ended = [this, rItem, iProcessId] {
        // Only the program it was made for: the address may have a newer one.
        const auto it = m_processes.constFind(rItem);
        if (it != m_processes.constEnd() && it->id == iProcessId)
            release(rItem);
    };
#ifdef SYS_pidfd_open
    // Readable once the process has ended, whoever reaps it.
    const int handle = int(::syscall(SYS_pidfd_open, pid_t(iProcessId), 0));
    if (handle >= 0) {
        auto* notifier = new QSocketNotifier(handle, QSocketNotifier::Read, this);
        connect(notifier, &QObject::destroyed, [handle] { ::close(handle); });
        connect(notifier, &QSocketNotifier::activated, this, [notifier, ended] {
            notifier->setEnabled(false);
            ended();
        });
        return notifier;
    }
#endif
    // Where no process handle is offered: the id is looked at now and then.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [timer, iProcessId, ended] {
        if (::kill(pid_t(iProcessId), 0) == 0 || errno != ESRCH)
            return;
        timer->stop();
        ended();
    });
    timer->start(EndPollInterval);
    return timer;
}

void klManagerProcessControl::failed(const Item& rItem, const QString& rProgram, const QString& rError)
{
    TC_WARNING() << "The configuration program" << rProgram << "does not start:" << rError;
    const QFileInfo file(rProgram);
    QString reason;
    if (!file.exists())
        reason = tr("The program file does not exist.");
    else if (file.isDir() || !file.isExecutable())
        reason = tr("The program file is not executable.");
    else
        reason = rError;
    // After the caller's own steps, as a program that ends does.
    QMetaObject::invokeMethod(this, [this, rItem, rProgram, reason] {
        // The buttons come back before the user reads why.
        clearActive(rItem.address);
        emit signalProcessFinished();
        emit signalProcessFailed(QDir::toNativeSeparators(rProgram), reason);
    }, Qt::QueuedConnection);
}

void klManagerProcessControl::abandon(const QHostAddress& rAddress, const QString& rReason)
{
    TC_WARNING() << "No configuration program for" << rAddress.toString() << ":" << rReason;
    clearActive(rAddress);
    emit signalProcessFinished();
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

void klManagerProcessControl::release(const Item& rItem)
{
    clearActive(rItem.address);
    // Deferred: the watch is still delivering its signal.
    const Program program = m_processes.take(rItem);
    if (program.watch)
        program.watch->deleteLater();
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

namespace {

// The target of a link of the process table, empty when it cannot be read.
QByteArray linkTarget(const QByteArray& rPath)
{
    char target[256];
    const ssize_t size = ::readlink(rPath.constData(), target, sizeof(target));
    return size > 0 ? QByteArray(target, int(size)) : QByteArray();
}

// The address a configuration program's arguments name, null when none.
QHostAddress addressArgument(const QList<QByteArray>& rArguments)
{
    for (int index = 1; index < rArguments.size(); ++index) {
        const QByteArray& argument = rArguments.at(index);
        if (argument.startsWith("--address="))
            return QHostAddress(QString::fromLocal8Bit(argument.mid(10)));
        if (argument == "--address" && index + 1 < rArguments.size())
            return QHostAddress(QString::fromLocal8Bit(rArguments.at(index + 1)));
    }
    return QHostAddress();
}

} // namespace

qint64 klManagerProcessControl::findRunningProgram(const QString& rType, const QHostAddress& rAddress) const
{
    if (rAddress.isNull())
        return 0;
    const qint64 self = QCoreApplication::applicationPid();
    // A program on another network namespace talks to another device of
    // the same address.
    const QByteArray network = linkTarget("/proc/self/ns/net");
    if (network.isEmpty())
        return 0;
    const uint user = ::geteuid();
    QString name;
    bool named = false;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        processes.next();
        bool number = false;
        const qint64 id = processes.fileName().toLongLong(&number);
        if (!number || id <= 0 || id == self || processes.fileInfo().ownerId() != user)
            continue;
        const QByteArray folder = QFile::encodeName(processes.filePath());
        if (linkTarget(folder + "/ns/net") != network)
            continue;
        QFile file(QFile::decodeName(folder + "/cmdline"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The program's name and its few arguments: a longer line is no
        // configuration program.
        const QList<QByteArray> arguments = file.read(4096).split('\0');
        if (addressArgument(arguments) != rAddress)
            continue;
        // Asked only for a candidate: the plug-in names the program.
        if (!named) {
            klInterfaceDevice* plugin = klTrackerDevice::instance()->device(rType);
            name = plugin ? plugin->controlProcessName(rType) : QString();
            named = true;
        }
        if (!name.isEmpty() && QFileInfo(QFile::decodeName(arguments.first())).fileName() == name)
            return id;
    }
    return 0;
}

bool klManagerProcessControl::followRunningProgram(const QString& rType, const QHostAddress& rAddress)
{
    const Item item{rType, rAddress};
    if (m_processes.contains(item))
        return true;
    const qint64 id = findRunningProgram(rType, rAddress);
    if (id <= 0)
        return false;
    QObject* ended = watch(item, id);
    if (!ended)
        return false;
    TC_DEBUG("device") << "The configuration program" << id << "runs for" << rAddress.toString()
                       << ": followed until it ends";
    m_processes.insert(item, Program{id, ended});
    // It may serve "show" as one we started does.
    auto* socket = new QLocalSocket(this);
    tcPointerChecker::checkPointer(this, socket);
    m_sockets.insert(item, socket);
    setActive(rAddress);
    return true;
}

QList<qint64> klManagerProcessControl::processIds() const
{
    QList<qint64> ids;
    for (const Program& program : m_processes)
        ids.append(program.id);
    return ids;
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
