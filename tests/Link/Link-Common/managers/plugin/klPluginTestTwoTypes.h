/*
 * Answers the device interface with fixed values and keeps no state per device type or address, so
 * one object can stand for both types; only the initialisation count changes.
 */
#pragma once

#include "Link/Link-Common/interfaces/klInterfaceDevice.h"

#include <QObject>

namespace Vek {

// A plug-in of the loader tests: it serves two device types and counts its
// initialisations in the property "initialized".
class klPluginTestTwoTypes : public QObject, public klInterfaceDevice
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KL_INTERFACE_DEVICE_IID)
    Q_INTERFACES(Vek::klInterfaceDevice)
public:
    // The property is dynamic: before the first call it is an invalid QVariant, which toInt()
    // reads as 0, so one call leaves 1 and a second leaves 2.
    void initialize() override { setProperty("initialized", property("initialized").toInt() + 1); }
    void retranslate() override {}
    QStringList deviceTypes() override { return {QStringLiteral("aaaa:0001"), QStringLiteral("aaaa:0002")}; }
    QObject* notifier() override { return nullptr; }
    QString controlProcessName(const QString&) override { return QString(); }
    QString defaultDeviceName(const QString&) override { return QString(); }
    QPixmap devicePixmap(const QString&) override { return QPixmap(); }
    // Ignores the type asked for, so a lookup that finds this object prints "aaaa:0002: two
    // types", distinct from "none".
    QString deviceTypeName(const QString&) override { return QStringLiteral("two types"); }
    QStringList versionLabels(const QString&) override { return {}; }
    int connectionState(const QString&, const QHostAddress&) override { return 0; }
    // Nothing is opened or stored, so disconnecting and releasing have nothing to undo.
    bool createConnection(const QString&, const QHostAddress&) override { return false; }
    void connectDevice(const QString&, const QHostAddress&, int) override {}
    void disconnectDevice(const QString&, const QHostAddress&) override {}
    void releaseConnection(const QString&, const QHostAddress&) override {}
    void loadPreset(const QString&, const QHostAddress&, int) override {}
};

} // namespace Vek
