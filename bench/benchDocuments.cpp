// Reads generated documents through every document reader of both
// programs: a session as File > Load reads it, Tarn40's settings and
// configuration, and WnLink's settings. Each reader gets its own file as
// saved, grown one way at a time to n = 10^3 .. 10^6: n attributes on its
// first item, n attributes over elements of as many as one may carry, n
// copies of its first item, a value of n characters. Prints
// whether the file was read or refused, the median time and the time per
// unit, which stays flat while the time grows linearly. Usage:
//   vek-bench-documents [--max N] [--runs R]   (1000000 and 3 by default)
#include "Link/Link-Common/mains/wlBuilderTrackerData.h"
#include "Link/Link-Common/mains/wlProjectConstants.h"
#include "Link/Link-Common/managers/klLockerSettings.h"
#include "Link/Link-Common/managers/klManagerSettings.h"
#include "Link/Link-Common/managers/klTrackerProject.h"
#include "Link/Link-Common/managers/klTrackerSettings.h"
#include "Link/Link-Common/models/klModelSettings.h"
#include "Tarn-40/mains/tr40BuilderTrackerConfiguration.h"
#include "Tarn-40/mains/tr40ProjectConstants.h"
#include "Tarn-40/managers/tr40ManagerProtocolTcp.h"
#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerData.h"
#include "Tarn-Common/mains/tr4cBuilderTrackerRuntime.h"
#include "Tarn-Common/managers/tr4cManagerCommunicator.h"
#include "Tarn-Common/managers/tr4cManagerConfiguration.h"
#include "Tarn-Common/managers/tr4cManagerProtocolUdp.h"
#include "Tarn-Common/managers/tr4cManagerSession.h"
#include "Tarn-Common/managers/tr4cManagerSettings.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "Tarn-Common/models/tr4cModelBackend.h"
#include "Tarn-Common/utils/tr4cUtilsApplication.h"
#include "common/serializers/tcSerializerDataDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Vek;

