// Plays the configuration program for the process-control tests: records
// its arguments, connects to the device manager's server, serves
// "<own name>_<address>", notes every "show" it is sent, and exits when sent
// "quit" or after its time bound.
//
// Records go to the file named by VEK_STUB_RECORD, one line each:
// "args <arguments separated by |>", "manager", "show", and "bye" as it
// ends by itself, when it also says goodbye on standard output.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

namespace {

void record(const QByteArray& rLine)
{
    QFile file(QString::fromLocal8Bit(qgetenv("VEK_STUB_RECORD")));
    if (file.open(QIODevice::Append))
        file.write(rLine + '\n');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    record("args " + arguments.join(QLatin1Char('|')).toUtf8());

    QString address;
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("--address=")))
            address = argument.mid(10);
    }

    // A bound, so that no stub outlives a failed test.
    bool ok = false;
    const int lifetime = qEnvironmentVariableIntValue("VEK_STUB_LIFETIME", &ok);
    QTimer::singleShot(ok ? lifetime : 20000, &application, &QCoreApplication::quit);

    QLocalServer server;
    const QString name = QStringLiteral("%1_%2").arg(QFileInfo(application.applicationFilePath()).fileName(), address);
    QLocalServer::removeServer(name);
    if (!server.listen(name))
        record("no-server " + server.errorString().toUtf8());
    QObject::connect(&server, &QLocalServer::newConnection, [&server, &application] {
        while (QLocalSocket* peer = server.nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::readyRead, [peer, &application] {
                QByteArray data = peer->readAll();
                // "show" carries no terminator: count each occurrence.
                for (int at = data.indexOf("show"); at >= 0; at = data.indexOf("show", at + 4))
                    record("show");
                if (data.contains("quit"))
                    application.quit();
            });
        }
    });
    // Up once it listens: the manager's connection (what the tests wait
    // for) comes after, so that a "show" sent then finds the server.
    QTcpSocket device;
    if (qEnvironmentVariableIsSet("VEK_STUB_HOLD_DEVICE")) {
        QObject::connect(&device, &QTcpSocket::connected, [] { record("device"); });
        device.connectToHost(address, 5002);
    }
    QLocalSocket manager;
    QObject::connect(&manager, &QLocalSocket::connected, [] { record("manager"); });
    manager.connectToServer(QStringLiteral("WnLink"));
    const int code = application.exec();
    std::printf("Tarn40 stand-in %s: bye\n", qPrintable(address));
    std::fflush(stdout);
    record("bye");
    return code;
}
