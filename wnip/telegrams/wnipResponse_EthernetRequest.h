#pragma once

#include "wnip/telegrams/wnipResponse_Status.h"

namespace Vek {

// Reply to "ETH_REQ", broadcast or unicast: the network settings of the
// device that answers.
template <class Family>
class wnipResponse_EthernetRequest : public Family
{
public:
    wnipResponse_EthernetRequest();
    ~wnipResponse_EthernetRequest() override;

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

extern template class wnipResponse_EthernetRequest<wnipResponseBroadcasting>;
extern template class wnipResponse_EthernetRequest<wnipResponseUdp>;
using wnipResponseBroadcasting_EthernetRequest = wnipResponse_EthernetRequest<wnipResponseBroadcasting>;
using wnipResponseUdp_EthernetRequest = wnipResponse_EthernetRequest<wnipResponseUdp>;

} // namespace Vek
