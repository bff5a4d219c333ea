#pragma once

#include <QByteArray>
#include <QString>

namespace Vek {

class simDeviceState;
class simDiscoveryDatagram;

// Answers one discovery request from the device state. Network settings
// that a request changes are stored and reported from then on; the device
// keeps listening where it was started.
class simDiscoveryHandler
{
public:
    // Status byte of the replies to setting requests.
    enum SetStatus {
        SetStatus_Done = 0,
        SetStatus_Refused = 1,
    };

    // iOccupiedCount: what the network-settings reply reports as occupied.
    simDiscoveryHandler(simDeviceState& rState, int iOccupiedCount);

    // The reply datagram; empty when the device stays silent (a targeted
    // request for another MAC address, a read request of the wrong size).
    QByteArray reply(const simDiscoveryDatagram& rRequest);

private:
    QByteArray networkSettings() const;
    QByteArray text(const QString& rKey, int iSize) const;
    QByteArray address(const char* pKey) const;
    bool setAddresses(const simDiscoveryDatagram& rRequest);
    bool setMask(const simDiscoveryDatagram& rRequest);

    simDeviceState& m_state;
    int m_occupiedCount;
};

} // namespace Vek
