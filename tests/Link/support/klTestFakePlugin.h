#pragma once

#include "Link/Link-Common/interfaces/klInterfaceDevice.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QStringList>

namespace Vek {

// The notifier of the fake plug-in: tests emit its signals as the plug-in's
// connections would.
class klTestFakeNotifier : public QObject
{
    Q_OBJECT
signals:
    void signalConnected(const QString& rDeviceType, const QHostAddress& rAddress);
    void signalDisconnected(const QString& rDeviceType, const QHostAddress& rAddress);
};

// An in-process plug-in for the simulator's device type that records every
// device call as one line ("connectDevice efbe:55aa 127.0.0.2 5002").
class klTestFakePlugin : public QObject, public klInterfaceDevice
{
    Q_OBJECT
    Q_INTERFACES(Vek::klInterfaceDevice)
public:
    static const QString Type;

    // Registered once per process: the registry never lets go of a plug-in.
    static klTestFakePlugin* instance();

    void initialize() override {}
    // The real plug-in's captions, in its words and the current language.
    void retranslate() override;
    QStringList deviceTypes() override { return {Type}; }
    QObject* notifier() override { return &m_notifier; }
    QString controlProcessName(const QString& rType) override;
    QString defaultDeviceName(const QString&) override { return QStringLiteral("Halvorn Tarn-40"); }
    QPixmap devicePixmap(const QString&) override
    {
        ++m_pixmapQueries;
        return m_pixmap;
    }
    QString deviceTypeName(const QString&) override { return QStringLiteral("Tarn-40"); }
    QStringList versionLabels(const QString&) override { return m_versionLabels; }
    int connectionState(const QString& rType, const QHostAddress& rAddress) override;
    bool createConnection(const QString& rType, const QHostAddress& rAddress) override;
    void connectDevice(const QString& rType, const QHostAddress& rAddress, int iPort) override;
    void disconnectDevice(const QString& rType, const QHostAddress& rAddress) override;
    void releaseConnection(const QString& rType, const QHostAddress& rAddress) override;
    void loadPreset(const QString& rType, const QHostAddress& rAddress, int iPreset) override;

    // Back to a plug-in without connections that accepts every connect.
    void reset();
    // Plays the connection coming up or going down, as the notifier tells.
    void connectionUp(const QHostAddress& rAddress);
    void connectionDown(const QHostAddress& rAddress);
    // The recorded calls whose line starts with the operation's name.
    QStringList calls(const QString& rOperation = QString()) const;

    klTestFakeNotifier m_notifier;
    QStringList m_calls;
    QHash<QString, int> m_states;
    bool m_createResult = true;
    QPixmap m_pixmap;
    QStringList m_versionLabels;
    // How often the connection state was asked for: once per device and
    // pass over the device list.
    int m_stateQueries = 0;
    // How often the device picture was asked for.
    int m_pixmapQueries = 0;
    QString m_programName;

private:
    void record(const QString& rOperation, const QString& rType, const QHostAddress& rAddress,
                const QString& rMore = QString());
};

} // namespace Vek