namespace {

struct Reader
{
    const char* name;
    QString scope;
    QString saved;
    std::function<bool(const QString&)> load;
};

QByteArray contents(const QString& rPath)
{
    QFile file(rPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& rPath, const QByteArray& rBytes)
{
    QFile file(rPath);
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

// The file as saved, grown one way: its first item (the first element
// inside the root) with n attributes more, n empty copies of it after it,
// its first value n characters long, or n attributes spread over elements
// of as many as one may carry.
QByteArray grown(const QByteArray& rSaved, const char* pShape, int iCount, int iPerElement)
{
    const int item = rSaved.indexOf("\n <") + 2;
    int nameEnd = item + 1;
    while (nameEnd < rSaved.size() && !QByteArray(" />\n").contains(rSaved.at(nameEnd)))
        ++nameEnd;
    const QByteArray name = rSaved.mid(item + 1, nameEnd - item - 1);
    QByteArray bytes = rSaved;
    if (qstrcmp(pShape, "attributes") == 0) {
        QByteArray attributes;
        attributes.reserve(iCount * 14);
        for (int i = 0; i < iCount; ++i)
            attributes += " A" + QByteArray::number(i) + "=\"1\"";
        return bytes.insert(nameEnd, attributes);
    }
    if (qstrcmp(pShape, "spread") == 0) {
        // As many attributes as an element may carry on each of a run of
        // elements the reader skips, n in all.
        QByteArray spread;
        spread.reserve(iCount * 14);
        for (int i = 0; i < iCount; i += iPerElement) {
            spread += "<Spread";
            for (int j = i; j < qMin(iCount, i + iPerElement); ++j)
                spread += " A" + QByteArray::number(j) + "=\"1\"";
            spread += "/>";
        }
        return bytes.insert(item, spread + "\n ");
    }
    if (qstrcmp(pShape, "items") == 0)
        return bytes.insert(item, ("<" + name + "/>").repeated(iCount) + "\n ");
    const int open = bytes.indexOf("=\"", item) + 2;
    const int close = bytes.indexOf('"', open);
    return bytes.replace(open, close - open, QByteArray(iCount, '7'));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    auto option = [&](const char* pName, int iDefault) {
        const int at = arguments.indexOf(QLatin1String(pName));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : iDefault;
    };
    const int most = option("--max", 1000000);
    const int runs = qMax(1, option("--runs", 3));

    QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    qputenv(tr40ProjectConstants::DataDirectoryVariable, folder.filePath(QStringLiteral("data")).toLocal8Bit());

    // Tarn40: its data prototypes, models and the managers a load reaches,
    // without a device.
    tr40ProjectConstants* constants = new tr40ProjectConstants();
    tr4cTrackerProject* project = tr4cTrackerProject::instance();
    project->setProjectConstants(constants);
    tr4cTypes::registerMetaTypes();
    tr4cUtilsApplication::registerConverters();
    tr4cBuilderTrackerData().build();
    tr4cBuilderTrackerRuntime runtimeBuilder;
    project->setBuilderRuntime(&runtimeBuilder);
    runtimeBuilder.build();
    tr40BuilderTrackerConfiguration configurationBuilder;
    project->setBuilderConfiguration(&configurationBuilder);
    configurationBuilder.build();
    constants->builderSettings()->build();
    tr4cModelBackend backend;
    tr4cTrackerBackend::instance()->setModel(&backend);
    tr40ManagerProtocolTcp client;
    tr4cManagerProtocolUdp udp;
    tr4cManagerSession session(nullptr);
    tr4cManagerCommunicator communicator;
    tr4cManagerSettings settings(nullptr);
    tr4cManagerConfiguration configuration(nullptr);
    tr4cTrackerManagers* managers = tr4cTrackerManagers::instance();
    managers->setManagerProtocolTcp(&client);
    managers->setManagerProtocolUdp(&udp);
    managers->setManagerSession(&session);
    managers->setManagerCommunicator(&communicator);

    // WnLink: its settings.
    wlProjectConstants linkConstants;
    klTrackerProject::instance()->setProjectConstants(&linkConstants);
    wlBuilderTrackerData().build();
    linkConstants.builderSettings()->build();
    klManagerSettings linkSettings(nullptr);

    const QString settingsScope = constants->settingsScope();
    const QString configurationScope = constants->configurationScope();
    const QString linkScope = linkConstants.settingsScope();
    std::vector<Reader> readers{
        {"session", tr4cManagerSession::Scope, folder.filePath(QStringLiteral("saved.tarn40session")),
         [&](const QString& rPath) { return session.loadFile(rPath); }},
        {"tarn40.settings", constants->settingsScope(), folder.filePath(QStringLiteral("tarn40.settings")),
         [&](const QString& rPath) { return settings.loadFile(rPath, settingsScope); }},
        {"tarn40.configuration", constants->configurationScope(), folder.filePath(QStringLiteral("tarn40.configuration")),
         [&](const QString& rPath) { return configuration.loadFile(rPath, configurationScope); }},
        {"wnlink.settings", linkConstants.settingsScope(), folder.filePath(QStringLiteral("wnlink.settings")),
         [&](const QString& rPath) { return linkSettings.loadFile(rPath, linkScope); }},
    };
    if (!session.saveFile(readers[0].saved) || !settings.storeFile(readers[1].saved, settingsScope)
        || !configuration.storeFile(readers[2].saved, configurationScope)
        || !linkSettings.storeFile(readers[3].saved, linkScope)) {
        std::fprintf(stderr, "cannot save the files to grow\n");
        return 1;
    }

    std::printf("%-21s %-10s %8s %10s %-8s %10s %12s\n", "reader", "grown by", "n", "bytes", "result", "median ms",
                "ns per unit");
    const QString path = folder.filePath(QStringLiteral("grown.xml"));
    for (const Reader& reader : readers) {
        const QByteArray saved = contents(reader.saved);
        const int perElement = tcSerializerDataDocument::maxAttributes(nullptr, reader.scope);
        for (const char* shape : {"attributes", "spread", "items", "value"}) {
            for (int count = 1000; count <= most; count *= 10) {
                const QByteArray bytes = grown(saved, shape, count, perElement);
                if (!write(path, bytes))
                    return 1;
                std::vector<qint64> times;
                bool loaded = false;
                for (int run = 0; run < runs; ++run) {
                    QElapsedTimer clock;
                    clock.start();
                    loaded = reader.load(path);
                    times.push_back(clock.nsecsElapsed());
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                }
                std::sort(times.begin(), times.end());
                const qint64 median = times[times.size() / 2];
                std::printf("%-21s %-10s %8d %10d %-8s %10.1f %12.1f\n", reader.name, shape, count, int(bytes.size()),
                            loaded ? "read" : "refused", median / 1e6, double(median) / count);
                std::fflush(stdout);
            }
        }
    }

    managers->setManagerCommunicator(nullptr);
    managers->setManagerSession(nullptr);
    managers->setManagerProtocolUdp(nullptr);
    managers->setManagerProtocolTcp(nullptr);
    tr4cTrackerBackend::instance()->setModel(nullptr);
    klTrackerProject::instance()->setProjectConstants(nullptr);
    return 0;
}
