// Loads a session file of many empty tracks, as File > Load does, one as
// the program saves it, one of the largest size a session may have and
// sessions made long by a comment (2, 4, 8 and 16 MiB): how long each load
// takes (the window stands still for as long) and how much the process's
// peak memory grows. Usage:
//   tarn40-bench-session-load [tracks]   (99000 by default)
#include "Tarn-40/mains/tr40ProjectConstants.h"
#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cLockerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/models/tr4cModelRuntime.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

using namespace Vek;

namespace {

// The process's peak resident memory so far, in kB.
long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void measure(tr4cManagerSession& rSession, const char* pWhat, const QString& rPath)
{
    const long before = peakKb();
    QElapsedTimer clock;
    clock.start();
    const bool loaded = rSession.loadFile(rPath);
    const qint64 took = clock.elapsed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("%s (%lld bytes): %s in %lld ms, peak memory +%ld kB\n", pWhat, QFile(rPath).size(),
                loaded ? "loaded" : "refused", took, peakKb() - before);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int tracks = argc > 1 ? QByteArray(argv[1]).toInt() : 99000;
    QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    qputenv(tr40ProjectConstants::DataDirectoryVariable, folder.filePath(QStringLiteral("data")).toLocal8Bit());
    tr4cTrackerProject::instance()->setProjectConstants(new tr40ProjectConstants());
    tr4cTypes::registerMetaTypes();
    tr4cUtilsApplication::registerConverters();
    tr4cBuilderTrackerData().build();
    tr4cBuilderTrackerRuntime builder;
    tr4cTrackerProject::instance()->setBuilderRuntime(&builder);
    builder.build();
    // The managers a load reaches, without a device.
    tr4cModelBackend backend;
    tr4cTrackerBackend::instance()->setModel(&backend);
    tr40ManagerProtocolTcp client;
    tr4cManagerProtocolUdp udp;
    tr4cManagerSession session(nullptr);
    tr4cManagerCommunicator communicator;
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    managers->setManagerProtocolTcp(&client);
    managers->setManagerProtocolUdp(&udp);
    managers->setManagerSession(&session);
    managers->setManagerCommunicator(&communicator);

    const QString saved = folder.filePath(QStringLiteral("saved.tarn40session"));
    if (!session.saveFile(saved))
        return 1;
    QFile file(saved);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    file.close();
    // Empty tracks as long as a track with a path, kept below the limits on
    // nodes and size that refuse a file before its items are counted;
    // written a thousand at a time, so that writing them raises no peak.
    const QByteArray track = "<Track BackgroundPath=\"'" + QByteArray("/p").repeated(60) + "'\"/>";
    const int end = bytes.lastIndexOf("</Session>");
    const QString huge = folder.filePath(QStringLiteral("huge.tarn40session"));
    QFile out(huge);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.left(end)) != end)
        return 1;
    const QByteArray thousand = track.repeated(1000);
    for (int written = 0; written < tracks; written += 1000)
        out.write(written + 1000 <= tracks ? thousand : track.repeated(tracks - written));
    out.write("\n" + bytes.mid(end));
    out.close();

    // The session as saved, with a comment up to the given size.
    const auto commented = [&](const QString& rName, qint64 iSize) {
        const QString path = folder.filePath(rName);
        QFile written(path);
        const QByteArray comment = "<!--" + QByteArray(int(qMax<qint64>(0, iSize - bytes.size() - 7)), 'c') + "-->";
        if (!written.open(QIODevice::WriteOnly) || written.write(bytes + comment) != bytes.size() + comment.size())
            return QString();
        return path;
    };
    qint64 bound = 0;
    {
        tr4cLockerRuntime locker;
        if (const tr4cModelRuntime* live = tr4cLockerRuntime::model())
            bound = tr4cManagerSession::maxFileSize(*live);
    }

    measure(session, "session as saved", saved);
    measure(session, "largest session taken", commented(QStringLiteral("bound.tarn40session"), bound));
    for (int mebibytes : {2, 4, 8, 16})
        measure(session, qPrintable(QStringLiteral("session with a comment, %1 MiB").arg(mebibytes)),
                commented(QStringLiteral("comment%1.tarn40session").arg(mebibytes), qint64(mebibytes) << 20));
    measure(session, qPrintable(QStringLiteral("%1 empty tracks").arg(tracks)), huge);
    managers->setManagerCommunicator(nullptr);
    managers->setManagerSession(nullptr);
    managers->setManagerProtocolUdp(nullptr);
    managers->setManagerProtocolTcp(nullptr);
    tr4cTrackerBackend::instance()->setModel(nullptr);
    return 0;
}
