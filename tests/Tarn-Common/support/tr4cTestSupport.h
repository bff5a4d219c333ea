#pragma once

// Helpers shared by the Tarn-Common tests: project constants with a data
// folder of the test's choosing, and a recorder of every signal of a model.

#include "Tarn-Common/mains/tr4cProjectConstants.h"
#include "Tarn-Common/managers/tr4cTrackerProject.h"
#include "common/models/tcData.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

namespace Vek {

class tr4cTestConstants : public tr4cProjectConstants
{
public:
    QString applicationName() const override { return QStringLiteral("Tarn40"); }
    QString applicationDisplayName() const override { return QStringLiteral("Tarn-40"); }
    QString configurationScope() const override { return QStringLiteral("Tarn40Configuration"); }
    QString configurationFileName() const override { return QStringLiteral("tarn40.configuration"); }
    QString configurationDirectory() const override { return m_dataDirectory; }
    QString dataDirectory() const override { return m_dataDirectory; }
    QString dumpInputDirectory() const override { return m_dataDirectory + QStringLiteral("/DumpInput"); }
    QString settingsScope() const override { return QStringLiteral("Tarn40Settings"); }
    QString settingsFileName() const override { return QStringLiteral("tarn40.settings"); }
    QString settingsDirectory() const override { return m_dataDirectory; }
    tr4cBuilderTrackerSettings* builderSettings() override { return nullptr; }

    void setDataDirectory(const QString& path) { m_dataDirectory = path; }

private:
    QString m_dataDirectory;
};

// Registers constants whose data folder is the given path; they live for
// the rest of the process, like the real ones.
inline tr4cTestConstants* installTestConstants(const QString& dataDirectory)
{
    static tr4cTestConstants* constants = new tr4cTestConstants();
    constants->setDataDirectory(dataDirectory);
    tr4cTrackerProject::instance()->setProjectConstants(constants);
    return constants;
}

// Waits for the predicate in the event loop, woken by sockets and timers
// as they fire; QTest's waits sleep between checks, which makes long
// telegram exchanges crawl.
template <class Predicate>
bool waitInEventLoop(Predicate predicate, int iTimeout = 5000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!predicate()) {
        if (elapsed.elapsed() > iTimeout)
            return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Spies on every signal that the object's own class declares.
class tr4cSignalRecorder
{
public:
    explicit tr4cSignalRecorder(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray signature = QByteArray("2") + method.methodSignature();
            m_names.append(QString::fromLatin1(method.name()));
            m_spies.push_back(std::make_unique<QSignalSpy>(object, signature.constData()));
        }
    }

    // The names of the signals emitted since the last clear, once per
    // emission, sorted.
    QStringList fired() const
    {
        QStringList names;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (int n = 0; n < m_spies[i]->count(); ++n)
                names.append(m_names.at(int(i)));
        }
        names.sort();
        return names;
    }

    QStringList names() const { return m_names; }

    void clear()
    {
        for (const auto& spy : m_spies)
            spy->clear();
    }

private:
    QStringList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// The number of nodes below the node.
inline int countNodes(const tcData* node)
{
    int count = 0;
    for (const QString& name : node->childNames()) {
        for (const tcData* child : node->children(name))
            count += 1 + countNodes(child);
    }
    return count;
}

// "Name:count" of the node's children, in name order.
inline QStringList childCounts(const tcData* node)
{
    QStringList counts;
    for (const QString& name : node->childNames())
        counts.append(QStringLiteral("%1:%2").arg(name).arg(node->children(name).size()));
    return counts;
}

} // namespace Vek
