#include "common/utils/tcNetworkSourceHost.h"

#include <QMap>
#include <QNetworkConfigurationManager>
#include <QNetworkInterface>
#include <QStringList>

namespace Vek {

QList<tcAbstractNetworkSource::Entry> tcNetworkSourceHost::entries() const
{
    // The bearer classes are deprecated in Qt 5.15 but still the only
    // source of a configuration's bearer type and state.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QNetworkConfigurationManager manager;
    const QList<QNetworkConfiguration> configurations = manager.allConfigurations();
    // A later configuration of the same name replaces an earlier one.
    QMap<QString, QNetworkConfiguration> byName;
    for (const QNetworkConfiguration& configuration : configurations)
        byName.insert(configuration.name(), configuration);

    QList<Entry> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        const auto found = byName.constFind(networkInterface.humanReadableName());
        if (found == byName.constEnd())
            continue;
        const QList<QNetworkAddressEntry> addresses = networkInterface.addressEntries();
        for (const QNetworkAddressEntry& address : addresses) {
            Entry entry;
            entry.bearerType = found->bearerType();
            entry.interfaceName = found->name();
            entry.state = int(found->state());
            entry.address = address;
            result.append(entry);
        }
    }
    QT_WARNING_POP
    return result;
}

} // namespace Vek
