/*
 * Answers device calls inside the test process from plain members that tests set and read
 * directly, and logs the calls as lines of text. One instance serves the whole process, so its
 * log, states and counters carry over from one test to the next until reset() clears them.
 * createConnection() and connectDevice() only log: the stored state changes through connectionUp()
 * and connectionDown(), which a test calls itself.
 */
#include "tests/Link/support/klTestFakePlugin.h"

#include "Link/Link-Common/managers/klTrackerDevice.h"

#include <QColor>
#include <QCoreApplication>

namespace Vek {

const QString klTestFakePlugin::Type = QStringLiteral("efbe:55aa");

klTestFakePlugin* klTestFakePlugin::instance()
{
    // reset() comes before the registration, so the registry is handed a plug-in whose picture and
    // captions are already filled.
    static klTestFakePlugin* s_plugin = [] {
        auto* plugin = new klTestFakePlugin;
        plugin->reset();
        klTrackerDevice::instance()->registerDevice(plugin);
        return plugin;
    }();
    return s_plugin;
}

void klTestFakePlugin::reset()
{
    m_calls.clear();
    m_states.clear();
    m_stateQueries = 0;
    m_pixmapQueries = 0;
    m_createResult = true;
    m_programName.clear();
    // A QPixmap needs the GUI application object, so the first instance() call has to come after
    // it.
    m_pixmap = QPixmap(500, 300);
    m_pixmap.fill(QColor(40, 120, 200));
    retranslate();
}

void klTestFakePlugin::retranslate()
{
    m_versionLabels.clear();
    for (const char* caption : {"ARM:", "FPGA:", "NIOS:", "Hardware:"})
        m_versionLabels.append(QCoreApplication::translate("Vek::klPlugin_Tarn40", caption));
}

void klTestFakePlugin::connectionUp(const QHostAddress& rAddress)
{
    // Stored before the signal, so a directly connected slot that asks connectionState() already
    // gets 3.
    m_states.insert(rAddress.toString(), 3);
    emit m_notifier.signalConnected(Type, rAddress);
}

void klTestFakePlugin::connectionDown(const QHostAddress& rAddress)
{
    m_states.remove(rAddress.toString());
    emit m_notifier.signalDisconnected(Type, rAddress);
}

QStringList klTestFakePlugin::calls(const QString& rOperation) const
{
    if (rOperation.isEmpty())
        return m_calls;
    QStringList found;
    for (const QString& call : m_calls) {
        if (call.section(QLatin1Char(' '), 0, 0) == rOperation)
            found.append(call);
    }
    return found;
}

void klTestFakePlugin::record(const QString& rOperation, const QString& rType, const QHostAddress& rAddress,
                              const QString& rMore)
{
    QString line = rOperation + QLatin1Char(' ') + rType + QLatin1Char(' ') + rAddress.toString();
    if (!rMore.isEmpty())
        line += QLatin1Char(' ') + rMore;
    m_calls.append(line);
}

// Logged without record(), as there is no address to write.
QString klTestFakePlugin::controlProcessName(const QString& rType)
{
    // No program to start unless a test names one: the call itself shows
    // that a start was asked for.
    m_calls.append(QStringLiteral("controlProcessName ") + rType);
    return m_programName;
}

int klTestFakePlugin::connectionState(const QString&, const QHostAddress& rAddress)
{
    ++m_stateQueries;
    // The type is ignored; an address without an entry, or one taken down, gives 0.
    return m_states.value(rAddress.toString(), 0);
}

bool klTestFakePlugin::createConnection(const QString& rType, const QHostAddress& rAddress)
{
    record(QStringLiteral("createConnection"), rType, rAddress);
    return m_createResult;
}

void klTestFakePlugin::connectDevice(const QString& rType, const QHostAddress& rAddress, int iPort)
{
    record(QStringLiteral("connectDevice"), rType, rAddress, QString::number(iPort));
}

void klTestFakePlugin::disconnectDevice(const QString& rType, const QHostAddress& rAddress)
{
    record(QStringLiteral("disconnectDevice"), rType, rAddress);
}

void klTestFakePlugin::releaseConnection(const QString& rType, const QHostAddress& rAddress)
{
    record(QStringLiteral("releaseConnection"), rType, rAddress);
}

void klTestFakePlugin::loadPreset(const QString& rType, const QHostAddress& rAddress, int iPreset)
{
    record(QStringLiteral("loadPreset"), rType, rAddress, QString::number(iPreset));
}

} // namespace Vek
