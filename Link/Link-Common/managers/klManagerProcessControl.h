#pragma once

#include "common/utils/tcMap.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace Vek {

// Starts the configuration program of a device, asks a running one to show
// itself, and learns when one ends. Runs the device manager's own local
// server "WnLink", to which the programs connect.
//
// The programs are started detached: they are the user's sessions and go
// on running, with their output on the same console, when the manager
// closes. Each is watched by its process id until it ends.
class klManagerProcessControl : public QObject
{
    Q_OBJECT
public:
    // The key of one started program. Ordered by the address text alone:
    // there is at most one program per device address.
    struct Item
    {
        QString type;
        QHostAddress address;
        bool operator<(const Item& rOther) const { return address.toString() < rOther.address.toString(); }
        bool operator==(const Item& rOther) const { return address.toString() == rOther.address.toString(); }
    };

    static const QString ServerName;

    explicit klManagerProcessControl(QObject* pParent = nullptr);
    ~klManagerProcessControl() override;

    // Starts the device's program, or asks the running one to show itself.
    // The caller has marked the address active; when nothing can be started
    // the address is cleared again and signalProcessFinished() emitted.
    void invokeControlProcess(const QString& rType, const QHostAddress& rAddress);

    bool isActive(const QHostAddress& rAddress) const;
    // True while a program started or followed for the address has not
    // ended.
    bool hasProgram(const QHostAddress& rAddress) const;
    // Finds a configuration program of the type's plug-in that this
    // manager did not start (one started before the manager's last restart,
    // or by hand) running for the address, by this user and on this host's
    // network, and follows it as if it had started it: the address is
    // active until the program ends. False when there is none.
    bool followRunningProgram(const QString& rType, const QHostAddress& rAddress);
    // The process id of such a program, 0 when none runs. Reads the
    // process table: a caller that asks often bounds how often.
    qint64 findRunningProgram(const QString& rType, const QHostAddress& rAddress) const;
    void setActive(const QHostAddress& rAddress);
    void clearActive(const QHostAddress& rAddress);

    // The folder the programs are started from; the program's own by default.
    QString programFolder() const;
    void setProgramFolder(const QString& rFolder);

    bool isListening() const;
    int processCount() const;
    // The process ids of the programs that have not ended.
    QList<qint64> processIds() const;
    int socketCount() const;
    int connectionCount() const;

signals:
    void signalProcessFinished();
    // An address was marked or cleared: the buttons that follow the active
    // addresses read them again.
    void signalActiveChanged();
    // A program could not be started: its path and why, for the user.
    void signalProcessFailed(const QString& rProgram, const QString& rReason);

public slots:
    void slotProcessConnected();

private:
    // One started program: its process id and what tells when it ends.
    struct Program
    {
        qint64 id = 0;
        QObject* watch = nullptr;
    };

    void createServer();
    // Watches the process until it ends; null when it cannot be watched.
    QObject* watch(const Item& rItem, qint64 iProcessId);
    // The program could not be started: the address is given back and the
    // user told why, once the caller has returned.
    void failed(const Item& rItem, const QString& rProgram, const QString& rError);
    // Connects the socket to the program's own server, named after the
    // program and the address.
    void connectProgram(const Item& rItem, QLocalSocket* pSocket);
    // Asks the program to show itself, once its connection stands.
    void show(const Item& rItem);
    // Forgets a program that ended or never started and tells the windows.
    void release(const Item& rItem);
    // An early return: the address the caller marked is given back.
    void abandon(const QHostAddress& rAddress, const QString& rReason);

    QMap<Item, Program> m_processes;
    tcMap<Item, QLocalSocket*> m_sockets;
    QLocalServer* m_server = nullptr;
    QList<QLocalSocket*> m_connections;
    QList<QHostAddress> m_active;
    QString m_programFolder;
};

} // namespace Vek
