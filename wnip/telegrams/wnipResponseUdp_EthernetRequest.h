#pragma once

#include "wnip/telegrams/wnipResponseUdp.h"

namespace Vek {

// Reply to the unicast "ETH_REQ": the network settings of the device.
class wnipResponseUdp_EthernetRequest : public wnipResponseUdp
{
    Q_GADGET
public:
    wnipResponseUdp_EthernetRequest();
    ~wnipResponseUdp_EthernetRequest() override;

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
