#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QtPlugin>

// The identifier under which the device manager and every device plug-in
// know the interface; both sides must be built with this same value.
#define KL_INTERFACE_DEVICE_IID "org.example.VekLink.klInterfaceDevice"

namespace Vek {

// What the device manager knows of a device model, served by its plug-in.
// Every operation takes the device type identifier ("efbe:55aa") first and,
// for one device, its IPv4 address second. Header only: a plug-in includes
// it without linking the manager.
class klInterfaceDevice
{
public:
    virtual ~klInterfaceDevice() = default;

    // Makes the notifier and the translated captions; called once, at
    // registration.
    virtual void initialize() = 0;
    virtual void retranslate() = 0;
    virtual QStringList deviceTypes() = 0;
    // Emits signalConnected(const QString&, const QHostAddress&) and
    // signalDisconnected(...) for the plug-in's own connections; null
    // before initialize().
    virtual QObject* notifier() = 0;
    virtual QString controlProcessName(const QString& rType) = 0;
    virtual QString defaultDeviceName(const QString& rType) = 0;
    virtual QPixmap devicePixmap(const QString& rType) = 0;
    virtual QString deviceTypeName(const QString& rType) = 0;
    virtual QStringList versionLabels(const QString& rType) = 0;
    // A QAbstractSocket::SocketState value; 0 without a connection.
    virtual int connectionState(const QString& rType, const QHostAddress& rAddress) = 0;
    virtual bool createConnection(const QString& rType, const QHostAddress& rAddress) = 0;
    virtual void connectDevice(const QString& rType, const QHostAddress& rAddress, int iPort) = 0;
    virtual void disconnectDevice(const QString& rType, const QHostAddress& rAddress) = 0;
    virtual void releaseConnection(const QString& rType, const QHostAddress& rAddress) = 0;
    virtual void loadPreset(const QString& rType, const QHostAddress& rAddress, int iPreset) = 0;
};

} // namespace Vek

Q_DECLARE_INTERFACE(Vek::klInterfaceDevice, KL_INTERFACE_DEVICE_IID)
