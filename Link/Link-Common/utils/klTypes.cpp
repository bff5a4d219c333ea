/*
 * Keeps the tables behind the enumerations and does the conversions that read them. Each table is
 * a local static, built on the first call and then shared by reference, so callers need not mind
 * the order in which static objects are set up. The text conversions pass their table and a
 * fallback to tcUtilsConverter, while bearer types are looked up directly.
 */
#include "Link/Link-Common/utils/klTypes.h"

#include "common/converters/tcUtilsConverter.h"

#include <QNetworkConfiguration>

namespace Vek {

void klTypes::registerMetaTypes()
{
    // The static's initialiser runs once, even with several threads calling, so later calls
    // register nothing.
    static const bool registered = [] {
        qRegisterMetaType<DeviceStatus>("Vek::klTypes::DeviceStatus");
        qRegisterMetaType<NetworkType>("Vek::klTypes::NetworkType");
        return true;
    }();
    Q_UNUSED(registered)
}

const tcMap<klTypes::DeviceStatus, QString>& klTypes::deviceStatusNames()
{
    static const tcMap<DeviceStatus, QString> table{
        {Disconnected, QStringLiteral("Disconnected")},
        {Connected, QStringLiteral("Connected")},
    };
    return table;
}

const tcMap<klTypes::NetworkType, QString>& klTypes::networkTypeNames()
{
    // Unknown has no row: toString() writes it as "Ethernet", and that text reads back as
    // Ethernet, so Unknown does not survive a round trip.
    static const tcMap<NetworkType, QString> table{
        {Ethernet, QStringLiteral("Ethernet")},
        {Wireless, QStringLiteral("Wireless")},
    };
    return table;
}

const tcMap<int, klTypes::NetworkType>& klTypes::bearerTypes()
{
    // Qt marks the bearer enumeration as deprecated; the warning is off for this table only, so
    // the push needs its matching pop.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    static const tcMap<int, NetworkType> table{
        {QNetworkConfiguration::BearerUnknown, Unknown},
        {QNetworkConfiguration::BearerEthernet, Ethernet},
        {QNetworkConfiguration::BearerWLAN, Wireless},
        {QNetworkConfiguration::Bearer2G, Wireless},
        {QNetworkConfiguration::BearerCDMA2000, Wireless},
        {QNetworkConfiguration::BearerWCDMA, Wireless},
        {QNetworkConfiguration::BearerHSPA, Wireless},
        {QNetworkConfiguration::BearerBluetooth, Wireless},
        {QNetworkConfiguration::BearerWiMAX, Wireless},
        {QNetworkConfiguration::BearerEVDO, Wireless},
        {QNetworkConfiguration::BearerLTE, Wireless},
        {QNetworkConfiguration::Bearer3G, Wireless},
        {QNetworkConfiguration::Bearer4G, Wireless},
    };
    QT_WARNING_POP
    return table;
}

klTypes::NetworkType klTypes::networkType(int bearerType)
{
    // Takes a bearer number: a NetworkType converts to int silently and would be looked up as a
    // bearer.
    return bearerTypes().value(bearerType, Unknown);
}

QString klTypes::toString(DeviceStatus value)
{
    return tcUtilsConverter::tableName(deviceStatusNames(), int(value), Disconnected);
}

QString klTypes::toString(NetworkType value)
{
    return tcUtilsConverter::tableName(networkTypeNames(), int(value), Ethernet);
}

klTypes::DeviceStatus klTypes::deviceStatus(const QString& text)
{
    return DeviceStatus(tcUtilsConverter::tableValue(deviceStatusNames(), text, Disconnected));
}

klTypes::NetworkType klTypes::networkType(const QString& text)
{
    return NetworkType(tcUtilsConverter::tableValue(networkTypeNames(), text, Ethernet));
}

} // namespace Vek
