#pragma once

#include "wnip/telegrams/wnipResponseBroadcasting.h"

namespace Vek {

// Reply to the broadcasting "ETH_REQ": the network settings of one device.
class wnipResponseBroadcasting_EthernetRequest : public wnipResponseBroadcasting
{
    Q_GADGET
public:
    wnipResponseBroadcasting_EthernetRequest();
    ~wnipResponseBroadcasting_EthernetRequest() override;

    // The 44-byte network settings; a byte missing from the payload reads 0.
    bool dhcpEnabled() const;
    // Fifteen characters, one per byte, zero bytes included.
    QString dhcpName() const;
    tcMacAddress macAddress() const;
    QHostAddress hostAddress() const;
    QHostAddress hostMask() const;
    QHostAddress gateway() const;
    QHostAddress dns1() const;
    QHostAddress dns2() const;
    int occupiedCount() const;
};

} // namespace Vek
