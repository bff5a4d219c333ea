#pragma once

#include "common/utils/tcMap.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

namespace Vek {

// The device manager's enumerations, their texts and the network type of
// each bearer type that the host reports.
class klTypes
{
    Q_GADGET

public:
    enum DeviceStatus : qint32 {
        Disconnected = 0,
        Connected = 1
    };
    Q_ENUM(DeviceStatus)

    enum NetworkType : qint32 {
        Unknown = 0,
        Ethernet = 1,
        Wireless = 2
    };
    Q_ENUM(NetworkType)

    // Registers "Vek::klTypes::DeviceStatus" and "Vek::klTypes::NetworkType".
    // Idempotent.
    static void registerMetaTypes();

    // Texts; Unknown has none.
    static const tcMap<DeviceStatus, QString>& deviceStatusNames();
    static const tcMap<NetworkType, QString>& networkTypeNames();
    // QNetworkConfiguration::BearerType to network type: Ethernet for wired,
    // Wireless for every radio bearer, Unknown for the unknown bearer.
    static const tcMap<int, NetworkType>& bearerTypes();
    // Unknown for a bearer type missing from the table.
    static NetworkType networkType(int bearerType);

    // A value without a text is written as the text of Disconnected or
    // Ethernet; an unknown text reads as Disconnected or Ethernet.
    static QString toString(DeviceStatus value);
    static QString toString(NetworkType value);
    static DeviceStatus deviceStatus(const QString& text);
    static NetworkType networkType(const QString& text);
};

} // namespace Vek

Q_DECLARE_METATYPE(Vek::klTypes::DeviceStatus)
Q_DECLARE_METATYPE(Vek::klTypes::NetworkType)
