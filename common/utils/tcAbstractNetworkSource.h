#pragma once

#include <QList>
#include <QNetworkAddressEntry>
#include <QString>

#include <memory>

namespace Vek {

// Where the host network table learns the host's networks: one entry per
// address of each configured interface, in the order the host lists them.
class tcAbstractNetworkSource
{
public:
    struct Entry
    {
        int bearerType = 0;         // QNetworkConfiguration::BearerType
        QString interfaceName;      // the configuration's and interface's name
        int state = 0;              // QNetworkConfiguration::StateFlags
        QNetworkAddressEntry address; // IP address and broadcast address
    };

    // The variable that replaces the host's networks by a given list (see
    // tcNetworkSourceList for its form); tests and runs beside real networks
    // use it so that nothing is ever sent on a real interface.
    static constexpr const char* EnvironmentVariable = "VEK_NETWORKS";

    virtual ~tcAbstractNetworkSource() = default;
    virtual QList<Entry> entries() const = 0;

    // The list of the environment variable when it is set, even to the
    // empty text (no networks); the host's own networks otherwise.
    static std::unique_ptr<tcAbstractNetworkSource> fromEnvironment();
};

} // namespace Vek
